#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "match/LevelDetailsForCampaign.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine
class GameComponentsSceneManager;
class GunUpgradeDetail;

// The campaign level resolver under the persistent root: re-reads the chosen level's record
// from the level table and starts its map. Its statics carry the level into the match.
class LevelDesigner : public engine::Component {
 public:
  static constexpr std::string_view RescueHostessMode = "rescuehostessmode";
  static constexpr std::string_view SafeGuardMode = "safeguardMode";
  static constexpr std::string_view KillEnemyInTimeMode = "killEnemyInTime";
  static constexpr std::string_view FireMode = "explosionMode";
  static constexpr std::string_view BossKillMode = "BossKillingMode";
  static constexpr std::string_view SniperMode = "SniperMode";
  static constexpr std::string_view CurrentLevelNumber = "currentlevelfornewmodes";

  static engine::Ref<LevelDesigner> Instance;
  static engine::Ref<LevelDetailsForCampaign> CurrentLevelDetails;
  static engine::Ref<GunUpgradeDetail> CurrentGunUpgradeDetail;
  // Keeps the last campaign level's type in a team match too: test the game mode first.
  static std::string CurrentLevelType;
  static int CurrentLevelNumberValue;

  std::vector<engine::Ref<LevelDetailsForCampaign>> AllLevels;
  // The mission roots; the map scene binds them before the match set shows.
  engine::Ref<engine::GameObject> RescueHostessObject, SafeGuardObject, ExplosionObject,
      SniperObject, KillEnemyInTimeObject, BossObject;
  engine::Ref<engine::Image> JoystickBGImage, JoypadImage;
  engine::Ref<engine::GameObject> AutoShootButton;
  engine::Ref<GameComponentsSceneManager> SceneStarter;
  engine::Ref<engine::Text> OpponentsHealthForTest, PlayersHealthForTest;
  engine::Ref<engine::Slider> PlayersHealthSlider;

  void Start() override;
  void OnDestroy() override;

  // Shows the mission root of the level's mode.
  void SetCampaignObjectsTrue();
  // A record for a level the table lacks: only the map is set (Dirt when n is a multiple of 3,
  // else Winter when odd, else Industrial); every other field is zero. It lives on an object
  // that survives scene loads; the next made-up record replaces it.
  static LevelDetailsForCampaign* GetCreatedLevel(int levelNumber);

  void ChangeOpponentsHealth() {}
  void ChangePlayersHealth() {}

 private:
  static engine::Ref<engine::GameObject> _createdLevelObject;
};
