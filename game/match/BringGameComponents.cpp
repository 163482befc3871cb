/*
 * Connects a freshly loaded map to the persistent game objects and then starts the chosen mode.
 * Start picks the branch by game mode, and both branches call BindMapObjects before switching
 * anything on, so the objects that wake up find this map's references in place. A mode other than
 * these two changes nothing.
 */
#include "match/BringGameComponents.h"

#include "combat/JoyStickTouchManager.h"
#include "combat/PlayerBoyController.h"
#include "combat/SourcesAndDestinationManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "match/FeaturesAccordingToLevel.h"
#include "match/GameComponentsDoNotDestroy.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/HealthObjectsGetter.h"
#include "match/LevelDesigner.h"
#include "match/MapObjectGettter.h"
#include "missions/SafeGuardLevel.h"

void BringGameComponents::BindMapObjects() {
  // Each field is copied just when this map sets it, so a map without a given mission leaves the
  // designer's value alone.
  if (auto* designer = LevelDesigner::Instance.get()) {
    if (RescueHostessObject) designer->RescueHostessObject = RescueHostessObject;
    if (SafeGuardObject) designer->SafeGuardObject = SafeGuardObject;
    if (ExplosionObject) designer->ExplosionObject = ExplosionObject;
    if (SniperObject) designer->SniperObject = SniperObject;
  }
  if (!RoutePoints.empty())
    if (auto* routes = SourcesAndDestinationManager::GetInstance()) routes->SADMap1 = RoutePoints;
  // The match set may still be hidden (a team match shows it after matchmaking), so its
  // managers are looked up under the root rather than among the active objects.
  auto* root = GameComponentsDoNotDestroy::GetInstance();
  // The designer and the routes above do not need the root; everything below does.
  if (!root) return;
  if (auto* match = root->GetComponentInChildren<GameManager>(true)) {
    if (DirectionalLight) match->DirectionalLight = DirectionalLight;
    // Places the user at this map's start, position and facing together, before the match set is
    // shown.
    if (UserStart && match->Player)
      match->Player->transform()->SetPositionAndRotation(UserStart->position(),
                                                         UserStart->rotation());
  }
  // The base-guarding level hides the jump and shows the small shoot button of the user's own
  // touch controls.
  if (SafeGuardObject)
    if (auto* base = SafeGuardObject->GetComponent<SafeGuardLevel>()) {
      // The level needs the buttons' game objects, while the controls hold components, hence the
      // step through gameObject(). A missing control leaves the level's field as it was.
      if (auto* user = root->GetComponentInChildren<PlayerBoyController>(true))
        if (user->JumpButton) base->JumpButton = user->JumpButton->gameObject();
      if (auto* touch = root->GetComponentInChildren<JoyStickTouchManager>(true))
        if (touch->SmallShootButtonRect)
          base->SmallShootButton = touch->SmallShootButtonRect->gameObject();
    }
  if (auto* features = root->GetComponentInChildren<FeaturesAccordingToLevel>(true)) {
    if (HealthObjects) features->HealthObjects = HealthObjects;
    if (DrumsToExplode) features->DrumsToExplode = DrumsToExplode;
  }
}

void BringGameComponents::Start() {
  auto* root = GameComponentsDoNotDestroy::GetInstance();
  if (GameModeManager::GameMode == Constants::GameMode4vs4) {
    BindMapObjects();
    // A team match opens matchmaking first and leaves the match set as it is.
    if (root)
      if (auto* matchmaking = root->Child(GameComponentsDoNotDestroy::kMatchmakingChild))
        matchmaking->SetActive(true);
    // The campaign's map objects and health kits found in the scene are switched off for a team
    // match.
    if (auto* marker = MapObjectGettter::GetInstance()) marker->gameObject()->SetActive(false);
    if (auto* kits = HealthObjectsGetter::GetInstance()) kits->gameObject()->SetActive(false);
  } else if (GameModeManager::GameMode == Constants::GameModeCampaign) {
    BindMapObjects();
    // Runs after the binding, since the designer has just been given this map's mission objects,
    // and before the match set becomes active.
    if (auto* designer = LevelDesigner::Instance.get()) designer->SetCampaignObjectsTrue();
    if (root)
      if (auto* matchSet = root->Child(GameComponentsDoNotDestroy::kMatchSetChild))
        matchSet->SetActive(true);
  }
}
