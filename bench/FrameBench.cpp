/*
 * Times Runtime::Frame at a fixed 0.02 s step over three synthetic scenes: scripted objects with
 * waiting coroutines, walkers that query the world, and balls at rest in contact. Each benchmark
 * resets the runtime, registers its own "bench" scene, loads it and runs some untimed frames
 * before the timed loop. CountAllocations then runs 100 further frames, so counting heap use adds
 * nothing to the measured time. The runtime is shared by the whole process, which is why a Reset
 * stands at both ends of each benchmark.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/presentation/Camera.h"

namespace {

class Spinner : public engine::Component {
 public:
  float angle = 0.f;
  void Update() override { angle += engine::Time::deltaTime; }
};

class Mover : public engine::Component {
 public:
  void Update() override {
    // Writes the transform every frame, so whatever the engine does for a moved object is part of
    // the timing.
    transform()->SetLocalPosition(transform()->localPosition() + glm::vec3(0.f, 0.f, 0.01f));
  }
};

// At 0.02 s a frame one wait spans about 50,000 frames, so this measures the cost of holding a
// suspended coroutine far more than that of resuming one.
class Waiter : public engine::Component {
 public:
  void Start() override { StartCoroutine(Wait()); }
  engine::Coroutine Wait() {
    for (;;) co_await engine::WaitForSeconds{1000.f};
  }
};

// Runs `frames` frames and reports the heap allocations they made, per frame.
void CountAllocations(benchmark::State& state, int frames) {
  // Only the difference between two readings is used, so allocations made while building the scene
  // do not count. For example, 250 allocations over 100 frames report 2.5.
  std::uint64_t before = bench::AllocationCount();
  for (int i = 0; i < frames; ++i) engine::Runtime::Get().Frame(0.02f);
  state.counters["allocs/frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}

// One frame over 1,000 objects with 3 components each and 1,000 waiting coroutines.
void BM_FrameThousandObjects(benchmark::State& state) {
  engine::Runtime::Reset();
  engine::SceneManager::ClearBuildList();
  engine::SceneManager::RegisterScene("bench", [](engine::Scene&) {
    for (int i = 0; i < 1000; ++i) {
      auto* g = engine::GameObject::Create("o" + std::to_string(i));
      g->AddComponent<Spinner>();
      g->AddComponent<Mover>();
      g->AddComponent<Waiter>();
    }
  });
  engine::SceneManager::LoadScene("bench");
  // Two untimed frames keep one-time work, such as Start launching the coroutines, out of the loop
  // below.
  engine::Runtime::Get().Frame(0.02f);
  engine::Runtime::Get().Frame(0.02f);
  for (auto _ : state) engine::Runtime::Get().Frame(0.02f);
  CountAllocations(state, 100);
  // Has to be read before Reset, while the scene is still up; one wait per Waiter gives 1000.
  state.counters["coroutines"] = static_cast<double>(engine::Runtime::Get().coroutines().count());
  engine::Runtime::Reset();
}
BENCHMARK(BM_FrameThousandObjects);

// No scene here adds this component, so the search in Walker::Update has no match to stop at.
class Absent : public engine::Component {};

// What a soldier does each frame on the engine's side: walks (a kinematic body and a head on a
// child), looks for singletons and the main camera, casts a ray and waits in a sequence.
class Walker : public engine::Component {
 public:
  float phase = 0.f;
  int seen = 0;
  void Start() override { StartCoroutine(Breathe()); }
  void Update() override {
    phase += engine::Time::deltaTime;
    glm::vec3 p = transform()->position();
    // Swings z between -5 and 5 while x stays put. The ray below starts from p, read before this
    // move, so it trails the body by one frame.
    transform()->SetPosition({p.x, 0.f, std::sin(phase) * 5.f});
    if (engine::Camera::main()) ++seen;
    if (engine::FindObjectOfType<Absent>()) ++seen;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(p + glm::vec3(0.f, 1.5f, 0.f), {0.f, 0.f, 1.f}, hit, 50.f)) ++seen;
  }
  // A round lasts about six frames of 0.02 s, so unlike Waiter these coroutines resume regularly
  // inside the timed loop.
  engine::Coroutine Breathe() {
    for (;;) {
      co_await engine::WaitForSeconds{0.1f};
      co_await engine::NextFrame{};
    }
  }
};

// A fight-sized scene: 16 walking soldiers among 100 static boxes, a main camera.
void BM_FrameSixteenWalkers(benchmark::State& state) {
  engine::Runtime::Reset();
  engine::SceneManager::ClearBuildList();
  engine::SceneManager::RegisterScene("bench", [](engine::Scene&) {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    for (int i = 0; i < 100; ++i) {
      auto* g = engine::GameObject::Create("box");
      // A 10 x 10 grid, 8 apart and centred on the origin: box 37 is column 7, row 3, at x = 20, z
      // = -12. The boxes reach from y = 0 to 2, so the walkers' rays at height 1.5 can hit them.
      g->transform()->SetPosition(
          {static_cast<float>(i % 10) * 8.f - 36.f, 1.f, static_cast<float>(i / 10) * 8.f - 36.f});
      g->AddComponent<engine::BoxCollider>()->SetSize({2.f, 2.f, 1.f});
    }
    for (int i = 0; i < 16; ++i) {
      auto* g = engine::GameObject::Create("soldier" + std::to_string(i));
      g->transform()->SetPosition({static_cast<float>(i) * 4.f - 30.f, 0.f, 0.f});
      // Kinematic, so gravity and contacts do not fight the positions that Walker sets.
      g->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
      g->AddComponent<engine::CapsuleCollider>()->SetCenter({0.f, 1.f, 0.f});
      auto* head = engine::GameObject::Create("head", g->transform());
      head->transform()->SetLocalPosition({0.f, 1.7f, 0.f});
      head->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
      // Starting phases one radian apart keep the walkers out of step: walker 0 begins at z = 0,
      // walker 1 near 4.2.
      g->AddComponent<Walker>()->phase = static_cast<float>(i);
    }
  });
  engine::SceneManager::LoadScene("bench");
  // Ten frames are 0.2 s, long enough for the first 0.1 s wait in Breathe to run out before timing
  // starts.
  for (int i = 0; i < 10; ++i) engine::Runtime::Get().Frame(0.02f);
  for (auto _ : state) engine::Runtime::Get().Frame(0.02f);
  CountAllocations(state, 100);
  engine::Runtime::Reset();
}
BENCHMARK(BM_FrameSixteenWalkers)->Unit(benchmark::kMicrosecond);

class Toucher : public engine::Component {
 public:
  int stays = 0;
  void OnCollisionStay(const engine::Collision& c) override { stays += c.contactCount(); }
  void OnTriggerStay(engine::Collider*) override { ++stays; }
};

// Contact tracking in steady state: 16 balls resting on a floor, each hearing its collision
// every step, and each inside a trigger zone.
void BM_FrameSixteenRestingBodies(benchmark::State& state) {
  engine::Runtime::Reset();
  engine::SceneManager::ClearBuildList();
  engine::SceneManager::RegisterScene("bench", [](engine::Scene&) {
    auto* floor = engine::GameObject::Create("floor");
    // Half the floor's thickness below zero puts its top at y = 0, so balls of radius 0.5 placed
    // at y = 0.5 start in contact instead of falling.
    floor->transform()->SetPosition({0.f, -0.5f, 0.f});
    floor->AddComponent<engine::BoxCollider>()->SetSize({100.f, 1.f, 100.f});
    auto* zone = engine::GameObject::Create("zone");
    auto* trigger = zone->AddComponent<engine::BoxCollider>();
    trigger->SetSize({100.f, 4.f, 100.f});
    trigger->SetIsTrigger(true);
    for (int i = 0; i < 16; ++i) {
      auto* g = engine::GameObject::Create("ball" + std::to_string(i));
      // Centres 3 apart leave a gap of 2 between neighbours, so the balls touch the floor and not
      // each other.
      g->transform()->SetPosition({static_cast<float>(i) * 3.f - 24.f, 0.5f, 0.f});
      g->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
      g->AddComponent<engine::Rigidbody>();
      g->AddComponent<Toucher>();
    }
  });
  engine::SceneManager::LoadScene("bench");
  // One simulated second for the contacts to settle, so the timed frames see them continuing, not
  // beginning.
  for (int i = 0; i < 50; ++i) engine::Runtime::Get().Frame(0.02f);
  for (auto _ : state) engine::Runtime::Get().Frame(0.02f);
  CountAllocations(state, 100);
  engine::Runtime::Reset();
}
BENCHMARK(BM_FrameSixteenRestingBodies)->Unit(benchmark::kMicrosecond);

}  // namespace
