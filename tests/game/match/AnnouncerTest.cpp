/*
 * Checks what the player hears and reads during a match: announcer lines, battle noise, narration
 * boxes, the loading overlay and clips tied to animation states. The fixture places the sound
 * prefabs in a scene and then picks up the managers through their static instances. Sounds are
 * judged by the audio log, which records each clip with its start time, and random choices are
 * fixed by queueing the next draws. Game time and real time are run separately, because some waits
 * have to go on while the game is paused.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioLog.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GameModeManager.h"
#include "match/LoadingAnimatinManager.h"
#include "match/NarrationDuringGameManager.h"
#include "match/PlayAudioClip.h"
#include "match/VoiceOverManager.h"
#include "scenes/MatchSoundPrefabs.h"
#include "scenes/SoundClips.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioLog;

class AnnouncerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The campaign: no battle noise drawing random volumes.
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
    LoadScene("match", [this](engine::Scene&) {
      // The managers come from these prefabs, so the static instances below can be read only after
      // the scene has loaded.
      MatchSoundPrefabs::PlaceAll();
      controls = engine::GameObject::Create("ControlButtons");
      joystick = engine::GameObject::Create("Joystick")->AddComponent<engine::Canvas>();
    });
    audio = AudioManager::GetInstance();
    voice = VoiceOverManager::GetInstance();
    narration = NarrationDuringGameManager::Instance;
    overlay = LoadingAnimatinManager::Instance;
    // A missing manager stops the test here instead of crashing on the assignments that follow.
    ASSERT_TRUE(audio && voice && narration && overlay);
    narration->ControlButtons = controls;
    narration->JoystickCanvas = joystick;
    // Drops whatever was logged while the scene started, so that counts begin at zero.
    AudioLog::Clear();
  }

  // Sends `id` and returns the clip heard within 2 s and its delay; "" when none.
  std::pair<std::string, float> Speak(int id) {
    RunRealSeconds(3.f);  // the voice from before has ended
    // Cleared after the wait, so that a late clip from the previous line cannot be taken for this
    // one.
    AudioLog::Clear();
    float t0 = engine::Time::time;
    voice->PlayVoiceOverSound(id);
    RunSeconds(2.f);
    if (AudioLog::Entries().empty()) return {"", 0.f};
    // Only the first entry is reported. Its log time is in game time, like t0, so the difference
    // is the delay in game seconds.
    return {AudioLog::Entries()[0].clip, AudioLog::Entries()[0].time - t0};
  }

  engine::Ref<AudioManager> audio;
  engine::Ref<VoiceOverManager> voice;
  engine::Ref<NarrationDuringGameManager> narration;
  engine::Ref<LoadingAnimatinManager> overlay;
  engine::Ref<engine::GameObject> controls;
  engine::Ref<engine::Canvas> joystick;
};

TEST_F(AnnouncerTest, VoiceIdsPlayTheirClipsAfterTheirDelays) {
  struct Case {
    int id;
    const char* clip;
    float delay;
  };
  // The delay belongs to the id: the grenade call (7) is heard at once, while the failed objective
  // (16) waits 1.2 s.
  for (const Case& c : {Case{1, "LetsGoClip", 1.0f}, Case{2, "EnemyDownClip", 0.9f},
                        Case{7, "FireInTheHoleClip", 0.f}, Case{16, "ObjectiveFailedClip", 1.2f},
                        Case{17, "FirstBloodClip", 0.6f}}) {
    auto [clip, delay] = Speak(c.id);
    EXPECT_EQ(clip, c.clip) << c.id;
    EXPECT_NEAR(delay, c.delay, 0.03f) << c.id;
  }
  const char* success[] = {"OperationSuccessfulClip", "WellDoneClip", "GoodJobClip", "TooEasyClip"};
  for (int draw = 0; draw < 4; ++draw) {
    // Fixes the next random draw, so draw 0 to 3 picks the clip at that index.
    engine::Random::Queue({static_cast<double>(draw)});
    auto [clip, delay] = Speak(VoiceOverManager::OperationSuccessful);
    EXPECT_EQ(clip, success[draw]);
    EXPECT_NEAR(delay, 0.8f, 0.03f);
  }
  // Ids without a clip stay silent, and so do 0 and 99, which lie outside the range of the others.
  for (int id : {3, 4, 5, 6, 8, 10, 11, 12, 13, 14, 15, 0, 99})
    EXPECT_EQ(Speak(id).first, "") << id;
}

TEST_F(AnnouncerTest, GatingBetweenTheAnnouncerAndTheSoundManager) {
  // Sent while the sound manager's announcement plays: dropped, not queued.
  audio->PlaySoundClip(audio->GameStartSound);
  voice->PlayVoiceOverSound(VoiceOverManager::FirstBlood);
  RunSeconds(2.f);
  EXPECT_EQ(AudioLog::CountOf("FirstBloodClip"), 0);
  // Due while the voice is busy: only the mission success still plays.
  RunRealSeconds(2.f);
  voice->PlayVoiceOverSound(VoiceOverManager::FireInTheHoleSound);  // 1.2 s
  voice->PlayVoiceOverSound(VoiceOverManager::FirstBlood);          // due at 0.6 s
  engine::Random::Queue({0});
  voice->PlayVoiceOverSound(VoiceOverManager::OperationSuccessful);  // due at 0.8 s
  // Stops at 1 s, before the 1.2 s line has ended. Both later lines came due while it was playing,
  // so the success line must have played over it.
  RunSeconds(1.f);
  EXPECT_EQ(AudioLog::CountOf("FirstBloodClip"), 0);
  EXPECT_EQ(AudioLog::CountOf("OperationSuccessfulClip"), 1);
}

TEST_F(AnnouncerTest, EnemyDownClipsAlternate) {
  std::vector<std::string> heard;
  for (int i = 0; i < 4; ++i) heard.push_back(Speak(VoiceOverManager::EnemyDownSound).first);
  EXPECT_EQ(heard, (std::vector<std::string>{"EnemyDownClip", "KilledConfirmedClip",
                                             "EnemyDownClip", "KilledConfirmedClip"}));
  // The alternation has already moved through a list of two; with one clip left, the position must
  // still fall inside the list.
  voice->_enemyDownClips = {voice->EnemyDownClip};
  EXPECT_EQ(Speak(VoiceOverManager::EnemyDownSound).first, "EnemyDownClip")
      << "a list of one plays what it has";
  voice->_enemyDownClips.clear();
  EXPECT_EQ(Speak(VoiceOverManager::EnemyDownSound).first, "");
}

TEST_F(AnnouncerTest, TimeWarningOnceInTheCampaignAfterBusyPlayers) {
  voice->PlayVoiceOverSound(VoiceOverManager::FireInTheHoleSound);
  float t0 = engine::Time::time;
  // Draw 1 selects "TimeIsRunningOut" of the two possible warnings.
  engine::Random::Queue({1});
  voice->PlayYouMayRunOutOfTime();
  RunSeconds(3.f);
  auto line = AudioLog::OfClip("TimeIsRunningOut");
  ASSERT_EQ(line.size(), 1u);
  // The busy line lasts 1.2 s, so the warning may not start earlier; 0.03 s allows for the frame
  // step.
  EXPECT_GE(line[0].time - t0, 1.2f - 0.03f) << "waits for the busy voice";
  voice->PlayYouMayRunOutOfTime();
  RunSeconds(3.f);
  // Both clips are added up, because a second warning could have drawn either one.
  EXPECT_EQ(AudioLog::CountOf("TimeIsRunningOut") + AudioLog::CountOf("YouMayRunOutOfTime"), 1);

  GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
  // Resets the once-only flag, so that the game mode alone can be what keeps the warning silent.
  voice->YouMayRunOutOfTimePlayed = false;
  AudioLog::Clear();
  voice->PlayYouMayRunOutOfTime();
  RunSeconds(3.f);
  EXPECT_EQ(AudioLog::CountOf("TimeIsRunningOut") + AudioLog::CountOf("YouMayRunOutOfTime"), 0);
}

TEST_F(AnnouncerTest, BattleNoiseInATeamMatch) {
  // The scene was loaded in campaign mode, so the noise has to notice the change while running.
  GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
  RunSeconds(0.1f);
  ASSERT_TRUE(voice->WarBackGround->isPlaying());
  EXPECT_FLOAT_EQ(voice->WarBackGround->volume, 0.2f);
  RunSeconds(2.1f);
  // After the opening 0.2 the volume is drawn at random, so only its range can be checked.
  EXPECT_GE(voice->WarBackGround->volume, 0.3f);
  EXPECT_LE(voice->WarBackGround->volume, 0.75f);
}

TEST_F(AnnouncerTest, BlockingNarrationHidesAndRestoresTheControls) {
  // Switched off beforehand, so that restoring the old state can be told apart from simply
  // switching the joystick on.
  joystick->SetEnabled(false);
  narration->ShowNarrationWithPause("Burn this shelter.");
  EXPECT_TRUE(narration->NarrationObject->activeSelf());
  EXPECT_TRUE(narration->CloseButton->activeSelf());
  EXPECT_EQ(narration->MessageText->text, "Burn this shelter.");
  EXPECT_FALSE(controls->activeSelf());
  // As a raycast target the dark image takes the touches, so they do not reach what lies behind
  // it.
  EXPECT_TRUE(narration->NarrationBlurBlackImage->raycastTarget);
  RunSeconds(10.f);
  EXPECT_TRUE(narration->NarrationObject->activeSelf()) << "stays until closed";
  narration->CloseButton->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(narration->NarrationObject->activeSelf());
  EXPECT_TRUE(controls->activeSelf());
  EXPECT_FALSE(joystick->enabled()) << "restored to what it was";
}

TEST_F(AnnouncerTest, SelfClosingNarrationCountsRealSeconds) {
  // With the game clock stopped, only a wait in real time can close the box.
  engine::Time::timeScale = 0.f;
  narration->ShowNarrationWithoutPausing("Wait for the hostages.");
  EXPECT_FALSE(narration->CloseButton->activeSelf());
  EXPECT_FALSE(narration->NarrationBlurBlackImage->raycastTarget);
  RunRealSeconds(1.f);
  // Sent 1 s into the first message. The first wait ends at about 3 s and closes the box for both,
  // so the 5 s asked for here are not reached: it is still open at 2.9 s and closed at 3.1 s.
  narration->ShowNarrationWithoutPausing("This is ridiculous.", 5.f);
  RunRealSeconds(1.9f);
  EXPECT_TRUE(narration->NarrationObject->activeSelf());
  RunRealSeconds(0.2f);
  EXPECT_FALSE(narration->NarrationObject->activeSelf()) << "closed by the first one's wait";
  EXPECT_FALSE(narration->NarrationBlurBlackImage->enabled());
  // The time scale is static and would stay at 0 for the tests that follow.
  engine::Time::timeScale = 1.f;
}

TEST_F(AnnouncerTest, SmallNotificationRestartsItsHideTime) {
  narration->ShowSmallNotification("HEALTH KIT COLLECTED");
  EXPECT_TRUE(narration->SmallNotification->activeSelf());
  RunRealSeconds(2.f);
  narration->ShowSmallNotification("HEALTH KIT COLLECTED");
  // Now 4.5 s after the first call and 2.5 s after the second. The first hide time has passed, so
  // the notice is still up only because the second call restarted it. It goes before 5.1 s.
  RunRealSeconds(2.5f);
  EXPECT_TRUE(narration->SmallNotification->activeSelf());
  RunRealSeconds(0.6f);
  EXPECT_FALSE(narration->SmallNotification->activeSelf());
}

TEST_F(AnnouncerTest, LoadingOverlayCountsUpInFives) {
  overlay->ShowLoadingObject(3.f, "Reloading");
  EXPECT_TRUE(overlay->LoadingObject->activeSelf());
  EXPECT_EQ(overlay->PercentageText->text, "0%");
  EXPECT_EQ(overlay->MessageText->text, "Reloading");
  // The duration is ignored as well as the text: the loop below still measures 3 s, not 1 s.
  overlay->ShowLoadingObject(1.f, "Refuelling");
  EXPECT_EQ(overlay->MessageText->text, "Reloading") << "a second call is ignored";
  float t = 0.f, lastFill = 0.f;
  std::vector<std::string> shown = {"0%"};
  // The limit of 4 s ends the loop even if the overlay never closes.
  while (overlay->showingLoadingObject && t < 4.f) {
    RunFrames(1);
    t += kFrame;
    if (overlay->PercentageText->text != shown.back())
      shown.push_back(overlay->PercentageText->text);
    // Once the overlay has closed, its fill no longer follows the time, so the last frame is left
    // out.
    if (!overlay->showingLoadingObject) break;
    float fill = overlay->LoadingCircleImage->fillAmount();
    // The circle fills evenly with time, so at 1.5 s of 3 s it stands at 0.5, while the text moves
    // in steps of five.
    EXPECT_NEAR(fill, std::min(t / 3.f, 1.f), 0.01f);
    EXPECT_GE(fill, lastFill);
    lastFill = fill;
  }
  EXPECT_NEAR(t, 3.f, 0.05f);
  EXPECT_FALSE(overlay->LoadingObject->activeSelf());
  for (const auto& s : shown) {
    // stoi stops at the percent sign, so "45%" gives 45.
    int p = std::stoi(s);
    EXPECT_EQ(p % 5, 0) << s;
    EXPECT_LE(p, 100);
  }
  // From 0 to 100 in fives there are 21 values. Asking for 15 leaves room for a few that no frame
  // shows, yet rules out a text that jumps.
  EXPECT_GE(shown.size(), 15u);
  // The message "none" hides the text object instead of being written into it.
  overlay->ShowLoadingObject(1.f, "none");
  EXPECT_FALSE(overlay->MessageText->gameObject()->activeSelf());
}

TEST_F(AnnouncerTest, OverlayStoppedWithItsObjectShowsAgain) {
  overlay->ShowLoadingObject(3.f, "Reloading");
  RunSeconds(1.f);
  // Deactivating the object stops the count after 1 s of 3. If the showing flag stayed set, the
  // next call would be ignored like the second call in the test above.
  overlay->gameObject()->SetActive(false);
  overlay->gameObject()->SetActive(true);
  overlay->ShowLoadingObject(3.f, "Reloading");
  EXPECT_TRUE(overlay->LoadingObject->activeSelf());
  EXPECT_EQ(overlay->PercentageText->text, "0%");
  RunSeconds(3.1f);
  EXPECT_FALSE(overlay->showingLoadingObject);
}

TEST_F(AnnouncerTest, PlayAudioClipOnEnterIntervalExitAndRotation) {
  auto* g = engine::GameObject::Create("Animated");
  auto* animator = g->AddComponent<engine::Animator>();
  // Keeps the source from playing by itself, so the log holds only what the state callbacks start.
  g->AddComponent<engine::AudioSource>()->playOnAwake = false;
  engine::AnimatorStateInfo state;
  using Quenrow::Animation::PlayAudioClip;
  // The callbacks are called by hand in place of a running animator. With no condition set, a clip
  // plays on entering the state.
  PlayAudioClip enter, interval, exit, rotate;
  enter.clip = SoundClips::Get("Footstep1");
  interval.clip = SoundClips::Get("Footstep2");
  interval.condition = PlayAudioClip::PlayCondition::OnUpdate;
  interval.onUpdateInterval = 0.5f;
  exit.clip = SoundClips::Get("JumpSound");
  exit.condition = PlayAudioClip::PlayCondition::OnExit;
  rotate.useMultiple = true;
  rotate.clips = {SoundClips::Get("Grunt1"), SoundClips::Get("Grunt2")};

  enter.OnStateEnter(*animator, state, 0);
  enter.OnStateExit(*animator, state, 0);
  EXPECT_EQ(AudioLog::CountOf("Footstep1"), 1);
  // Entering only starts the interval; the first clip is due 0.5 s later.
  interval.OnStateEnter(*animator, state, 0);
  EXPECT_EQ(AudioLog::CountOf("Footstep2"), 0);
  for (int i = 0; i < 60; ++i) {  // 1.2 s
    RunFrames(1);
    interval.OnStateUpdate(*animator, state, 0);
  }
  // In 1.2 s an interval of 0.5 s ends twice, at about 0.5 s and 1.0 s.
  EXPECT_EQ(AudioLog::CountOf("Footstep2"), 2);
  exit.OnStateEnter(*animator, state, 0);
  EXPECT_EQ(AudioLog::CountOf("JumpSound"), 0);
  exit.OnStateExit(*animator, state, 0);
  EXPECT_EQ(AudioLog::CountOf("JumpSound"), 1);
  AudioLog::Clear();
  // Three entries over two clips show that the rotation wraps back to the first.
  for (int i = 0; i < 3; ++i) rotate.OnStateEnter(*animator, state, 0);
  std::vector<std::string> heard;
  for (const auto& e : AudioLog::Entries()) heard.push_back(e.clip);
  EXPECT_EQ(heard, (std::vector<std::string>{"Grunt1", "Grunt2", "Grunt1"}));
  PlayAudioClip empty;
  empty.useMultiple = true;
  empty.OnStateEnter(*animator, state, 0);  // no clips: nothing, no crash
}

}  // namespace
