#pragma once

namespace engine {
class Scene;
}

// The "SkinUnlock" scene after a campaign level: "SkinUnlockCanvas" with GunsSkinUnlockPanelManager
// (the skin offer: "SkinPanel" with "SkinUnlockButton" and "SkinNotNowButton", "UpgradePanel",
// "NoInternetPanel", the texts), the three previews "ScarPreview", "AR15Preview",
// "SniperPreview" (UnlockPanelGun, hidden until offered) and the three upgrade offers
// "<gun>UpgradeOffer" (GunUpgraderAfterGameFinished); "Loading" (LoadingGameManager, its panels
// and cameras); "RateUs" (RateUsController, its panel hidden); "Values" (PlayerPrefsValuesAll).
namespace scenes {
struct SkinUnlockScene {
  static void Build(engine::Scene& scene);
};
}  // namespace scenes
