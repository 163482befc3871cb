#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace {

// A map-sized field of 300 static boxes (walls, crates, pillars) on a 20 x 15 grid.
void BuildMap() {
  engine::Runtime::Reset();
  for (int i = 0; i < 300; ++i) {
    auto* g = engine::GameObject::Create("box");
    float x = static_cast<float>(i % 20) * 6.f - 57.f;
    float z = static_cast<float>(i / 20) * 6.f - 42.f;
    g->transform()->SetPosition({x, 1.f + static_cast<float>(i % 3), z});
    g->transform()->SetEulerAngles({0.f, static_cast<float>(i * 37 % 90), 0.f});
    g->SetLayer(i % 7 == 0 ? 2 : 0);
    g->AddComponent<engine::BoxCollider>()->SetSize({2.f, 2.f + static_cast<float>(i % 4), 1.f});
  }
}

void BM_RaycastAgainst300Boxes(benchmark::State& state) {
  BuildMap();
  engine::RaycastHit hit;
  int i = 0, hits = 0;
  for (auto _ : state) {
    float a = static_cast<float>(i++ % 360) * 0.0174533f;
    glm::vec3 origin(std::cos(a) * 3.f, 1.5f, std::sin(a) * 3.f);
    glm::vec3 dir(std::cos(a * 7.f), 0.05f, std::sin(a * 7.f));
    hits += engine::Physics::Raycast(origin, dir, hit, 200.f) ? 1 : 0;
    benchmark::DoNotOptimize(hit.distance);
  }
  state.counters["rays/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
  engine::Runtime::Reset();
}
BENCHMARK(BM_RaycastAgainst300Boxes);

}  // namespace
