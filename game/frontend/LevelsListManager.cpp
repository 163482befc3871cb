#include "frontend/LevelsListManager.h"

#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "match/LevelDetailsForCampaign.h"

engine::Ref<LevelsListManager> LevelsListManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { LevelsListManager::Instance = nullptr; });
}  // namespace

LevelsListManager* LevelsListManager::GetInstance() {
  return engine::CachedInstance(Instance);
}

void LevelsListManager::Awake() {
  if (Instance && Instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void LevelsListManager::Start() {
  Instance = this;
  Fill();
}

void LevelsListManager::Fill() {
  if (_filled) return;
  _filled = true;
  engine::Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i)
    if (auto* record = t->GetChild(i)->gameObject()->GetComponent<LevelDetailsForCampaign>())
      LevelsList.emplace_back(record);
}

LevelDetailsForCampaign* LevelsListManager::LevelAt(int number) const {
  if (number < 1 || number > static_cast<int>(LevelsList.size())) return nullptr;
  return LevelsList[static_cast<std::size_t>(number - 1)].get();
}
