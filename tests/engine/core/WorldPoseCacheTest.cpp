#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
class WorldPoseCache : public testing_support::EngineFixture {};
}  // namespace

// World poses are kept between reads; a change anywhere up the chain, or a new parent, must show
// in the next read of a grandchild, and a read must never hand back a pose from before it.
TEST_F(WorldPoseCache, GrandchildFollowsEveryChangeUpTheChain) {
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", root->transform());
  GameObject* leaf = GameObject::Create("leaf", mid->transform());
  mid->transform()->SetLocalPosition({0.f, 0.f, 1.f});
  leaf->transform()->SetLocalPosition({1.f, 0.f, 0.f});
  Transform* t = leaf->transform();
  ExpectNear(t->position(), {1.f, 0.f, 1.f});

  root->transform()->SetPosition({0.f, 5.f, 0.f});
  ExpectNear(t->position(), {1.f, 5.f, 1.f});
  root->transform()->SetRotation(Quaternion::Euler(0.f, 90.f, 0.f));
  // Yaw right: local forward becomes world right, local right becomes world back.
  ExpectNear(t->position(), {1.f, 5.f, -1.f});
  ExpectNear(t->forward(), Vector3::right);
  mid->transform()->SetLocalScale({2.f, 2.f, 2.f});
  ExpectNear(t->position(), {1.f, 5.f, -2.f});

  GameObject* other = GameObject::Create("other");
  other->transform()->SetPosition({10.f, 0.f, 0.f});
  mid->transform()->SetParent(other->transform(), false);
  ExpectNear(t->position(), {12.f, 0.f, 1.f});
  ExpectNear(t->forward(), Vector3::forward);
}
