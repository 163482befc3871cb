#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "core/GunCatalogueData.h"
#include "scenes/PlayerRigData.h"
#include "support/EngineFixture.h"

class AmmoManager;
class FetchingAndUpdatingGamestoreMainMenu;
class GameManager;
class JoyStickTouchManager;
class JoystickController;
class MonsterController;
class PlayerBoyController;
class UIManagerGameplay;
class WeaponSwitch;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Ostrel {
class FPSController;
class Weapon;
}  // namespace Ostrel

namespace testing_support {

// A match on an 80 x 80 ground with the user's rig prefab at (0, 1, 0) standing on it, the gun
// catalogue from data with its templates, the touch-control canvas wired to the rig, and the
// match singletons. Team match on "winterMap" unless the statics are set before Build.
class UserRigArena : public EngineFixture {
 protected:
  void SetUp() override;
  // `tweak` edits the catalogue before it is handed to the match (null: as authored); with
  // `withGuns` false the catalogue is left out, so the loadout holds only the grenade hands.
  void Build(const std::function<void(GunCatalogueData&)>& tweak = {}, bool withGuns = true);
  // Runs to the gun shown and past the shooting lock of the start-up switch.
  void Settle();
  engine::GameObject* Box(const std::string& name, const glm::vec3& center, const glm::vec3& size,
                          const std::string& tag = "Concrete");

  Ostrel::Weapon* InHand() const;
  AmmoManager* AmmoInHand() const;
  glm::vec2 CentreOf(const std::string& controlName) const;
  glm::vec3 BodyPosition() const;

  // Run first inside the scene builder (campaign level records and the like).
  std::function<void()> extraScene;
  PlayerRigData rigData;
  engine::GameObject* rig = nullptr;
  engine::GameObject* controls = nullptr;
  GameManager* game = nullptr;
  UIManagerGameplay* hud = nullptr;
  MonsterController* soldier = nullptr;
  Ostrel::FPSController* body = nullptr;
  PlayerBoyController* facade = nullptr;
  WeaponSwitch* loadout = nullptr;
  JoyStickTouchManager* touch = nullptr;
  JoystickController* stick = nullptr;
  engine::Transform* holder = nullptr;
  engine::GameObject* grenadeButtonShown = nullptr;
  FetchingAndUpdatingGamestoreMainMenu* store = nullptr;
};

}  // namespace testing_support
