#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

class Spinner : public engine::Component {
 public:
  float angle = 0.f;
  void Update() override { angle += engine::Time::deltaTime; }
};

class Mover : public engine::Component {
 public:
  void Update() override {
    transform()->SetLocalPosition(transform()->localPosition() + glm::vec3(0.f, 0.f, 0.01f));
  }
};

class Waiter : public engine::Component {
 public:
  void Start() override { StartCoroutine(Wait()); }
  engine::Coroutine Wait() {
    for (;;) co_await engine::WaitForSeconds{1000.f};
  }
};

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
  engine::Runtime::Get().Frame(0.02f);
  engine::Runtime::Get().Frame(0.02f);
  for (auto _ : state) engine::Runtime::Get().Frame(0.02f);
  state.counters["coroutines"] = static_cast<double>(engine::Runtime::Get().coroutines().count());
  engine::Runtime::Reset();
}
BENCHMARK(BM_FrameThousandObjects);

}  // namespace
