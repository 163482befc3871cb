#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine
struct PersonalInfoMainMenu;

// The main menu's home shell: the player's name, avatar, wallet and kill-to-death ratio, and the
// buttons to the panels and on to the pre-match scene.
class MainSceneManagerMainMenu : public engine::Component {
 public:
  // The stored avatar choice, a position in the avatar list.
  static constexpr std::string_view ProfileImageIndexKey = "PROFILEIMAGEINDEX";

  static engine::Ref<MainSceneManagerMainMenu> _instance;
  static MainSceneManagerMainMenu* GetInstance();

  engine::Ref<engine::Image> PlayerImage;
  engine::Ref<engine::Text> PlayerName, KillsPerDeathText;
  engine::Ref<engine::Text> CashText;
  engine::Ref<engine::Text> GoldText;
  engine::Ref<engine::Button> PlayButton, SettingsButton, ProfileButton, ShopButton, RewardsButton,
      PrivacyPolicy;
  engine::Ref<engine::GameObject> PlayerProfile, ShopPanel, SettingsPanel, RewardsPanel,
      RateUsPanel;
  engine::Ref<engine::GameObject> RateUsButton;
  std::string MainPlayScene, DefaultProfileImage;

  void Awake() override;
  void Start() override;
  // Keeps the wallet texts on the saved profile between refreshes.
  void Update() override;

  engine::Coroutine LoadPlayerInfo();
  void UpdateVolume();
  void SetPlayerProfilePictureMainWindow();
  void SetPlayerProfilePicture(const PersonalInfoMainMenu& info);
  void SetRateUsPanelTrueOrFalse(bool on);

  void PlayButtonClicked();
  void SettingsButtonClicked();
  void PlayerProfileClicked();
  void ShopButtonClicked();
  void RewardAdButtonClicked();

  // The ratio as the home screen shows it: one decimal, a midpoint to the even digit, no
  // trailing ".0".
  static std::string FormatKillsPerDeath(float ratio);

  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine WireButtons();
  void ShowWallet(std::uint64_t cash, std::uint64_t gold);
  std::uint64_t _shownCash = UINT64_MAX, _shownGold = UINT64_MAX;
};
