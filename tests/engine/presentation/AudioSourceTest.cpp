/*
 * Drives one AudioSource through playing, pausing, stopping and delayed starts, and checks both
 * its state and what it leaves in AudioLog. SetUp builds a scene holding a single quiet source; a
 * test then gives it a clip, starts it, moves the clock with RunRealSeconds or RunSeconds, and
 * reads isPlaying, time and the log. AudioLog and AudioListener are static, so their state
 * outlives any one source and has to be reset with the process.
 */
#include "engine/presentation/AudioListener.h"
#include "engine/presentation/AudioLog.h"
#include "engine/presentation/AudioSource.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class AudioSourceTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("s", [this](Scene&) {
      source = GameObject::Create("Announcement")->AddComponent<AudioSource>();
      // Off, so that only the calls in a test start a sound; the one test about playOnAwake turns
      // it back on.
      source->playOnAwake = false;
    });
  }
  AudioSource* source = nullptr;
  std::shared_ptr<AudioClip> headShot = AudioClip::Create("HeadShot", 1.f);
};

TEST_F(AudioSourceTest, StopsAtItsClipLengthOnTheUnscaledClockWhateverTheTimeScale) {
  // At scale 0 the scaled clock stands still, so a clip timed by it would never end. The same
  // source is reused in each round, so Play must also start again from 0 after a finished run.
  for (float scale : {0.f, 0.5f, 1.f, 3.f}) {
    SCOPED_TRACE(scale);
    Time::timeScale = scale;
    source->clip = headShot;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    RunRealSeconds(0.98f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.98f, 1e-3f);
    RunRealSeconds(0.02f);
    EXPECT_FALSE(source->isPlaying());
  }
}

TEST_F(AudioSourceTest, PitchSpeedsPlaybackAndLoopNeverEnds) {
  source->clip = headShot;
  source->pitch = 2.f;
  source->Play();
  // At pitch 2 the 1 s clip is used up in 0.5 s of real time.
  RunRealSeconds(0.5f);
  EXPECT_FALSE(source->isPlaying());

  source->pitch = 1.f;
  source->loop = true;
  source->Play();
  // 3.3 s over a 1 s clip is three full laps plus 0.3 s, and time reports the place within the
  // current lap.
  RunRealSeconds(3.3f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.3f, 1e-3f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.f);
}

TEST_F(AudioSourceTest, PlayAndOneShotAreLoggedWithClipSourceTimeAndVolume) {
  RunSeconds(0.5f);
  source->clip = headShot;
  source->volume = 0.55f;
  source->Play();
  auto grunt = AudioClip::Create("Grunt1", 0.4f);
  // The scale multiplies the source's own volume: 0.55 * 0.5 = 0.275 in the log.
  source->PlayOneShot(grunt, 0.5f);
  // A null clip adds no entry, which is why the log holds two and not three.
  source->PlayOneShot(nullptr);

  const auto& log = AudioLog::Entries();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].kind, AudioLog::Kind::Play);
  EXPECT_EQ(log[0].clip, "HeadShot");
  EXPECT_EQ(log[0].source, "Announcement");
  EXPECT_FLOAT_EQ(log[0].volume, 0.55f);
  EXPECT_NEAR(log[0].time, 0.52f, 1e-4f);
  EXPECT_EQ(log[1].kind, AudioLog::Kind::OneShot);
  EXPECT_EQ(log[1].clip, "Grunt1");
  EXPECT_FLOAT_EQ(log[1].volume, 0.275f);
  EXPECT_EQ(AudioLog::CountOf("Grunt1"), 1);
  // A one-shot leaves the source's clip alone.
  EXPECT_EQ(source->clip, headShot);
}

TEST_F(AudioSourceTest, OneShotKeepsTheSourcePlayingForItsLength) {
  source->PlayOneShot(AudioClip::Create("Click", 0.3f));
  EXPECT_TRUE(source->isPlaying());
  // The source has no clip of its own here, so the 0.3 s one-shot alone keeps isPlaying true:
  // still at 0.28 s, over by 0.32 s.
  RunRealSeconds(0.28f);
  EXPECT_TRUE(source->isPlaying());
  RunRealSeconds(0.04f);
  EXPECT_FALSE(source->isPlaying());

  source->PlayOneShot(AudioClip::Create("Click", 0.3f));
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndListenerPauseHoldsEverySource) {
  source->clip = headShot;
  source->Play();
  RunRealSeconds(0.4f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // Longer than the clip itself, so a pause that let time run on would show up as a finished
  // sound.
  RunRealSeconds(2.f);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.4f, 1e-3f);

  // Unlike Pause on the source, the listener's pause leaves isPlaying true while holding the place
  // at 0.4 s. The 0.62 s run afterwards brings it to 1.02 s, past the clip's end.
  AudioListener::pause = true;
  RunRealSeconds(2.f);
  EXPECT_TRUE(source->isPlaying());
  AudioListener::pause = false;
  RunRealSeconds(0.62f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisabledSourcePlaysNothingAndPlayOnAwakePlaysWhenEnabled) {
  source->clip = headShot;
  source->SetEnabled(false);
  source->Play();
  source->PlayOneShot(headShot);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(AudioLog::Entries().empty());
  EXPECT_TRUE(Log::Contains("disabled source"));

  source->playOnAwake = true;
  source->SetEnabled(true);
  EXPECT_TRUE(source->isPlaying());
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  // An inactive object refuses Play just as a disabled component does.
  source->Play();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayDelayedStartsAfterItsDelay) {
  source->clip = headShot;
  source->PlayDelayed(0.5f);
  RunRealSeconds(0.48f);
  EXPECT_FALSE(source->isPlaying());
  // The log entry is made when the sound starts, not when PlayDelayed is called.
  EXPECT_TRUE(AudioLog::Entries().empty());
  RunRealSeconds(0.04f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(AudioLog::CountOf("HeadShot"), 1);
}

TEST_F(AudioSourceTest, AudioStaticsStartCleanInANewProcess) {
  source->PlayOneShot(headShot);
  AudioListener::volume = 0.2f;
  AudioListener::pause = true;
  SimulateRestart();
  EXPECT_TRUE(AudioLog::Entries().empty());
  EXPECT_FLOAT_EQ(AudioListener::volume, 1.f);
  EXPECT_FALSE(AudioListener::pause);
}

}  // namespace
