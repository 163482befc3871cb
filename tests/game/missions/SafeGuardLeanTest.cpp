/*
 * Plays the sit and stand states on the user rig's lean animator and checks the state reached and
 * the sound logged for each.
 */
#include <gtest/gtest.h>

#include "combat/PlayerBoyController.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/AudioLog.h"
#include "missions/SafeGuardLevel.h"
#include "support/UserRigArena.h"

namespace {

class SafeGuardLean : public testing_support::UserRigArena {};

// The sit button drives the rig's own lean: both of its states exist and each sounds once.
TEST_F(SafeGuardLean, TheRigsLeanSitsAndStandsWithItsSound) {
  Build();
  Settle();
  engine::Animator* lean = facade->LeanControllerAnimator.get();
  ASSERT_NE(lean, nullptr);
  const std::string clip = rigData.SitAndStandSound->name;
  // Cleared after the rig has settled, so sounds from its start are not counted.
  engine::AudioLog::Clear();
  lean->Play(SafeGuardLevel::kSitState, -1, 0.f);
  RunFrames(2);
  EXPECT_TRUE(lean->GetCurrentAnimatorStateInfo(0).IsName("SitForReload"));
  EXPECT_EQ(engine::AudioLog::CountOf(clip), 1);
  RunSeconds(1.f);
  lean->Play(SafeGuardLevel::kStandState, -1, 0.f);
  RunFrames(2);
  EXPECT_TRUE(lean->GetCurrentAnimatorStateInfo(0).IsName("StandAfterReload"));
  // The log still holds the sitting sound, so 2 means standing added exactly one.
  EXPECT_EQ(engine::AudioLog::CountOf(clip), 2);
}

}  // namespace
