/*
 * Turns the chosen campaign level number into the record and mission type that other match code
 * reads from the statics. Start looks the number up in the level table, falls back to
 * GetCreatedLevel, derives the type string, adapts the controls and then starts the scene.
 * SetCampaignObjectsTrue is a separate step that switches on the mission's object and does nothing
 * until a record is set.
 */
#include "match/LevelDesigner.h"

#include "core/Constants.h"
#include "core/GunUpgradeDetail.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "frontend/LevelsListManager.h"
#include "match/GameComponentsSceneManager.h"
#include "match/GameModeManager.h"

engine::Ref<LevelDesigner> LevelDesigner::Instance;
engine::Ref<LevelDetailsForCampaign> LevelDesigner::CurrentLevelDetails;
engine::Ref<GunUpgradeDetail> LevelDesigner::CurrentGunUpgradeDetail;
std::string LevelDesigner::CurrentLevelType;
int LevelDesigner::CurrentLevelNumberValue = 0;
engine::Ref<engine::GameObject> LevelDesigner::_createdLevelObject;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  LevelDesigner::Instance = nullptr;
  LevelDesigner::CurrentLevelDetails = nullptr;
  LevelDesigner::CurrentGunUpgradeDetail = nullptr;
  LevelDesigner::CurrentLevelType.clear();
  LevelDesigner::CurrentLevelNumberValue = 0;
});

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void LevelDesigner::Start() {
  Instance = this;
  if (GameModeManager::GameMode != Constants::GameModeCampaign) return;

  AllLevels.clear();
  if (auto* table = LevelsListManager::GetInstance()) AllLevels = table->LevelsList;
  const int n = CurrentLevelNumberValue;
  LevelDetailsForCampaign* record = nullptr;
  // Levels count from 1 and the table from 0, so level 1 is entry 0. A number outside the table,
  // or an empty entry, leaves record null and leads to the made-up one.
  if (n >= 1 && n <= static_cast<int>(AllLevels.size()))
    record = AllLevels[static_cast<std::size_t>(n - 1)].get();
  if (!record) {
    engine::Log::Warning("LevelDesigner: level " + std::to_string(n) +
                         " is not in the level table; a made-up record is played");
    record = GetCreatedLevel(n);
  }
  CurrentLevelDetails = record;

  using Mode = LevelDetailsForCampaign::LevelMode;
  switch (record->ModeForThisLevel) {
    case Mode::SniperMode:
      CurrentLevelType = SniperMode;
      break;
    case Mode::Hostess:
      CurrentLevelType = RescueHostessMode;
      break;
    case Mode::SafeGuard:
      CurrentLevelType = SafeGuardMode;
      break;
    case Mode::FireMode:
      CurrentLevelType = FireMode;
      break;
    default:
      break;
  }
  if (CurrentLevelType == SniperMode || CurrentLevelType == SafeGuardMode) {
    if (JoystickBGImage) JoystickBGImage->SetEnabled(false);
    if (JoypadImage) JoypadImage->SetEnabled(false);
    Show(AutoShootButton, false);
  }
  // Comes last, so the record, the type and the controls are settled before the game starts.
  if (SceneStarter) SceneStarter->StartCampaignModeGame();
}

void LevelDesigner::OnDestroy() {
  // Another designer may have taken over Instance by now; only the current holder may clear it.
  if (Instance.get() == this) Instance = nullptr;
}

void LevelDesigner::SetCampaignObjectsTrue() {
  if (!CurrentLevelDetails) return;
  using Mode = LevelDetailsForCampaign::LevelMode;
  switch (CurrentLevelDetails->ModeForThisLevel) {
    case Mode::SniperMode:
      Show(SniperObject, true);
      break;
    case Mode::Hostess:
      Show(RescueHostessObject, true);
      break;
    case Mode::SafeGuard:
      Show(SafeGuardObject, true);
      break;
    case Mode::FireMode:
      Show(ExplosionObject, true);
      break;
    default:
      break;
  }
}

LevelDetailsForCampaign* LevelDesigner::GetCreatedLevel(int levelNumber) {
  // Removes the previous made-up level first, so that repeated calls don't pile up objects that
  // survive scene loads.
  if (_createdLevelObject) engine::Destroy(_createdLevelObject.get());
  engine::GameObject* holder = engine::GameObject::Create("CreatedLevel");
  // The static CurrentLevelDetails points into this object, so it has to outlive the scene that
  // made it.
  engine::DontDestroyOnLoad(holder);
  _createdLevelObject = holder;
  auto* record = holder->AddComponent<LevelDetailsForCampaign>();
  // Zero, not the record's authored defaults: a made-up level has no enemies and no time.
  record->ThisLevelNumber = 0;
  record->WeatherForThisLevel = LevelDetailsForCampaign::Weather::Rainy;
  record->ModeForThisLevel = LevelDetailsForCampaign::LevelMode::SniperMode;
  record->GunForThisLevel = LevelDetailsForCampaign::Gun::Pistol;
  record->MapPartForIndustryMap = static_cast<LevelDetailsForCampaign::IndustrialMapPart>(0);
  using Map = LevelDetailsForCampaign::Map;
  // Divisibility by 3 is tested first, so 6 and 9 both give Dirt, 7 gives Winter and 8 Industrial.
  // Zero gives Dirt, and comparing the remainder with 0 puts a negative odd number such as -5 in
  // Winter too.
  if (levelNumber % 3 == 0)
    record->MapForThisLevel = Map::Dirt;
  else if (levelNumber % 2 != 0)
    record->MapForThisLevel = Map::Winter;
  else
    record->MapForThisLevel = Map::Industrial;
  return record;
}
