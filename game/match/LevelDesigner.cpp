#include "match/LevelDesigner.h"

#include "engine/core/ProcessStatics.h"

engine::Ref<LevelDetailsForCampaign> LevelDesigner::CurrentLevelDetails;
std::string LevelDesigner::CurrentLevelType;
int LevelDesigner::CurrentLevelNumberValue = 0;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  LevelDesigner::CurrentLevelDetails = nullptr;
  LevelDesigner::CurrentLevelType.clear();
  LevelDesigner::CurrentLevelNumberValue = 0;
});
}  // namespace
