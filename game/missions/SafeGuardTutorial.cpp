#include "missions/SafeGuardTutorial.h"

#include "combat/PointerImageManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/Camera.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"

engine::Ref<SafeGuardTutorial> SafeGuardTutorial::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { SafeGuardTutorial::Instance = nullptr; });

// Everything but the ignore-raycast, player and snap layers: a bot's own body and head.
constexpr std::uint32_t kBotMask = ~((1u << Constants::IgnoreRaycastLayer) |
                                     (1u << Constants::PlayerLayer) | (1u << Constants::SnapLayer));
}  // namespace

SafeGuardTutorial* SafeGuardTutorial::GetInstance() {
  return engine::CachedInstance(Instance);
}

void SafeGuardTutorial::Start() {
  Instance = this;
  const auto* record = LevelDesigner::CurrentLevelDetails.get();
  _firstSoldiersShootGuide = record && record->IsFirstLevelOfThisType &&
                             LevelDesigner::CurrentLevelType == LevelDesigner::SafeGuardMode;
  if (_firstSoldiersShootGuide) StartCoroutine(FindMainCamera());
}

engine::Coroutine SafeGuardTutorial::FindMainCamera() {
  while (!engine::Camera::main()) co_await engine::NextFrame{};
  MainCamera = engine::Camera::main()->gameObject();
}

void SafeGuardTutorial::Update() {
  if (!_firstSoldiersShootGuide || _isShownShootGuide || !MainCamera) return;
  engine::Transform* view = MainCamera->transform();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(view->position(), view->forward(), hit, engine::Physics::kInfinity,
                                kBotMask))
    return;
  if (hit.tag() != Constants::OpponentsHead && hit.tag() != Constants::OpponentsTag) return;
  _isShownShootGuide = true;
  if (ShootGuidePanel) ShootGuidePanel->SetActive(true);
  PointerImageManager::SetPointerImage(false);
  engine::Time::timeScale = 0.f;
}

void SafeGuardTutorial::ShootGuidePanelOkayPressed() {
  // Only the guide's own pause is lifted here.
  if (!_isShownShootGuide) return;
  engine::Time::timeScale = 1.f;
  if (ShootGuidePanel) ShootGuidePanel->SetActive(false);
  if (ShootButtomAnimator) ShootButtomAnimator->SetEnabled(true);
  PointerImageManager::SetPointerImage(true);
}

const engine::MethodTable* SafeGuardTutorial::Methods() const {
  static const engine::MethodTable table = engine::MethodTable().Add(
      "ShootGuidePanelOkayPressed", &SafeGuardTutorial::ShootGuidePanelOkayPressed);
  return &table;
}
