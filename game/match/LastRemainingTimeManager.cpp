/*
 * Copies the match clock's current second into the Text on the same object each time it is called;
 * without a Text or a clock the figure stays as it was.
 */
#include "match/LastRemainingTimeManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "match/Timer.h"

const engine::MethodTable* LastRemainingTimeManager::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("UpdateTimeText", &LastRemainingTimeManager::UpdateTimeText);
  return &table;
}

void LastRemainingTimeManager::UpdateTimeText() {
  auto* text = GetComponent<engine::Text>();
  auto* clock = Timer::GetInstance();
  if (text && clock) text->text = std::to_string(clock->GetCurrentSecond());
}
