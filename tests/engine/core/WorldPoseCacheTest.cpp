#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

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

namespace {
// The world values worked out from scratch, up the whole chain, with the engine's expressions:
// a kept value must equal these to the bit, or the game's seeded runs would drift.
glm::mat4 MatrixFromScratch(const Transform* t) {
  glm::mat4 local = glm::translate(glm::mat4(1.f), t->localPosition()) *
                    glm::mat4_cast(t->localRotation()) *
                    glm::scale(glm::mat4(1.f), t->localScale());
  return t->parent() ? MatrixFromScratch(t->parent()) * local : local;
}
glm::vec3 PositionFromScratch(const Transform* t) {
  return t->parent()
             ? glm::vec3(MatrixFromScratch(t->parent()) * glm::vec4(t->localPosition(), 1.f))
             : t->localPosition();
}
glm::quat RotationFromScratch(const Transform* t) {
  return t->parent() ? glm::normalize(RotationFromScratch(t->parent()) * t->localRotation())
                     : t->localRotation();
}
glm::vec3 ScaleFromScratch(const Transform* t) {
  return t->parent() ? ScaleFromScratch(t->parent()) * t->localScale() : t->localScale();
}
std::uint64_t ChainStampFromScratch(const Transform* t) {
  std::uint64_t newest = 0;
  for (; t; t = t->parent()) newest = std::max(newest, t->changeStamp());
  return newest;
}

// Exact, not near: the same bits as a walk up the chain (a zero's sign included).
template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
void ExpectFromScratch(const Transform* t) {
  SCOPED_TRACE(t->gameObject()->name());
  EXPECT_TRUE(SameBits(t->localToWorldMatrix(), MatrixFromScratch(t)));
  EXPECT_TRUE(SameBits(t->worldToLocalMatrix(), glm::inverse(MatrixFromScratch(t))));
  EXPECT_TRUE(SameBits(t->position(), PositionFromScratch(t)));
  EXPECT_TRUE(SameBits(t->rotation(), RotationFromScratch(t)));
  EXPECT_TRUE(SameBits(t->lossyScale(), ScaleFromScratch(t)));
  EXPECT_EQ(t->chainChangeStamp(), ChainStampFromScratch(t));
}
}  // namespace

// A seeded run of every kind of change a frame makes (local and world poses, scale, turns, new
// parents kept in place or not, new objects), on a tree of a few levels, with reads of a random
// few between them so that some kept values are stale when the next change lands: every read
// must give what a walk up the chain gives.
TEST_F(WorldPoseCache, EveryReadMatchesAWalkUpTheChain) {
  std::mt19937 rng(11);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  auto value = [&](float lo, float hi) {
    return lo + (hi - lo) * static_cast<float>(rng() % 10000) / 10000.f;
  };
  auto vec = [&](float lo, float hi) {
    return glm::vec3(value(lo, hi), value(lo, hi), value(lo, hi));
  };
  std::vector<Transform*> all;
  for (int i = 0; i < 12; ++i) {
    Transform* parent = i < 2 ? nullptr : all[static_cast<std::size_t>(pick(i))];
    all.push_back(GameObject::Create("t" + std::to_string(i), parent)->transform());
  }
  for (int step = 0; step < 3000; ++step) {
    Transform* t = all[static_cast<std::size_t>(pick(static_cast<int>(all.size())))];
    switch (pick(11)) {
      case 0:
        t->SetLocalPosition(vec(-3.f, 3.f));
        break;
      case 1:
        t->SetPosition(vec(-5.f, 5.f));
        break;
      case 2:
        t->SetLocalRotation(Quaternion::Euler(vec(0.f, 360.f)));
        break;
      case 3:
        t->SetRotation(Quaternion::Euler(vec(0.f, 360.f)));
        break;
      case 4:
        t->SetLocalScale(vec(0.8f, 1.25f));
        break;
      case 5:
        t->Rotate(vec(-30.f, 30.f), pick(2) ? Space::Self : Space::World);
        break;
      case 6:
        t->Translate(vec(-1.f, 1.f), pick(2) ? Space::Self : Space::World);
        break;
      case 7:
        t->LookAt(vec(-9.f, 9.f));
        break;
      case 8: {
        // Any other transform (or none) that is not below it.
        Transform* p =
            pick(4) ? all[static_cast<std::size_t>(pick(static_cast<int>(all.size())))] : nullptr;
        if (!p || !p->IsChildOf(t)) t->SetParent(p, pick(2) == 0);
        break;
      }
      case 9:
        if (all.size() < 40)
          all.push_back(GameObject::Create("n" + std::to_string(step), t)->transform());
        break;
      default:
        t->SetLocalEulerAngles(vec(0.f, 360.f));
        break;
    }
    for (int r = pick(4); r > 0; --r) {
      const Transform* read = all[static_cast<std::size_t>(pick(static_cast<int>(all.size())))];
      switch (pick(6)) {
        case 0:
          (void)read->position();
          break;
        case 1:
          (void)read->rotation();
          break;
        case 2:
          (void)read->lossyScale();
          break;
        case 3:
          (void)read->chainChangeStamp();
          break;
        case 4:
          (void)read->InverseTransformPoint(glm::vec3(1.f));
          break;
        default:
          (void)read->TransformPoint(glm::vec3(1.f));
          break;
      }
    }
    if (step % 50 == 0)
      for (const Transform* each : all) ExpectFromScratch(each);
    if (HasFailure()) return;
  }
  for (const Transform* each : all) ExpectFromScratch(each);
}

// Each world value alone, read on a grandchild and nothing else, must still see a change at the
// root: a value is made from its parent's, and a read of one kind must leave the chain above it
// marked so that the change reaches the kept value below.
TEST_F(WorldPoseCache, AValueReadAloneFollowsAChangeAtTheRoot) {
  enum Read { Position, Rotation, Scale, Matrix, Inverse, Stamp };
  for (Read read : {Position, Rotation, Scale, Matrix, Inverse, Stamp}) {
    SCOPED_TRACE(static_cast<int>(read));
    Transform* root = GameObject::Create("root")->transform();
    Transform* mid = GameObject::Create("mid", root)->transform();
    Transform* leaf = GameObject::Create("leaf", mid)->transform();
    leaf->SetLocalPosition({1.f, 0.f, 0.f});
    auto once = [&] {
      switch (read) {
        case Position:
          (void)leaf->position();
          break;
        case Rotation:
          (void)leaf->rotation();
          break;
        case Scale:
          (void)leaf->lossyScale();
          break;
        case Matrix:
          (void)leaf->localToWorldMatrix();
          break;
        case Inverse:
          (void)leaf->worldToLocalMatrix();
          break;
        case Stamp:
          (void)leaf->chainChangeStamp();
          break;
      }
    };
    once();
    root->SetPositionAndRotation({0.f, 4.f, 0.f}, Quaternion::Euler(0.f, 90.f, 0.f));
    root->SetLocalScale({3.f, 3.f, 3.f});
    once();
    ExpectFromScratch(leaf);
    ExpectNear(leaf->position(), {0.f, 4.f, -3.f});
    ExpectNear(leaf->lossyScale(), {3.f, 3.f, 3.f});
  }
}

// A new parent that was never read, kept in place or not; the old parent's moves no longer
// reach the child, the new one's do.
TEST_F(WorldPoseCache, ANewParentTakesOverTheChildsPose) {
  for (bool stays : {true, false}) {
    SCOPED_TRACE(stays ? "world position stays" : "local pose kept");
    Transform* oldParent = GameObject::Create("old")->transform();
    oldParent->SetPosition({5.f, 0.f, 0.f});
    Transform* child = GameObject::Create("child", oldParent)->transform();
    child->SetLocalPosition({0.f, 0.f, 1.f});
    ExpectNear(child->position(), {5.f, 0.f, 1.f});
    Transform* newParent = GameObject::Create("new")->transform();
    newParent->SetLocalPosition({0.f, 2.f, 0.f});
    newParent->SetLocalScale({2.f, 2.f, 2.f});
    child->SetParent(newParent, stays);
    ExpectNear(child->position(), stays ? glm::vec3(5.f, 0.f, 1.f) : glm::vec3(0.f, 2.f, 2.f));
    ExpectNear(child->lossyScale(), stays ? glm::vec3(1.f) : glm::vec3(2.f));
    oldParent->SetPosition({-5.f, 0.f, 0.f});
    ExpectNear(child->position(), stays ? glm::vec3(5.f, 0.f, 1.f) : glm::vec3(0.f, 2.f, 2.f));
    newParent->SetLocalPosition({0.f, 7.f, 0.f});
    ExpectNear(child->position(), stays ? glm::vec3(5.f, 5.f, 1.f) : glm::vec3(0.f, 7.f, 2.f));
    child->SetParent(nullptr, false);
    ExpectFromScratch(child);
    ExpectNear(child->position(), child->localPosition());
  }
}

namespace {
// In its Update: makes a child under a parent whose world values are kept, moves the parent,
// and destroys an object at once while holding its child (which lives to the end of the pass).
class MidFrame : public Component {
 public:
  Ref<GameObject> parent;
  Ref<GameObject> doomed;
  glm::vec3 bornAt{0.f}, afterMove{0.f}, doomedChildAt{0.f};
  void Update() override {
    Transform* p = parent->transform();
    (void)p->position();
    Transform* born = GameObject::Create("born", p)->transform();
    born->SetLocalPosition({0.f, 0.f, 1.f});
    bornAt = born->position();
    p->Translate({0.f, 1.f, 0.f}, Space::World);
    afterMove = born->position();
    Transform* doomedChild = doomed->transform()->GetChild(0);
    (void)doomedChild->position();
    DestroyImmediate(doomed.get());
    doomedChildAt = doomedChild->position();
    SetEnabled(false);
  }
};
}  // namespace

// Objects made inside a frame under a parent already read follow it; an object destroyed at
// once leaves its parent, and what is below it reads its pose without that parent from then on.
TEST_F(WorldPoseCache, ObjectsMadeOrDestroyedInsideAFrame) {
  MidFrame* mid = nullptr;
  LoadScene("mid", [&](Scene&) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({3.f, 0.f, 0.f});
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetPosition({0.f, 10.f, 0.f});
    GameObject* doomed = GameObject::Create("doomed", holder->transform());
    doomed->transform()->SetLocalPosition({1.f, 0.f, 0.f});
    GameObject::Create("below", doomed->transform())
        ->transform()
        ->SetLocalPosition({0.f, 0.f, 2.f});
    mid = GameObject::Create("mid")->AddComponent<MidFrame>();
    mid->parent = parent;
    mid->doomed = doomed;
  });
  RunFrames(2);
  ExpectNear(mid->bornAt, {3.f, 0.f, 1.f});
  ExpectNear(mid->afterMove, {3.f, 1.f, 1.f});
  ExpectNear(mid->doomedChildAt, {1.f, 0.f, 2.f});
  EXPECT_FALSE(mid->doomed);
}
