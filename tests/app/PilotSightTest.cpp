#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ButtonPresser.h"
#include "PilotSight.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineFixture.h"

namespace {

struct Target {
  const char* name;
  glm::vec3 at;
  float range;
};
struct Layout {
  const char* what;
  std::vector<Target> targets;
  std::vector<glm::vec3> walls;  // 4 m wide, 4 m high, 0.2 m deep, across the z axis
  const char* expected;          // "" when none is in sight
};
void PrintTo(const Layout& layout, std::ostream* os) {
  *os << layout.what;
}

class PilotSight : public testing_support::EngineFixture,
                   public testing::WithParamInterface<Layout> {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("s", [](engine::Scene&) {});
  }
  static engine::GameObject* Make(const std::string& name, const glm::vec3& at,
                                  const glm::vec3& size) {
    auto* g = engine::GameObject::Create(name);
    g->transform()->SetPosition(at);
    g->AddComponent<engine::BoxCollider>()->SetSize(size);
    return g;
  }
};

// The choice is the one a walk through the targets in order makes, sight line by sight line:
// the nearest in range with a clear line, the first of equally near ones.
TEST_P(PilotSight, TheChoiceIsTheWalkInOrdersChoice) {
  const Layout& layout = GetParam();
  for (const glm::vec3& at : layout.walls) Make("Wall", at, {4.f, 4.f, 0.2f});
  std::vector<engine::GameObject*> targets;
  for (const Target& t : layout.targets) targets.push_back(Make(t.name, t.at, glm::vec3(0.5f)));
  const glm::vec3 eye(0.f);

  engine::GameObject* walked = nullptr;
  float bestDistance = 1e9f;
  pilot_sight::NearestInSight sight;
  sight.Begin(eye);
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const glm::vec3 point = targets[i]->transform()->position();
    const float d = glm::distance(eye, point);
    sight.Consider(targets[i], point, d, layout.targets[i].range);
    if (d < bestDistance && d <= layout.targets[i].range &&
        pilot_sight::ClearLine(eye, point, targets[i])) {
      walked = targets[i];
      bestDistance = d;
    }
  }
  engine::GameObject* chosen = sight.Best();
  EXPECT_EQ(chosen, walked) << layout.what;
  EXPECT_EQ(chosen ? chosen->name() : std::string(), layout.expected) << layout.what;
  if (chosen) {
    EXPECT_EQ(sight.Point(), chosen->transform()->position());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PilotSight,
    testing::Values(
        Layout{"the nearest, in sight",
               {{"Far", {0, 0, 20}, 70}, {"Near", {0, 0, 10}, 70}},
               {},
               "Near"},
        Layout{"the nearest behind a wall: the next one",
               {{"Hidden", {0, 0, 10}, 70}, {"Side", {10, 0, 10}, 70}, {"Far", {0, 0, 30}, 70}},
               {{0, 0, 5}},
               "Side"},
        Layout{"equally near: the first",
               {{"Left", {-10, 0, 0}, 70}, {"Right", {10, 0, 0}, 70}},
               {},
               "Left"},
        Layout{"a nearer one out of its own range",
               {{"Close", {0, 0, 8}, 5}, {"Wide", {0, 0, -20}, 70}},
               {},
               "Wide"},
        Layout{"none in sight",
               {{"A", {0, 0, 10}, 70}, {"B", {0, 0, 20}, 70}, {"C", {0, 0, 90}, 70}},
               {{0, 0, 5}},
               ""}));

// A pilot reads the choice between groups of targets (the chest, then the head when the chest
// is hidden): a later group only replaces the choice with a nearer one.
TEST_F(PilotSight, ALaterGroupOnlyReplacesTheChoiceWithANearerOne) {
  auto* near = Make("Near", {0, 0, 10}, glm::vec3(0.5f));
  auto* far = Make("Far", {0, 0, -30}, glm::vec3(0.5f));
  auto* nearer = Make("Nearer", {5, 0, 0}, glm::vec3(0.5f));
  pilot_sight::NearestInSight sight;
  sight.Begin(glm::vec3(0.f));
  sight.Consider(near, near->transform()->position(), 10.f, 70.f);
  ASSERT_EQ(sight.Best(), near);
  sight.Consider(far, far->transform()->position(), 30.f, 70.f);
  EXPECT_EQ(sight.Best(), near);
  sight.Consider(nearer, nearer->transform()->position(), 5.f, 70.f);
  EXPECT_EQ(sight.Best(), nearer);
  // A new look forgets the last.
  sight.Begin(glm::vec3(0.f));
  EXPECT_EQ(sight.Best(), nullptr);
}

// The hand keeps its look-ups between checks: each change that could alter one is seen at
// the next check.
TEST_F(PilotSight, ShownForSeesRenamesActivationAndDestruction) {
  ButtonPresser hand;
  EXPECT_FALSE(hand.ShownFor("Panel", 0.f));
  auto* panel = engine::GameObject::Create("Other");
  EXPECT_FALSE(hand.ShownFor("Panel", 0.f));
  panel->SetName("Panel");
  EXPECT_TRUE(hand.ShownFor("Panel", 0.f));
  EXPECT_FALSE(hand.ShownFor("Other", 0.f));
  panel->SetActive(false);
  EXPECT_FALSE(hand.ShownFor("Panel", 0.f));
  panel->SetActive(true);
  EXPECT_TRUE(hand.ShownFor("Panel", 0.f));
  engine::DestroyImmediate(panel);
  EXPECT_FALSE(hand.ShownFor("Panel", 0.f));
  engine::GameObject::Create("Panel");
  EXPECT_TRUE(hand.ShownFor("Panel", 0.f));
}

}  // namespace
