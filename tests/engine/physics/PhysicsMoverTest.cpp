#include "PhysicsTestSupport.h"

#include <string>
#include <vector>

using namespace engine;
using namespace physics_test;

// The broadphase keeps a mover in a box larger than it is and hears of its moves only once it
// leaves that box: every answer must still come from where the mover truly is, whether it crept
// inside its box, walked steadily out of it, turned back or jumped.
namespace {
using PhysicsMovers = testing_support::EngineFixture;

// A frame of the game's length: two or three fixed steps, as in a match.
constexpr float kGameFrame = 0.05f;

bool HitsDown(float x) {
  return Physics::Raycast({x, 10.f, 0.f}, {0.f, -1.f, 0.f}, 20.f);
}

struct Leg {
  float step;  // along x, each frame
  int frames;
};
// Steady steps out of the box, a turn back, a creep inside it, a jump, and steps on from there.
constexpr Leg kWalk[] = {{0.2f, 10}, {-0.3f, 6}, {0.04f, 8}, {25.f, 1}, {-0.2f, 4}};
}  // namespace

TEST_F(PhysicsMovers, QueriesMeetAWalkingColliderWhereItIs) {
  LoadScene("s", [](Scene&) {});
  BoxCollider* box = Box("walker", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f});
  float x = 0.f;
  RunFrames(1, kGameFrame);
  for (const Leg& leg : kWalk) {
    for (int f = 0; f < leg.frames; ++f) {
      x += leg.step;
      box->transform()->SetPosition({x, 0.f, 0.f});
      // Asked straight after the move (the query syncs), then again after the frame's steps.
      for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE("x " + std::to_string(x) + (pass ? " after the frame" : " after the move"));
        EXPECT_TRUE(HitsDown(x - 0.45f));
        EXPECT_TRUE(HitsDown(x + 0.45f));
        EXPECT_FALSE(HitsDown(x - 0.55f));
        EXPECT_FALSE(HitsDown(x + 0.55f));
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({x + 3.f, 0.f, 0.f}, {-1.f, 0.f, 0.f}, hit, 10.f));
        EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
        auto all = Physics::RaycastAll({x - 3.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, 10.f);
        ASSERT_EQ(all.size(), 1u);
        EXPECT_NEAR(all[0].distance, 2.5f, 1e-4f);
        EXPECT_TRUE(Physics::OverlapSphere({x + 0.7f, 0.f, 0.f}, 0.25f).size() == 1u);
        EXPECT_TRUE(Physics::OverlapSphere({x + 0.8f, 0.f, 0.f}, 0.25f).empty());
        EXPECT_TRUE(Physics::OverlapSphere({x - 0.8f, 0.f, 0.f}, 0.25f).empty());
        ASSERT_TRUE(Physics::SphereCast({x - 5.f, 0.f, 0.f}, 0.25f, {1.f, 0.f, 0.f}, hit, 10.f));
        EXPECT_NEAR(hit.distance, 4.25f, 2e-2f);
        if (pass == 0) RunFrames(1, kGameFrame);
      }
    }
  }
  // Nothing was left where it walked: it ends at 24.72, its last box stretched back from 25.32.
  EXPECT_FALSE(HitsDown(25.5f));
  EXPECT_FALSE(HitsDown(0.f));
}

// A trigger pair begins in the step the two truly overlap and ends in the step they part, not
// when their boxes do; either side may be the one walking (a soldier's snap zone has no body,
// the player has one).
TEST_F(PhysicsMovers, TriggerContactsFollowTheTrueShapesOfAMover) {
  for (bool zoneWalks : {false, true}) {
    SCOPED_TRACE(zoneWalks ? "the zone walks" : "the body walks");
    LoadScene(zoneWalks ? "zone" : "body", [](Scene&) {});
    // They start apart, so only the walker's moves can make their pair.
    const float start = -5.125f;
    BoxCollider* zone = Box("zone", {0.f, 0.f, zoneWalks ? -start : 0.f}, {2.f, 2.f, 2.f}, 0, true);
    Rigidbody* ball = Ball("ball", {0.f, 0.f, zoneWalks ? 0.f : start}, 0.5f);
    ball->SetIsKinematic(true);
    std::vector<std::string> log;
    ball->gameObject()->AddComponent<ContactLog>()->log = &log;
    Transform* walker = zoneWalks ? zone->transform() : ball->transform();
    // The ball's place relative to the zone, in steps of a quarter: they touch at +-1.5.
    std::vector<std::string> events;
    auto walkTo = [&](float z) {
      walker->SetPosition({0.f, 0.f, zoneWalks ? -z : z});
      RunFrames(1, kGameFrame);
      for (const std::string& e : log)
        if (e.find("Stay") == std::string::npos) events.push_back(e + " at " + std::to_string(z));
      log.clear();
    };
    walkTo(start);
    for (float z = start; z < 3.f;) walkTo(z += 0.25f);
    // Straight back in from beyond its box, and away again.
    walkTo(0.f);
    walkTo(30.f);
    EXPECT_EQ(events,
              (std::vector<std::string>{
                  "ball.TriggerEnter:zone at -1.375000", "ball.TriggerExit:zone at 1.625000",
                  "ball.TriggerEnter:zone at 0.000000", "ball.TriggerExit:zone at 30.000000"}));
    DestroyImmediate(zone->gameObject());
    DestroyImmediate(ball->gameObject());
  }
}
