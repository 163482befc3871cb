/*
 * Builds small scenes by hand and checks what a player would hear and see: the order and timing of
 * announcer clips, one Hindi title, and the language selection panel. Both tests install the
 * localization tables first, then load a scene whose callback wires its objects, then drive the
 * components and read the results back. Sounds are judged from the shared AudioLog, cleared once
 * the scene stands and compared by the time passed since then. The panel test reads object states
 * and steers the consent branch through Prefs.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/CharReplacerHindi.h"
#include "core/CharacterAttributesHindi.h"
#include "core/Constants.h"
#include "core/SetLanguagePanelManagerTorvik.h"
#include "engine/Engine.h"
#include "engine/presentation/AudioLog.h"
#include "engine/presentation/AudioSource.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/GameModeManager.h"
#include "match/VoiceOverManager.h"
#include "platform/Services.h"
#include "platform/localization/LanguageFile.h"
#include "platform/localization/LocalLocalization.h"
#include "platform/localization/Localize.h"
#include "scenes/MatchSoundPrefabs.h"
#include "scenes/MenuSoundPrefabs.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioLog;

class MatchSoundSceneTest : public testing_support::EngineFixture {
 protected:
  // Call it before LoadScene, so that the components created there find the source. "en" is given
  // at construction and the tested language is selected afterwards, before the source is published
  // as the service.
  void UseShippedTables(const char* language) {
    auto source = std::make_shared<platform::LocalLocalization>(
        platform::LanguageFile::LoadFolder(platform::LocalLocalization::DefaultFolder()), "en");
    source->SetCurrentLanguage(language);
    platform::Services::Set<platform::ILocalization>(source);
  }
};

// A small team-match scene: the start sequence, a first blood, two enemy downs and a grenade
// thrown while the second one is due, heard with their delays and the voice gating; its texts
// in Hindi.
TEST_F(MatchSoundSceneTest, StartKillsAndGrenadeInTheAudioLog) {
  UseShippedTables("hi");
  GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
  engine::Ref<engine::Text> title;
  LoadScene("SmallMatch", [&](engine::Scene&) {
    MatchSoundPrefabs::PlaceAll();
    engine::Instantiate(MenuSoundPrefabs::LanguageMapper());
    auto* g = engine::GameObject::Create("Title");
    title = g->AddComponent<engine::Text>();
    g->AddComponent<platform::Localize>()->Term = "MISSION FAILED";
    g->AddComponent<CharReplacerHindi>();
  });
  auto* audio = AudioManager::GetInstance();
  auto* voice = VoiceOverManager::GetInstance();
  ASSERT_TRUE(audio && voice && title);
  // मिशन विफल with both short i moved before their consonants.
  std::string fixed;
  // Each code point is turned into a table key of four upper-case hex digits, so 0x20 becomes
  // "0020". Looking the units up keeps the expectation in step with the table, and what is tested
  // is the order: 093F stands ahead of 092E and again ahead of 0935.
  for (unsigned u : {0x093Fu, 0x092Eu, 0x0936u, 0x0928u, 0x20u, 0x093Fu, 0x0935u, 0x092Bu, 0x0932u})
    fixed += *CharacterAttributesHindi::Unit([&] {
      char b[8];
      std::snprintf(b, sizeof b, "%04X", u);
      return std::string(b);
    }());
  EXPECT_EQ(title->text, fixed);

  // Drops whatever was logged while the scene loaded. The start time is taken at the same moment,
  // so logged times can be compared as offsets from here.
  AudioLog::Clear();
  const float start = engine::Time::time;
  // Fixes the next random draw; with 2 the clip one second after the start sound is GoodLuckClip.
  engine::Random::Queue({2});
  audio->PlayPrepareYourselfSound();
  RunSeconds(3.f);
  // At 3 s two sounds are asked for together: the headshot is heard at once, the first-blood clip
  // at 3.6 after its delay.
  voice->PlayVoiceOverSound(VoiceOverManager::FirstBlood);
  audio->Announce(Constants::HeadShotAnnounce);  // the same kill's headshot
  RunSeconds(1.f);
  audio->Announce(Constants::HeadShotAnnounce);  // during the first-blood call: silent
  RunSeconds(2.f);
  voice->PlayVoiceOverSound(VoiceOverManager::EnemyDownSound);
  RunSeconds(3.f);
  // The first enemy down was asked for at 6 s and heard at 6.9. With the same delay this one,
  // asked for at 9, falls due near 9.9, while the grenade call from 9.1 is playing, so its clip is
  // dropped and not played late.
  voice->PlayVoiceOverSound(VoiceOverManager::EnemyDownSound);
  RunSeconds(0.1f);
  voice->PlayVoiceOverSound(VoiceOverManager::FireInTheHoleSound);
  RunSeconds(3.f);

  struct Line {
    std::string clip;
    float at;
  };
  std::vector<Line> heard;
  for (const auto& e : AudioLog::Entries())
    if (e.clip != "WarBackGround") heard.push_back({e.clip, e.time - start});
  const std::vector<Line> expected = {{"GameStartSound", 0.f}, {"GoodLuckClip", 1.f},
                                      {"HeadShot", 3.f},       {"FirstBloodClip", 3.6f},
                                      {"EnemyDownClip", 6.9f}, {"FireInTheHoleClip", 9.1f}};
  // Stops on a mismatch, because the loop indexes both vectors with the same i.
  ASSERT_EQ(heard.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(heard[i].clip, expected[i].clip) << i;
    EXPECT_NEAR(heard[i].at, expected[i].at, 0.05f) << expected[i].clip;
  }
  EXPECT_EQ(AudioLog::CountOf("KilledConfirmedClip"), 0) << "due while the grenade call played";
  EXPECT_TRUE(voice->WarBackGround->isPlaying()) << "the battle noise of a team match";
}

TEST_F(MatchSoundSceneTest, LanguagePanelPicksAButtonAndGatesOnConsent) {
  UseShippedTables("ne");
  engine::Ref<SetLanguagePanelManagerTorvik> panel;
  std::vector<engine::Ref<engine::Button>> buttons;
  engine::Ref<engine::GameObject> next, terms, setPanel;
  LoadScene("Languages", [&](engine::Scene&) {
    setPanel = engine::GameObject::Create("LanguageSetPanel");
    auto* parent = engine::GameObject::Create("Buttons", setPanel->transform());
    for (const char* name : {"English", "Hindi", "Nepali"})
      buttons.emplace_back(
          engine::GameObject::Create(name, parent->transform())->AddComponent<engine::Button>());
    next = engine::GameObject::Create("Next", setPanel->transform());
    next->SetActive(false);
    terms = engine::GameObject::Create("TermsAndServicesPanel");
    terms->SetActive(false);
    auto* g = engine::GameObject::Create("Panel");
    // Stays inactive until its fields are set, so that the activation below starts a fully wired
    // panel.
    g->SetActive(false);
    panel = g->AddComponent<SetLanguagePanelManagerTorvik>();
    panel->LanguageButtonParent = parent;
    panel->NextButton = next;
    panel->TermsAndServicesPanel = terms;
    panel->LanguageSetPanel = setPanel;
    g->SetActive(true);
  });
  ASSERT_TRUE(panel);
  // The test sets just the parent; the panel collects the three buttons from its children.
  ASSERT_EQ(panel->LanguageButtons.size(), 3u);
  buttons[2]->onClick.Invoke();
  EXPECT_TRUE(buttons[0]->interactable);
  EXPECT_TRUE(buttons[1]->interactable);
  EXPECT_FALSE(buttons[2]->interactable) << "the chosen one shows as the selection";
  EXPECT_TRUE(next->activeSelf());
  // With three buttons the valid indexes are 0 to 2, so 3 and -1 lie just outside on either side.
  panel->ShowButtonsTick(3);
  panel->ShowButtonsTick(-1);
  EXPECT_FALSE(buttons[2]->interactable) << "an index outside the list changes nothing";

  engine::Prefs::SetInt(SetLanguagePanelManagerTorvik::kPrivacyAcceptedKey, 0);
  panel->NextButtonClicked();
  EXPECT_TRUE(terms->activeSelf());
  EXPECT_FALSE(setPanel->activeSelf());

  // Puts both panels back as they were before the first press; a panel still hidden from then
  // would satisfy the last check by itself.
  terms->SetActive(false);
  setPanel->SetActive(true);
  engine::Prefs::SetInt(SetLanguagePanelManagerTorvik::kPrivacyAcceptedKey, 1);
  panel->NextButtonClicked();
  EXPECT_FALSE(terms->activeSelf()) << "consent given: no terms";
  EXPECT_FALSE(setPanel->activeSelf());
}

}  // namespace
