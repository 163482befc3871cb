/*
 * Times two operations on the same 200-button menu: a press and release at one fixed point, and a
 * text dump of the UI. Each benchmark builds the menu before its timed loop and resets the runtime
 * after it, so neither starts with the other's objects.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDump.h"

namespace {

// A menu-sized UI: one canvas, 20 panels of 10 buttons with a label each.
void BuildMenu() {
  engine::Runtime::Reset();
  engine::SceneManager::ClearBuildList();
  engine::SceneManager::RegisterScene("ui", [](engine::Scene&) {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    for (int p = 0; p < 20; ++p) {
      auto* panel = engine::GameObject::Create("Panel", canvas->transform());
      panel->AddComponent<engine::RectTransform>()->SetSizeDelta({1920, 1080});
      for (int b = 0; b < 10; ++b) {
        auto* button = engine::GameObject::Create("Button", panel->transform());
        auto* rt = button->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta({150, 80});
        // Columns run from x -800 to 730 and rows from y -400 to 360. A row step of 40 under a
        // height of 80 makes the buttons of neighbouring panels overlap.
        rt->SetAnchoredPosition({-800.f + 170.f * b, -400.f + 40.f * p});
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
      }
    }
  });
  engine::SceneManager::LoadScene("ui");
  // Runs one frame here so that first-frame work, such as Start, stays out of the timed loop.
  engine::Runtime::Get().Frame(0.02f);
}

// One tap routed through the raycast: the cost of every press a player or the autopilot makes.
void BM_TapOnAMenuOf200Buttons(benchmark::State& state) {
  BuildMenu();
  for (auto _ : state) {
    engine::EventSystem::PointerDown(0, {300, 500});
    engine::EventSystem::PointerUp(0, {300, 500});
  }
  engine::Runtime::Reset();
}
BENCHMARK(BM_TapOnAMenuOf200Buttons);

void BM_DumpAMenuOf200Buttons(benchmark::State& state) {
  BuildMenu();
  for (auto _ : state) benchmark::DoNotOptimize(engine::UiDump::Text());
  engine::Runtime::Reset();
}
BENCHMARK(BM_DumpAMenuOf200Buttons);

}  // namespace
