/*
 * Checks particles, lines, trails and legacy animation by stepping the clock and reading counts,
 * positions and play state. SetUp makes a holder object with one particle system and a child
 * object with another, so tests can tell whether a call stays on the parent or reaches down the
 * hierarchy. Neither system plays by itself. Line, trail and animation components are added to the
 * same holder by the tests that need them.
 */
#include "engine/presentation/Animation.h"
#include "engine/presentation/LineRenderer.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/TrailRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class EffectsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("s", [this](Scene&) {
      holder = GameObject::Create("Muzzle");
      smoke = holder->AddComponent<ParticleSystem>();
      smoke->main.playOnAwake = false;
      // Parented to the holder's transform, which is what lets Play and Stop on smoke reach this
      // system.
      sparks = GameObject::Create("Sparks", holder->transform())->AddComponent<ParticleSystem>();
      sparks->main.playOnAwake = false;
    });
  }
  GameObject* holder = nullptr;
  ParticleSystem* smoke = nullptr;
  ParticleSystem* sparks = nullptr;
};

TEST_F(EffectsTest, EmitAddsParticlesThatDieAfterTheirLifetime) {
  smoke->main.startLifetime = 0.5f;
  smoke->Emit(2);
  smoke->Emit(ParticleSystem::EmitParams{{1.f, 2.f, 3.f}, {0.f, 90.f, 0.f}}, 1);
  EXPECT_EQ(smoke->particleCount(), 3);
  // emitCalls counts calls, not particles: two calls made three particles. Emitting by hand also
  // leaves the system stopped, as the isPlaying check below shows.
  EXPECT_EQ(smoke->emitCalls(), 2);
  EXPECT_EQ(smoke->lastEmitParams().position, glm::vec3(1.f, 2.f, 3.f));
  EXPECT_FALSE(smoke->isPlaying());
  RunSeconds(0.48f);
  EXPECT_EQ(smoke->particleCount(), 3);
  RunSeconds(0.04f);
  EXPECT_EQ(smoke->particleCount(), 0);

  smoke->main.maxParticles = 4;
  // Only as many as the cap has room for are made: 4 of the 10.
  smoke->Emit(10);
  EXPECT_EQ(smoke->particleCount(), 4);
  smoke->Clear();
  EXPECT_EQ(smoke->particleCount(), 0);
}

TEST_F(EffectsTest, ANonLoopingRunEmitsForItsDurationThenEndsWithItsLastParticle) {
  smoke->main.loop = false;
  smoke->main.duration = 1.f;
  smoke->main.startLifetime = 0.5f;
  smoke->emission.rateOverTime = 10.f;
  // false keeps the call from the children, so sparks stays stopped.
  smoke->Play(false);
  EXPECT_FALSE(sparks->isPlaying());
  // 10 a second for a 1 s duration gives 10, with nothing added in the last 0.2 s. Particles born
  // near the end live until about 1.5 s, so at 1.2 s the system no longer emits but still plays;
  // by 1.7 s it has stopped.
  RunSeconds(1.2f);
  EXPECT_EQ(smoke->totalEmitted(), 10);
  EXPECT_FALSE(smoke->isEmitting());
  EXPECT_TRUE(smoke->isPlaying());
  RunSeconds(0.5f);
  EXPECT_FALSE(smoke->isPlaying());
  EXPECT_TRUE(smoke->isStopped());
}

TEST_F(EffectsTest, PlayAndStopReachChildSystems) {
  smoke->Play();
  EXPECT_TRUE(sparks->isPlaying());
  RunSeconds(1.f);
  EXPECT_GT(sparks->particleCount(), 0);
  // Turning emission off stops new particles without stopping the system, so the total stays level
  // over the next second.
  smoke->emission.enabled = false;
  int before = smoke->totalEmitted();
  RunSeconds(1.f);
  EXPECT_EQ(smoke->totalEmitted(), before);
  smoke->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(sparks->isPlaying());
  EXPECT_EQ(sparks->particleCount(), 0);
}

TEST_F(EffectsTest, LineRendererIgnoresPointsOutsideItsCount) {
  auto* line = holder->AddComponent<LineRenderer>();
  // A new line starts with two points, so the valid indices are 0 and 1.
  EXPECT_EQ(line->positionCount(), 2);
  line->SetPosition(1, {0.f, 0.f, -50.f});
  line->SetPosition(2, {9.f, 9.f, 9.f});
  line->SetPosition(-1, {9.f, 9.f, 9.f});
  EXPECT_EQ(line->GetPosition(1), glm::vec3(0.f, 0.f, -50.f));
  // The refused writes changed nothing.
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(0), glm::vec3(0.f));
  // Reading outside the count gives a zero vector instead of failing.
  EXPECT_EQ(line->GetPosition(5), glm::vec3(0.f));
  // A negative count is taken as 0.
  line->SetPositionCount(-3);
  EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(EffectsTest, TrailKeepsRecentPositionsOnly) {
  auto* trail = holder->AddComponent<TrailRenderer>();
  trail->time = 0.1f;
  for (int i = 0; i < 10; ++i) {
    holder->transform()->SetLocalPosition({static_cast<float>(i), 0.f, 0.f});
    RunFrames(1);
  }
  // At 0.02 s a frame, the points kept are those aged 0 to 0.1 s, both ends included: x = 4 to 9,
  // six in all. The newest is stored last.
  EXPECT_EQ(trail->positionCount(), 6);
  EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), glm::vec3(9.f, 0.f, 0.f));
}

TEST_F(EffectsTest, LegacyAnimationPlaysClipsByWrapMode) {
  auto* anim = holder->AddComponent<Animation>();
  anim->AddClip("Open", 1.f, WrapMode::Once);
  anim->AddClip("Spin", 0.5f, WrapMode::Loop);
  // The first clip added becomes the default one.
  EXPECT_EQ(anim->clip, "Open");
  EXPECT_FALSE(anim->Play("Missing"));
  ASSERT_TRUE(anim->Play("Open"));
  RunSeconds(0.5f);
  EXPECT_TRUE(anim->IsPlaying("Open"));
  EXPECT_NEAR((*anim)["Open"]->normalizedTime(), 0.5f, 1e-4f);
  // 1.02 s in all, past the 1 s length: a Once clip stops and its time goes back to 0.
  RunSeconds(0.52f);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ((*anim)["Open"]->time, 0.f);

  anim->Play("Spin");
  (*anim)["Spin"]->speed = 2.f;
  // 1.1 s at speed 2 is 2.2 s of clip time, or four laps of 0.5 s plus 0.2 s.
  RunSeconds(1.1f);
  EXPECT_TRUE(anim->IsPlaying("Spin"));
  EXPECT_NEAR((*anim)["Spin"]->time, 0.2f, 1e-3f);
  // Playing another clip replaces the running one.
  anim->Play("Open");
  EXPECT_FALSE(anim->IsPlaying("Spin"));
  EXPECT_EQ((*anim)["Nope"], nullptr);
}

}  // namespace

// Particles are kept as runs of one spawn each: runs of different lives die each at its own
// time, however they were made.
TEST_F(EffectsTest, ParticlesOfDifferentLivesDieEachAtTheirOwnTime) {
  smoke->main.startLifetime = 0.5f;
  smoke->Emit(2);
  // A new startLifetime applies only to particles made after it; the first two keep their 0.5 s.
  smoke->main.startLifetime = 0.1f;
  smoke->Emit(3);
  smoke->main.startLifetime = 0.3f;
  // Emitting none is allowed and leaves the count alone.
  smoke->Emit(0);
  smoke->Emit(1);
  EXPECT_EQ(smoke->particleCount(), 6);
  RunSeconds(0.14f);
  EXPECT_EQ(smoke->particleCount(), 3) << "the three short ones are gone";
  // 0.34 s in all, so the 0.3 s particle has gone too and only the two 0.5 s ones remain.
  RunSeconds(0.2f);
  EXPECT_EQ(smoke->particleCount(), 2);
  smoke->main.maxParticles = 5;
  smoke->Emit(10);
  EXPECT_EQ(smoke->particleCount(), 5) << "the cap counts every run";
  smoke->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(smoke->isStopped());
  // 2 + 3 + 1 + 3: the last Emit asked for 10 but only 3 fitted under the cap, and only those
  // count. Clearing does not reset the total.
  EXPECT_EQ(smoke->totalEmitted(), 9);
}
