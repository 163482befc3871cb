/*
 * Loads small match and menu scenes from the sound prefabs, calls the sound players directly and
 * reads the results back from AudioLog: which clips were heard, in what order, how loud and when.
 * The mode and the volume settings are statics, so they are set before a scene is loaded. Match
 * tests mostly go through BuildMatch, which clears the log once the scene stands, so that only
 * sounds made by the test itself are counted. Where a sound comes later or must end first, the
 * test runs the clock before it reads the log.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/AudioClipsDND.h"
#include "core/AudioManager.h"
#include "core/ButtonClickAudioPlayerMainMenu.h"
#include "core/ButtonClickSound.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/presentation/AudioLog.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Button.h"
#include "frontend/SettingsMainMenu.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/MapPartsManager.h"
#include "match/VoiceOverManager.h"
#include "scenes/MatchSoundPrefabs.h"
#include "scenes/MenuSoundPrefabs.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioLog;

class SoundPlayersTest : public testing_support::EngineFixture {
 protected:
  // The two volumes are percentages: music at 40 is the 0.4 that EndOfMatchSilence expects of the
  // background source, and effects at 20 is the 0.2 of a menu click.
  void SetUp() override {
    EngineFixture::SetUp();
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
    SettingsMainMenu::MUSIC = 40;
    SettingsMainMenu::SOUND_EFFECTS = 20;
  }

  // Both references are fetched anew on each call, since a test may build several matches. The log
  // is cleared last, so sounds started by the loading scene don't count. A failed ASSERT here
  // leaves only this helper, not the calling test.
  void BuildMatch(const std::string& name = "match") {
    LoadScene(name, [](engine::Scene&) { MatchSoundPrefabs::PlaceAll(); });
    audio = AudioManager::GetInstance();
    voice = VoiceOverManager::GetInstance();
    ASSERT_TRUE(audio && voice);
    AudioLog::Clear();
  }

  // A campaign level record for the match.
  void CampaignLevel(const std::string& type, bool first) {
    // Call this after BuildMatch: the record is created in the scene that is then loaded, and the
    // static CurrentLevelDetails keeps pointing at it until something else is assigned.
    auto* g = engine::GameObject::Create("Level");
    auto* level = g->AddComponent<LevelDetailsForCampaign>();
    level->IsFirstLevelOfThisType = first;
    LevelDesigner::CurrentLevelDetails = level;
    LevelDesigner::CurrentLevelType = type;
  }

  // The clips the player heard since the log was cleared, in order.
  static std::vector<std::string> Heard() {
    // Only names are copied; a test that needs a volume or a time reads the log entries
    // themselves.
    std::vector<std::string> clips;
    for (const auto& e : AudioLog::Entries()) clips.push_back(e.clip);
    return clips;
  }

  engine::Ref<AudioManager> audio;
  engine::Ref<VoiceOverManager> voice;
};

TEST_F(SoundPlayersTest, TheAnnouncersVoiceSilencesTheSoundManager) {
  BuildMatch();
  voice->PlayVoiceOverSound(VoiceOverManager::FireInTheHoleSound);
  ASSERT_TRUE(voice->IsVoiceOverPlaying());
  // With the voice playing, both an announcement and a plain clip are dropped. The counts can't be
  // negative, so a sum of 0 means neither was heard. The extra `true` on the reward clip below
  // gets it past the same block.
  audio->Announce(Constants::HeadShotAnnounce);
  audio->PlaySoundClip(audio->GameStartSound);
  EXPECT_EQ(AudioLog::CountOf("HeadShot") + AudioLog::CountOf("GameStartSound"), 0);
  audio->PlaySoundClip(audio->RewardReceived, true);
  EXPECT_EQ(AudioLog::CountOf("RewardReceived"), 1);
}

TEST_F(SoundPlayersTest, KillAnnouncements) {
  BuildMatch();
  audio->Announce(Constants::TrippleKillAnnounce);
  EXPECT_FLOAT_EQ(audio->Announcement->volume, 0.45f);
  EXPECT_TRUE(Heard().empty()) << "a triple kill only sets the volume";
  // The head shot sets its own volume before it plays: the log shows 0.55, not the 0.45 left by
  // the triple kill.
  audio->Announce(Constants::HeadShotAnnounce);
  ASSERT_EQ(AudioLog::CountOf("HeadShot"), 1);
  EXPECT_FLOAT_EQ(AudioLog::OfClip("HeadShot")[0].volume, 0.55f);
  audio->Announce(Constants::HeadShotAnnounce);
  EXPECT_EQ(AudioLog::CountOf("HeadShot"), 1) << "a busy one-shot blocks the next";
  // Two real seconds let the head shot finish. Otherwise the silence checked below could come from
  // the busy source and not from the keys.
  RunRealSeconds(2.f);
  AudioLog::Clear();
  for (auto key :
       {Constants::DoubleKillAnnounce, Constants::RevengeAnnounce, Constants::DeadGruntSound})
    audio->Announce(key);
  audio->PlaySound(Constants::DeadGruntSound, true);
  EXPECT_TRUE(Heard().empty());
}

TEST_F(SoundPlayersTest, PlaySoundKeys) {
  BuildMatch();
  // The flag means play or stop: `true` starts a sound unless it is already playing, `false` adds
  // no entry and, for the heavy breath, ends it.
  audio->PlaySound(Constants::BulletHitFleshSound, true);
  audio->PlaySound(Constants::BulletHitFleshSound, true);
  audio->PlaySound(Constants::ShellDropSound, true);
  audio->PlaySound(Constants::ShellDropSound, false);
  EXPECT_EQ(AudioLog::CountOf("BulletHitFlesh"), 1) << "not restarted while playing";
  EXPECT_EQ(AudioLog::CountOf("ShellDrop"), 1);
  audio->PlaySound(Constants::HeavyBreathSound, true);
  EXPECT_TRUE(audio->HeavyBreath->isPlaying());
  audio->PlaySound(Constants::HeavyBreathSound, false);
  EXPECT_FALSE(audio->HeavyBreath->isPlaying());
}

TEST_F(SoundPlayersTest, StartLineByDraw) {
  struct Case {
    double draw;
    const char* mode;
    const char* levelType;
    bool firstOfType;
    const char* line;  // "" for none
  };
  // The draw picks the line. On a safeguard level 0 to 3 give LetsGo, AttackFormation, GoodLuck
  // and LetsGo again; on a sniper level 0 gives AttackFormation and 3 gives GoodLuck. In a team
  // match the level type and its first-of-type flag count for nothing.
  const std::vector<Case> cases = {
      {0, "levelsGameMode", "safeguardMode", false, "LetsGoClip"},
      {1, "levelsGameMode", "safeguardMode", false, "AttackFormationClip"},
      {2, "levelsGameMode", "safeguardMode", false, "GoodLuckClip"},
      {3, "levelsGameMode", "safeguardMode", false, "LetsGoClip"},
      {0, "levelsGameMode", "SniperMode", false, "AttackFormationClip"},
      {3, "levelsGameMode", "SniperMode", false, "GoodLuckClip"},
      // The sniper level's record is still there in a team match after it.
      {0, "4vs4gamemode", "SniperMode", false, "LetsGoClip"},
      {3, "4vs4gamemode", "SniperMode", true, "LetsGoClip"},
      {0, "levelsGameMode", "SniperMode", true, ""},
  };
  int n = 0;
  for (const auto& c : cases) {
    GameModeManager::GameMode = c.mode;
    BuildMatch("match" + std::to_string(n++));
    CampaignLevel(c.levelType, c.firstOfType);
    // Queued only after the scene is built, so that a draw made while loading can't use it up.
    engine::Random::Queue({c.draw});
    float t0 = engine::Time::time;
    audio->PlayPrepareYourselfSound();
    // The start sound comes at once and the spoken line one second later, so 1.5 seconds cover
    // both.
    RunSeconds(1.5f);
    auto heard = Heard();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0], "GameStartSound");
    // An empty string begins with its terminating zero, which reads as false, so such a case takes
    // the branch without a line.
    if (*c.line) {
      ASSERT_EQ(heard.size(), 2u) << c.draw << " " << c.mode;
      EXPECT_EQ(heard[1], c.line) << c.draw << " " << c.mode << " " << c.levelType;
      EXPECT_NEAR(AudioLog::Entries()[1].time - t0, 1.f, 0.03f);
    } else {
      EXPECT_EQ(heard.size(), 1u) << "no line on the first level of its type";
    }
    // Drops a draw the case didn't use, which would otherwise decide the next case.
    engine::Random::ClearQueue();
  }
}

TEST_F(SoundPlayersTest, EndOfMatchSilence) {
  BuildMatch();
  EXPECT_FLOAT_EQ(audio->BackGroundSound->volume, 0.4f);
  audio->PlaySound(Constants::HeavyBreathSound, true);
  audio->Helicopter1->Play();
  MapPartsManager::CurrentMap = std::string(Constants::IndustrialMap);
  audio->StopAllAudiosAfterGameFinished();
  // Every listed source must be both stopped and muted. The background music is not in this list,
  // as it is checked below to be playing.
  for (const auto& source : audio->_allAudios) {
    ASSERT_TRUE(source);
    EXPECT_FALSE(source->isPlaying()) << source->name();
    EXPECT_FLOAT_EQ(source->volume, 0.f) << source->name();
  }
  ASSERT_EQ(audio->_allAudios.size(), 12u);
  // The log was cleared after loading, so this single entry is a start of the music during the
  // test, at its normal 0.4 despite the muting around it.
  auto bg = AudioLog::OfClip("BackGroundMusic");
  ASSERT_EQ(bg.size(), 1u);
  EXPECT_FLOAT_EQ(bg[0].volume, 0.4f);
  EXPECT_TRUE(audio->BackGroundSound->isPlaying());
}

TEST_F(SoundPlayersTest, MetalHitCopyPlaysWhereHitAndGoesAfterThreeSeconds) {
  BuildMatch();
  audio->MetalHitSound(glm::vec3(4.f, 0.f, 2.f));
  ASSERT_EQ(AudioLog::CountOf("MetalHit"), 1);
  auto* copy = engine::GameObject::Find("MetalHit(Clone)");
  ASSERT_TRUE(copy);
  EXPECT_FLOAT_EQ(copy->transform()->position().x, 4.f);
  // 2.9 seconds and then 3.1 in total close in on the three-second life from both sides.
  RunSeconds(2.9f);
  EXPECT_TRUE(engine::GameObject::Find("MetalHit(Clone)"));
  RunSeconds(0.2f);
  EXPECT_FALSE(engine::GameObject::Find("MetalHit(Clone)"));
}

TEST_F(SoundPlayersTest, NightSoundOnlyOnACampaignNightLevel) {
  for (const char* mode : {"4vs4gamemode", "levelsGameMode"}) {
    // The level is a night level in both rounds and only the mode differs. Mode and record are in
    // place before the prefabs, so the audio manager finds them when it starts.
    GameModeManager::GameMode = mode;
    LoadScene(std::string("night") + mode, [](engine::Scene&) {
      auto* level = engine::GameObject::Create("Level")->AddComponent<LevelDetailsForCampaign>();
      level->IsNightMode = true;
      LevelDesigner::CurrentLevelDetails = level;
      MatchSoundPrefabs::PlaceAll();
    });
    auto* a = AudioManager::GetInstance();
    ASSERT_TRUE(a && a->NightSound);
    EXPECT_EQ(a->NightSound->gameObject()->activeSelf(), std::string(mode) == "levelsGameMode");
  }
}

TEST_F(SoundPlayersTest, MissingPlayersCrashNothing) {
  // Only the audio manager is placed, without an announcer or the other players. The calls with no
  // expectation after them pass simply by returning.
  LoadScene("empty",
            [](engine::Scene&) { engine::Instantiate(MatchSoundPrefabs::AudioManagerPrefab()); });
  auto* a = AudioManager::GetInstance();
  ASSERT_TRUE(a);
  a->Announce(Constants::FirstBreath);  // no announcer: no line
  a->PlayPrepareYourselfSound();
  RunSeconds(1.5f);
  EXPECT_EQ(AudioLog::CountOf("GameStartSound"), 1) << "a missing announcer counts as silent";
  a->PlayDeadGruntSound(nullptr);
  a->PlayUserHitGraunt(nullptr);
  a->StopAllAudiosAfterGameFinished();
}

TEST_F(SoundPlayersTest, MenuClickVolumesFollowTheSoundSetting) {
  struct Case {
    int effects;
    float click, rewardWin;
  };
  int n = 0;
  // A click plays at effects / 100, a reward at three times that, capped at 1: 20 gives 0.2 and
  // 0.6, while 50 gives 0.5 and 1 instead of 1.5.
  for (const Case& c : {Case{20, 0.2f, 0.6f}, Case{50, 0.5f, 1.f}}) {
    SettingsMainMenu::SOUND_EFFECTS = c.effects;
    engine::Ref<engine::Button> reward, normal;
    LoadScene("menu" + std::to_string(n++), [&](engine::Scene&) {
      engine::Instantiate(MenuSoundPrefabs::ButtonClickPlayer());
      engine::Instantiate(MenuSoundPrefabs::ClickClips());
      auto* g = engine::GameObject::Create("RewardButton");
      reward = g->AddComponent<engine::Button>();
      g->AddComponent<ButtonClickSound>()->ButtonType = ButtonClickSound::SoundType::RewardWin;
      auto* h = engine::GameObject::Create("PlainButton");
      normal = h->AddComponent<engine::Button>();
      h->AddComponent<ButtonClickSound>();
    });
    AudioLog::Clear();
    ButtonClickAudioPlayerMainMenu::GetInstance()->PlayAudio();
    reward->onClick.Invoke();
    auto clicks = AudioLog::OfClip("NormalButtonClick");
    auto wins = AudioLog::OfClip("RewardWinSound");
    ASSERT_EQ(clicks.size(), 1u);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_FLOAT_EQ(clicks[0].volume, c.click);
    EXPECT_FLOAT_EQ(wins[0].volume, c.rewardWin) << "played as a device plays it: at most 1";
    // The plain button keeps the default ButtonType. It shares one source with the reward sound,
    // so its clip takes the place of the reward's.
    normal->onClick.Invoke();
    EXPECT_EQ(AudioClipsDND::GetInstance()->ButtonClickAudioSource->clip->name, "NormalButtonClick")
        << "a new click cuts the previous one";
  }
}

}  // namespace
