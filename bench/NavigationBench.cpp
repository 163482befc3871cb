#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"

namespace {

// A map-sized yard, 200 x 200 on two levels joined by a step, with 60 cover boxes and walls.
struct MapBoxes {
  std::vector<engine::NavBox> ground, obstacles;
  MapBoxes() {
    ground.push_back({{0.f, -0.5f, 0.f}, {200.f, 1.f, 200.f}});
    ground.push_back({{60.f, -0.3f, 60.f}, {40.f, 1.f, 40.f}});  // raised 0.2: a step
    for (int i = 0; i < 60; ++i) {
      float x = -90.f + static_cast<float>((i * 37) % 180);
      float z = -90.f + static_cast<float>((i * 53) % 180);
      glm::vec3 size = i % 3 == 0 ? glm::vec3(1.f, 3.f, 12.f) : glm::vec3(2.f, 1.5f, 2.f);
      obstacles.push_back(
          {{x, size.y * 0.5f, z}, size, engine::Quaternion::Euler(0.f, i * 15.f, 0.f)});
    }
  }
};

engine::NavMeshBuildSettings MapAgent() {
  engine::NavMeshBuildSettings s;
  s.agentTypeName = "Bench Map Agent";
  return s;
}

// A bake: every iteration moves one crate by a hair, so no earlier bake can be reused.
void BM_NavMeshBuildMap(benchmark::State& state) {
  engine::Runtime::Reset();
  MapBoxes boxes;
  int i = 0;
  for (auto _ : state) {
    boxes.obstacles[1].center.x += 1e-3f * static_cast<float>(++i % 97 + 1);
    benchmark::DoNotOptimize(engine::NavMesh::Build(MapAgent(), boxes.ground, boxes.obstacles));
  }
  engine::Runtime::Reset();
}
BENCHMARK(BM_NavMeshBuildMap)->Unit(benchmark::kMillisecond);

// The same map built again (a scene loaded again, another arena of the same geometry).
void BM_NavMeshBuildSameMapAgain(benchmark::State& state) {
  engine::Runtime::Reset();
  MapBoxes boxes;
  engine::NavMesh::Build(MapAgent(), boxes.ground, boxes.obstacles);
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::NavMesh::Build(MapAgent(), boxes.ground, boxes.obstacles));
  engine::Runtime::Reset();
}
BENCHMARK(BM_NavMeshBuildSameMapAgain)->Unit(benchmark::kMillisecond);

class Patrol : public engine::Component {
 public:
  glm::vec3 a{0.f}, b{0.f};
  bool towardB = true;
  void Update() override {
    auto* agent = GetComponent<engine::NavMeshAgent>();
    if (!agent->hasPath()) {
      towardB = !towardB;
      agent->SetDestination(towardB ? b : a);
    }
  }
};

// One frame of 8 agents walking across the map between route ends, re-planning as they arrive.
void BM_NavigationFrameEightAgents(benchmark::State& state) {
  engine::Runtime::Reset();
  engine::SceneManager::ClearBuildList();
  MapBoxes boxes;
  if (!engine::NavMesh::Build(MapAgent(), boxes.ground, boxes.obstacles)) {
    state.SkipWithError("mesh not built");
    return;
  }
  int type = engine::NavMesh::GetAgentTypeID("Bench Map Agent");
  engine::SceneManager::RegisterScene("bench", [type](engine::Scene&) {
    for (int i = 0; i < 8; ++i) {
      auto* g = engine::GameObject::Create("bot" + std::to_string(i));
      float lane = -84.f + static_cast<float>(i) * 24.f;
      g->transform()->SetPosition({-95.f, 0.f, lane});
      auto* agent = g->AddComponent<engine::NavMeshAgent>();
      agent->SetAgentTypeID(type);
      auto* patrol = g->AddComponent<Patrol>();
      patrol->a = {-95.f, 0.f, lane};
      patrol->b = {95.f, 0.f, -lane};
    }
  });
  engine::SceneManager::LoadScene("bench");
  engine::Runtime::Get().Frame(0.02f);
  engine::Runtime::Get().Frame(0.02f);
  for (auto _ : state) engine::Runtime::Get().Frame(0.02f);
  int walking = 0;
  for (auto* agent : engine::FindObjectsOfType<engine::NavMeshAgent>()) walking += agent->hasPath();
  state.counters["walking"] = walking;
  engine::Runtime::Reset();
}
BENCHMARK(BM_NavigationFrameEightAgents)->Unit(benchmark::kMicrosecond);

}  // namespace
