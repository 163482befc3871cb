/*
 * Measures closest-hit ray casts through engine::Physics and straight on Bullet, over the same
 * field of boxes and soldiers. MapBoxes, SoldierSpot and RayPattern are deterministic inputs
 * shared by both sides; BuildMap turns them into engine objects and RawWorld into Bullet ones.
 * RunRays and RunRawRays then move at most one object before each ray and report the ray rate and
 * the share that hit. A change to the placements or the pattern belongs in the shared helpers, or
 * the two sides stop being comparable.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

// A map-sized field of 300 static boxes (walls, crates, pillars) on a 20 x 15 grid, plus 16
// soldiers: a kinematic body with a capsule and a head box on a child.
struct MapBox {
  // The angles are in degrees and size holds full edge lengths; RawWorld halves it, because
  // Bullet's box shapes take half extents.
  glm::vec3 position;
  glm::vec3 euler;
  glm::vec3 size;
  int layer;
};

// Everything follows from the index, so each call gives the same field. Box 25 is column 5, row 1:
// x = -27, z = -36, centre height 2, yaw 925 % 90 = 25, height 3, layer 0.
std::vector<MapBox> MapBoxes() {
  std::vector<MapBox> out;
  for (int i = 0; i < 300; ++i) {
    float x = static_cast<float>(i % 20) * 6.f - 57.f;
    float z = static_cast<float>(i / 20) * 6.f - 42.f;
    out.push_back({{x, 1.f + static_cast<float>(i % 3), z},
                   {0.f, static_cast<float>(i * 37 % 90), 0.f},
                   {2.f, 2.f + static_cast<float>(i % 4), 1.f},
                   i % 7 == 0 ? 2 : 0});
  }
  return out;
}

// A 4 x 4 grid, 12 apart and centred on the origin: soldier 6 stands at x = 6, z = -6. In x each
// spot falls midway between two columns of boxes.
glm::vec3 SoldierSpot(int i) {
  return {static_cast<float>(i % 4) * 12.f - 18.f, 0.f, static_cast<float>(i / 4) * 12.f - 18.f};
}

// Holds the soldiers and one object with no collider (a camera rig, a HUD marker).
struct Scene {
  // These pointers do not own their objects and must not be used after the next Runtime::Reset.
  std::vector<engine::Transform*> soldiers;
  engine::Transform* unrelated = nullptr;
};

Scene BuildMap() {
  // Clears what an earlier benchmark left, since its colliders would otherwise join this field and
  // change the hits.
  engine::Runtime::Reset();
  Scene scene;
  for (const MapBox& b : MapBoxes()) {
    auto* g = engine::GameObject::Create("box");
    g->transform()->SetPosition(b.position);
    g->transform()->SetEulerAngles(b.euler);
    g->SetLayer(b.layer);
    g->AddComponent<engine::BoxCollider>()->SetSize(b.size);
  }
  for (int i = 0; i < 16; ++i) {
    auto* g = engine::GameObject::Create("soldier");
    g->transform()->SetPosition(SoldierSpot(i));
    auto* rb = g->AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(true);
    auto* body = g->AddComponent<engine::CapsuleCollider>();
    body->SetCenter({0.f, 1.f, 0.f});
    auto* head = engine::GameObject::Create("head", g->transform());
    head->transform()->SetLocalPosition({0.f, 1.7f, 0.f});
    head->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
    scene.soldiers.push_back(g->transform());
  }
  scene.unrelated = engine::GameObject::Create("camera rig")->transform();
  return scene;
}

// Origins step one degree at a time round a circle of radius 3, while the direction turns seven
// times as fast, so successive rays fan out. At i = 90 the origin is about (0, 1.5, 3) and the
// direction about (0, 0.05, -1), back across the centre. The sequence repeats after 360 rays.
struct RayPattern {
  int i = 0;
  void Next(glm::vec3& origin, glm::vec3& dir) {
    float a = static_cast<float>(i++ % 360) * 0.0174533f;
    origin = {std::cos(a) * 3.f, 1.5f, std::sin(a) * 3.f};
    dir = {std::cos(a * 7.f), 0.05f, std::sin(a * 7.f)};
  }
};

enum class Motion { Still, UnrelatedMoves, OneSoldierMoves };

void RunRays(benchmark::State& state, Motion motion) {
  Scene scene = BuildMap();
  engine::RaycastHit hit;
  RayPattern rays;
  int hits = 0;
  float step = 0.f;
  for (auto _ : state) {
    step += 0.01f;
    if (motion == Motion::UnrelatedMoves) {
      scene.unrelated->SetPosition({step, 2.f, 0.f});
    } else if (motion == Motion::OneSoldierMoves) {
      // Next has not advanced i yet, so the soldiers take turns: ray 0 moves soldier 0 and ray 17
      // moves soldier 1. The offset is taken from the fixed spot, not added up, so a soldier stays
      // within 1 of it however long the run.
      std::size_t who = static_cast<std::size_t>(rays.i) % scene.soldiers.size();
      scene.soldiers[who]->SetPosition(SoldierSpot(static_cast<int>(who)) +
                                       glm::vec3(std::sin(step), 0.f, 0.f));
    }
    glm::vec3 origin, dir;
    rays.Next(origin, dir);
    hits += engine::Physics::Raycast(origin, dir, hit, 200.f) ? 1 : 0;
    benchmark::DoNotOptimize(hit.distance);
  }
  // kIsRate divides the count by the measured time, giving rays per second.
  state.counters["rays/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
  engine::Runtime::Reset();
}

void BM_RaycastStillWorld(benchmark::State& state) {
  RunRays(state, Motion::Still);
}
BENCHMARK(BM_RaycastStillWorld);

// Something with no collider moved before each ray (a camera, a HUD marker).
void BM_RaycastAfterUnrelatedMove(benchmark::State& state) {
  RunRays(state, Motion::UnrelatedMoves);
}
BENCHMARK(BM_RaycastAfterUnrelatedMove);

// One soldier (a body and its head) moved before each ray, as in a fight.
void BM_RaycastAfterSoldierMove(benchmark::State& state) {
  RunRays(state, Motion::OneSoldierMoves);
}
BENCHMARK(BM_RaycastAfterSoldierMove);

// The same scene and rays straight on Bullet: the floor the engine's queries are measured
// against. A moving world costs Bullet one pose and one box update per moved object.
struct RawWorld {
  // Declaration order matters: the world takes pointers to the three members above it, so they
  // must be built first and destroyed last. The objects come after the shapes they point to, and
  // so go before them.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<btCollisionObject*> soldiers;

  // Takes ownership of the shape, since Bullet keeps only raw pointers. The returned pointer
  // survives later calls, because a growing vector moves the unique_ptr and not the object.
  btCollisionObject* Add(std::unique_ptr<btCollisionShape> shape, const btTransform& pose) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(shape.get());
    o->setWorldTransform(pose);
    // Shape and pose must be set by now, as Bullet computes the object's bounding box from them
    // when it is added.
    world.addCollisionObject(o.get());
    shapes.push_back(std::move(shape));
    objects.push_back(std::move(o));
    return objects.back().get();
  }
  RawWorld() {
    world.setForceUpdateAllAabbs(false);
    for (const MapBox& b : MapBoxes())
      Add(std::make_unique<btBoxShape>(engine::ToBt(b.size * 0.5f)),
          engine::ToBt(b.position, engine::Quaternion::Euler(b.euler)));
    for (int i = 0; i < 16; ++i) {
      glm::vec3 p = SoldierSpot(i);
      // Bullet's capsule height leaves out the round ends: 1 plus two radii of 0.5 makes 2, from
      // the ground to y = 2.
      soldiers.push_back(Add(std::make_unique<btCapsuleShape>(0.5f, 1.f),
                             engine::ToBt(p + glm::vec3(0.f, 1.f, 0.f), glm::quat(1, 0, 0, 0))));
      Add(std::make_unique<btBoxShape>(btVector3(0.15f, 0.15f, 0.15f)),
          engine::ToBt(p + glm::vec3(0.f, 1.7f, 0.f), glm::quat(1, 0, 0, 0)));
    }
  }
  ~RawWorld() {
    // The members are destroyed after this body, objects before world, so without the removal the
    // world would be left holding dangling pointers when its own turn comes.
    for (auto& o : objects) world.removeCollisionObject(o.get());
  }
};

void RunRawRays(benchmark::State& state, bool moving) {
  RawWorld raw;
  RayPattern rays;
  int hits = 0;
  float step = 0.f;
  for (auto _ : state) {
    step += 0.01f;
    if (moving) {
      std::size_t who = static_cast<std::size_t>(rays.i) % raw.soldiers.size();
      // The 1 in y is the capsule's centre height, as in the constructor; a Bullet pose places the
      // centre, not the feet.
      glm::vec3 p = SoldierSpot(static_cast<int>(who)) + glm::vec3(std::sin(step), 1.f, 0.f);
      raw.soldiers[who]->setWorldTransform(engine::ToBt(p, glm::quat(1, 0, 0, 0)));
      // Setting the pose does not touch the broadphase. Without this call rayTest would still look
      // for the soldier in its old bounding box.
      raw.world.updateSingleAabb(raw.soldiers[who]);
    }
    glm::vec3 origin, dir;
    rays.Next(origin, dir);
    // Bullet wants an end point, not a direction and a length. Normalizing first makes the reach
    // exactly 200, the limit RunRays passes; a hit fraction of 0.25 is then 50 away.
    btVector3 from = engine::ToBt(origin), to = engine::ToBt(origin + glm::normalize(dir) * 200.f);
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    raw.world.rayTest(from, to, cb);
    hits += cb.hasHit() ? 1 : 0;
    benchmark::DoNotOptimize(cb.m_closestHitFraction);
  }
  state.counters["rays/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void BM_RawBulletRayStillWorld(benchmark::State& state) {
  RunRawRays(state, false);
}
BENCHMARK(BM_RawBulletRayStillWorld);

void BM_RawBulletRayAfterSoldierMove(benchmark::State& state) {
  RunRawRays(state, true);
}
BENCHMARK(BM_RawBulletRayAfterSoldierMove);

}  // namespace
