/*
 * Times the effects that reveal a label's text bit by bit, and checks the intro panel that starts
 * the campaign. A test loads a scene, makes a hidden label with its component, sets the fields and
 * then shows it, since enabling starts the typing. It then runs frames of known length and
 * compares the text with the expected states. A state is seen only if a frame ends on it, so frame
 * lengths are part of what is tested.
 */
#include <string>
#include <vector>

#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "engine/Engine.h"
#include "engine/presentation/AudioSource.h"
#include "frontend/LevelSelectionPanelManager.h"
#include "missions/AnimateThisText.h"
#include "missions/CommonTextAnimation.h"
#include "missions/FirstGameInformationTextAnimation.h"
#include "missions/InformationTextAnimation.h"
#include "services/AdRequestHandler.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Typewriters : public testing_support::EngineFixture {
 protected:
  // A label with its component, created inactive and then shown, so it types from enabling.
  template <class T>
  T* Label(const std::string& text) {
    GameObject* object = GameObject::Create("Label");
    object->SetActive(false);
    auto* label = object->AddComponent<Text>();
    label->text = text;
    auto* component = object->AddComponent<T>();
    component->MessageText = label;
    // Handed back still hidden: the caller sets the remaining fields and then activates the
    // object.
    return component;
  }
  // Runs frames of 0.01 s until `seconds` pass, recording every change of the label.
  std::vector<std::string> Record(Text* label, float seconds, float dt = 0.01f) {
    // Starts with the text as it stands, so the list is never empty and its last entry can be
    // compared at once.
    std::vector<std::string> seen{label->text};
    const double until = Time::timeExact + seconds;
    // The small margin keeps rounding in the summed frame times from adding one frame too many.
    while (Time::timeExact < until - 1e-6) {
      RunFrames(1, dt);
      if (label->text != seen.back()) seen.push_back(label->text);
    }
    return seen;
  }
  // The time since the last change of the label; frames of 0.01 s.
  static constexpr float kDt = 0.01f;
};

TEST_F(Typewriters, TypesPausesAfterStopsAndBlinksAtTheEnd) {
  LoadScene("menu", [](Scene&) {});
  auto* typer = Label<AnimateThisText>("Hi! Go. ");
  GameObject* sound = GameObject::Create("Sound");
  typer->AnimationAudio = sound->AddComponent<AudioSource>();
  // Assigned before the label is shown, because the sound starts together with the typing.
  typer->AnimationAudio->clip = std::make_shared<AudioClip>("type", 10.f);
  Text* label = typer->MessageText.get();
  typer->gameObject()->SetActive(true);
  // The first letter and the cursor appear on enabling, before any frame has run.
  EXPECT_EQ(label->text, "H_");
  EXPECT_TRUE(typer->AnimationAudio->isPlaying());

  // Every state the label goes through, with the game seconds it starts at.
  std::vector<std::pair<double, std::string>> timeline{{0.0, label->text}};
  const double start = Time::timeExact;
  while (Time::timeExact - start < 3.6) {
    RunFrames(1, kDt);
    if (label->text != timeline.back().second)
      timeline.push_back({Time::timeExact - start, label->text});
  }
  // The 21 states are two while typing "Hi", six blinks after "!", two while typing "Go", six
  // blinks after the full stop, and five final blinks that end with the cursor off.
  std::vector<std::string> texts;
  for (const auto& [t, text] : timeline) texts.push_back(text);
  // "Hi!_" and "Hi! Go._" are replaced by the first blink in the frame they are typed.
  const std::vector<std::string> expected = {
      "H_",       "Hi_",       "Hi! ",     "Hi! _",     "Hi! ",      "Hi! _",     "Hi! ",
      "Hi! _",    "Hi! G_",    "Hi! Go_",  "Hi! Go. ",  "Hi! Go. _", "Hi! Go. ",  "Hi! Go. _",
      "Hi! Go. ", "Hi! Go. _", "Hi! Go. ", "Hi! Go. _", "Hi! Go. ",  "Hi! Go. _", "Hi! Go. "};
  EXPECT_EQ(texts, expected);
  // Fatal, because the checks below index into the timeline.
  ASSERT_EQ(timeline.size(), expected.size());
  // 0.05 s per character; the blinks after "!" start at once and take 6 x 0.15 s, then 0.05 s.
  EXPECT_NEAR(timeline[1].first, 0.05, 0.011);
  EXPECT_NEAR(timeline[2].first, 0.10, 0.011);
  EXPECT_NEAR(timeline[3].first, 0.25, 0.011);
  // The sum is 1.10 s, the base from which the next check counts on.
  EXPECT_NEAR(timeline[8].first, 0.10 + 0.9 + 0.05 + 0.05, 0.02);  // "Hi! G_"
  EXPECT_NEAR(timeline[10].first, 1.1 + 0.05 + 0.05, 0.02);        // "Hi! Go. "
  EXPECT_EQ(label->text, "Hi! Go. ");
}

TEST_F(Typewriters, FinalBlinksCountRealTimeWhilePaused) {
  LoadScene("menu", [](Scene&) {});
  auto* typer = Label<AnimateThisText>("ab ");
  typer->gameObject()->SetActive(true);
  RunSeconds(0.2f);
  EXPECT_EQ(typer->MessageText->text, "ab ");
  // The game clock stops with the final blinks still going, so real time alone has to carry them
  // to their end.
  Time::timeScale = 0.f;
  RunRealSeconds(0.8f);
  EXPECT_EQ(typer->MessageText->text, "ab ");  // five blinks end with the cursor off
}

TEST_F(Typewriters, InformationMessageByGamesCountAndEndlessBlink) {
  // The counts 1, 2 and 3 have messages of their own; 0 and 5 share another one, and the welcome
  // object shows for the first game alone.
  struct Case {
    std::uint32_t games;
    const char* begins;
    bool welcome;
  } cases[] = {{1, "Welcome Captain!", true},
               {2, "Good going Captain!", false},
               {3, "Officers in army", false},
               {0, "Alright, enough", false},
               {5, "Alright, enough", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.games);
    InformationTextAnimation* info = nullptr;
    LoadScene("menu", [&](Scene&) {
      GameObject::Create("Data")->AddComponent<FetchingAndUpdatingPlayerManagerMainMenu>();
    });
    // Written after loading, as the scene creates the data object, and before the label is shown,
    // as the message depends on it.
    FetchingAndUpdatingPlayerManagerMainMenu::GetInstance()->PlayerSavedInfo->TotalGame = c.games;
    info = Label<InformationTextAnimation>("old");
    info->WelcomeText = GameObject::Create("Welcome");
    info->NextButton = GameObject::Create("Next");
    info->gameObject()->SetActive(true);
    EXPECT_FALSE(info->NextButton->activeSelf());
    RunSeconds(0.2f);
    const std::string& message = info->MessageFor(c.games);
    // A search from the back limited to position 0 can match only at the start, so this tests for
    // a prefix.
    EXPECT_EQ(message.rfind(c.begins, 0), 0u);
    EXPECT_EQ(info->WelcomeText->activeSelf(), c.welcome);
    // After 0.2 s just the beginning is typed, so three letters are compared.
    EXPECT_EQ(info->MessageText->text.rfind(std::string(c.begins).substr(0, 3), 0), 0u);
    RunSeconds(40.f);
    EXPECT_TRUE(info->NextButton->activeSelf());
    // The message's last character is not typed; the finished label ends in a space, with or
    // without the cursor.
    const std::string typed = message.substr(0, message.size() - 1);
    const std::string a = info->MessageText->text;
    // Two samples 0.15 s apart must differ, which shows that the cursor still blinks long after
    // the text is complete.
    RunSeconds(0.15f);
    const std::string b = info->MessageText->text;
    EXPECT_NE(a, b);
    EXPECT_TRUE(a == typed + " _" || a == typed + " ");
    EXPECT_TRUE(b == typed + " _" || b == typed + " ");
  }
}

TEST_F(Typewriters, MultiByteLettersAreNeverCut) {
  LoadScene("menu", [](Scene&) {});
  // Devanagari (3 bytes a letter) and an emoji (4 bytes), then the untyped space.
  const std::string message = "\xE0\xA4\x95\xE0\xA4\x96\xF0\x9F\x98\x80 ";
  auto* typer = Label<AnimateThisText>(message);
  typer->gameObject()->SetActive(true);
  const auto seen = Record(typer->MessageText.get(), 0.2f);
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(seen[0], "\xE0\xA4\x95_");
  EXPECT_EQ(seen[1], "\xE0\xA4\x95\xE0\xA4\x96_");
  EXPECT_EQ(seen[2], "\xE0\xA4\x95\xE0\xA4\x96\xF0\x9F\x98\x80_");
}

TEST_F(Typewriters, CommonRevealIsLinearAndNeverOvershoots) {
  LoadScene("menu", [](Scene&) {});
  const std::string forty(40, 'x');
  auto* reveal = Label<CommonTextAnimation>(forty);
  // 40 letters in 2 s make 20 a second. Four frames of 0.125 s give 0.5 s and 10 letters; eleven
  // more give 1.875 s and 37.5, cut to 37. The next frame ends at 2.175 s, where the plain rate
  // would ask for 43, so the count must stop at 40.
  reveal->TotalanimationTime = 2.f;
  reveal->gameObject()->SetActive(true);
  RunFrames(4, 0.125f);
  EXPECT_EQ(reveal->MessageText->text, std::string(10, 'x'));
  RunFrames(11, 0.125f);
  EXPECT_EQ(reveal->MessageText->text, std::string(37, 'x'));  // 1.875 s
  RunFrames(1, 0.3f);                                          // past 2 s
  EXPECT_EQ(reveal->MessageText->text, forty);
  RunFrames(5, 0.125f);
  EXPECT_EQ(reveal->MessageText->text, forty);

  // Shown again: the label's current text, not a doubled one.
  reveal->gameObject()->SetActive(false);
  reveal->gameObject()->SetActive(true);
  RunSeconds(2.5f);
  EXPECT_EQ(reveal->MessageText->text, forty);

  // Devanagari stays whole: 4 letters over 2 s, 2 of them at 1 s.
  const std::string letters = "\xE0\xA4\x95\xE0\xA4\x96\xE0\xA4\x97\xE0\xA4\x98";
  auto* hindi = Label<CommonTextAnimation>(letters);
  hindi->TotalanimationTime = 2.f;
  hindi->gameObject()->SetActive(true);
  RunFrames(8, 0.125f);
  // Two letters of three bytes each, hence six bytes.
  EXPECT_EQ(hindi->MessageText->text, letters.substr(0, 6));
}

TEST_F(Typewriters, IntroPanelPlaysItsMusicAndStartsTheCampaign) {
  LoadScene("menu", [](Scene&) {});
  GameObject* panel = GameObject::Create("Intro");
  panel->SetActive(false);
  auto* intro = panel->AddComponent<FirstGameInformationTextAnimation>();
  intro->GameThemeBGSound = GameObject::Create("Music")->AddComponent<AudioSource>();
  intro->IntroAudio = std::make_shared<AudioClip>("intro", 30.f);
  intro->UICanvas = GameObject::Create("UICanvas");
  // Canvas and loading object start hidden and the skip button shown, so each check after the
  // start shows a change.
  intro->UICanvas->SetActive(false);
  intro->LoadingObject = GameObject::Create("Loading");
  intro->LoadingObject->SetActive(false);
  intro->SkipButton = GameObject::Create("Skip");
  // Any value but 0 would do: it makes the reset to 0 visible at the end.
  Zelkora::AdManager::AdRequestHandler::LastAdViewedTime = 50.f;
  panel->SetActive(true);
  EXPECT_EQ(intro->GameThemeBGSound->clip, intro->IntroAudio);
  EXPECT_TRUE(intro->GameThemeBGSound->isPlaying());
  EXPECT_TRUE(LevelSelectionPanelManager::IsVeryFirstGame);
  // The method is called by its name as text, so the assertion also guards that name.
  ASSERT_TRUE(intro->CallMethod("StartPressed"));
  EXPECT_TRUE(intro->UICanvas->activeSelf());
  EXPECT_TRUE(intro->LoadingObject->activeSelf());
  EXPECT_FALSE(intro->SkipButton->activeSelf());
  EXPECT_EQ(Zelkora::AdManager::AdRequestHandler::LastAdViewedTime, 0.f);
}

}  // namespace
