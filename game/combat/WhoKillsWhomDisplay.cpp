/*
 * Records kills and shows them on a recycled set of panels. ShowStats appends to Lines, then takes
 * the front panel, moves it to the back of the queue and fills it.
 */
#include "combat/WhoKillsWhomDisplay.h"

#include <algorithm>

#include "combat/WhoKillsWhomManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<WhoKillsWhomDisplay> WhoKillsWhomDisplay::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { WhoKillsWhomDisplay::Instance = nullptr; });
}  // namespace

WhoKillsWhomDisplay* WhoKillsWhomDisplay::GetInstance() {
  return engine::CachedInstance(Instance);
}

void WhoKillsWhomDisplay::Awake() {
  // Room for a long match's kills, so a kill in play does not grow the record.
  Lines.reserve(256);
}

void WhoKillsWhomDisplay::ShowStats(const std::string& killer, const std::string& DeadMan,
                                    bool isOpponentDead, std::string_view gun) {
  // Recorded before the panel checks, so a feed without panels still keeps its lines.
  Lines.push_back({killer, DeadMan, isOpponentDead, std::string(gun)});
  if (Panels.empty()) return;
  engine::Ref<WhoKillsWhomManager> panel = Panels.front();
  // With panels A, B, C the first kill uses A and leaves B, C, A; the fourth reuses A. An empty
  // entry is rotated too, so it costs one display and does not block the queue.
  std::rotate(Panels.begin(), Panels.begin() + 1, Panels.end());
  if (!panel) return;
  panel->gameObject()->SetActive(true);
  // Sibling order follows the queue, putting the newest line last.
  panel->transform()->SetAsLastSibling();
  panel->DisplayKillsStats(killer, DeadMan, isOpponentDead);
}
