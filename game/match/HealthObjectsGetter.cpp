/*
 * Collects the child kits, then in campaign mode hides the leading ones beyond the level's quota,
 * and the rest too on two mission types. It reads the type that LevelDesigner::Start sets, so that
 * must run first.
 */
#include "match/HealthObjectsGetter.h"

#include <algorithm>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"

engine::Ref<HealthObjectsGetter> HealthObjectsGetter::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { HealthObjectsGetter::Instance = nullptr; });
}  // namespace

HealthObjectsGetter* HealthObjectsGetter::GetInstance() {
  return engine::CachedInstance(Instance);
}

int HealthObjectsGetter::KitsKept(int level, int boxes) {
  int kept = boxes;
  // Highest threshold first, since a level above 40 also passes the lower tests.
  if (level > 40)
    kept = 1;
  else if (level > 25)
    kept = 2;
  else if (level > 10)
    kept = 3;
  // Keeps the hidden count from going negative: 2 boxes on level 12 give 2, not 3.
  return std::min(kept, boxes);
}

void HealthObjectsGetter::Start() {
  Instance = this;
  HealthBoxes.clear();
  engine::Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i) HealthBoxes.emplace_back(t->GetChild(i)->gameObject());
  if (GameModeManager::GameMode != Constants::GameModeCampaign) return;

  const int boxes = static_cast<int>(HealthBoxes.size());
  const int hidden = boxes - KitsKept(LevelDesigner::CurrentLevelNumberValue, boxes);
  // With 5 boxes on level 30, 2 are kept and indices 0 to 2 go dark.
  for (int i = 0; i < hidden; ++i)
    if (HealthBoxes[static_cast<std::size_t>(i)])
      HealthBoxes[static_cast<std::size_t>(i)]->SetActive(false);
  const std::string& type = LevelDesigner::CurrentLevelType;
  if (type == LevelDesigner::FireMode || type == LevelDesigner::SafeGuardMode)
    for (auto& box : HealthBoxes)
      if (box) box->SetActive(false);
}
