/*
 * Shows the time left until the respawn. PlayerDead starts a coroutine that opens the text's
 * parent panel, rewrites the text each frame and closes the panel at zero.
 */
#include "combat/RespawnTimeShower.h"

#include <algorithm>

#include "core/ExtentionMethods.h"
#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"

engine::Ref<RespawnTimeShower> RespawnTimeShower::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { RespawnTimeShower::Instance = nullptr; });

// Null without a text or a parent; the countdown then runs with no panel to switch.
engine::GameObject* Panel(const engine::Ref<engine::Text>& text) {
  if (!text) return nullptr;
  engine::Transform* parent = text->transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}
}  // namespace

RespawnTimeShower* RespawnTimeShower::GetInstance() {
  return engine::CachedInstance(Instance);
}

std::string RespawnTimeShower::Countdown(float timeLeft) {
  return " : " + ExtentionMethods::AdjustDecimalCount(timeLeft, 1);
}

void RespawnTimeShower::PlayerDead(float totalTime) {
  StartCoroutine(CountDown(totalTime));
}

engine::Coroutine RespawnTimeShower::CountDown(float totalTime) {
  // Tested once, before the panel opens; a match that ends later does not stop the count.
  if (auto* match = GameManager::GetInstance(); match && match->IsGameFinished) co_return;
  if (auto* panel = Panel(RespawnText)) panel->SetActive(true);
  float left = totalTime;
  while (left > 0.f) {
    left -= engine::Time::deltaTime;
    // The last step can overshoot: 0.01 s left minus a 0.02 s frame is negative, so it is shown as
    // zero.
    if (RespawnText) RespawnText->text = Countdown(std::max(left, 0.f));
    co_await engine::NextFrame{};
  }
  if (auto* panel = Panel(RespawnText)) panel->SetActive(false);
}
