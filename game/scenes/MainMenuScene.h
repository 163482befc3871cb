#pragma once

namespace engine {
class Scene;
}

// The main menu "Main_MainMenu_Plix" (build index 1). Children, by name:
// - "PersistentData": the player-data and store-data singletons and the ad facade, with the one
//   audio source of the menu music (kept across scenes);
// - "LevelsList" (the campaign level table), "RemoteConfig", "Analytics", "ImageDownloaders",
//   "PlayerManager", "Store", "Values";
// - "MainCanvas": "TermsAndConditions" (button "AcceptPressed", "PrivacyPolicyPressed"),
//   "UpdatePanel" ("GoToPlayStore", "UpdatePanelCloseButton"), "UICanvas" (the home: "PlayButton",
//   "SettingsButton", "ProfileButton", "ShopButton", "RewardsButton", "PrivacyPolicy",
//   "CampaignModePressed", "FourVsFourPressed", wallet texts "CashText", "GoldText"), the
//   panels "SettingsPanel", "PlayerProfile", "RewardsPanel", "IntroPanel", and the quit
//   confirmation "ApplicationQuitter" ("YesPressed", "NoPressed");
// - beside the canvas, the arsenal "ArsenalPanel" ("ShopButton" opens it), the rewarded-ad offers
//   "AdOffers" and the rating prompt "RateUsMenu" ("RateUsButton" opens it): MainMenuPanels.
struct MainMenuScene {
  static void Build(engine::Scene& scene);
};
