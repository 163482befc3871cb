#pragma once

namespace engine {
class Scene;
}

// The pre-match scene "GameStarter". Under "GameStarterCanvas", each panel with its buttons
// (pressed by name):
// - "MapSelectionPanel": "EpisodesPanelPressed1" / 3 / 4 / 5 (industrial, dirt, winter,
//   science fiction; the winter and science-fiction buttons are their map cards),
//   "UnlockNowButtonWinter" / "UnlockNowButtonSciFi" (a video), "ShowUnlockPanelWinter" /
//   "ShowUnlockPanelSciFi" (the unlock-now panels: "BuyWithCashButton", "BuyWithGoldButton",
//   "UnlockWithWinsButton", "ClosePressed"), "NextButton", "BackButtonPressed";
// - "InternetConnectionCheckerPanel": the connection gate, with "OkayButton";
// - "WeatherSelectionPanel": "SetSunnyMode", "RainModeButton", "SnowModeButton", "RainWithCash",
//   "RainWithGold", "SnowWithCash", "SnowWithGold", "BackButtonPressed";
// - "NewLevelsModeObject": the chapter tabs "ChapterButtonPressed1" .. 5, the level buttons
//   "Level1" .. "LevelN", "BackButtonPressed";
// - "SelectionPanel": the gun picker "ScarPressed", "AR15Pressed", "SniperPressed", the tiles
//   "WatchVideoPressed9" / 12 / 13 / 14, "UseButton", "StartGameButton", and the wrong-gun panel
//   "WrongGunWarningPanel" with "IgnoreWarningAndStartGame";
// - "LowAmmoWarningPanel": "BuyAmmoWithCashButton", "BuyAmmoWithAdButton", "FightButton",
//   "ClosePressed";
// - "LoadingPanel" with "LoadingSlider";
// and beside the canvas "GameStarterAdOffers": "CashAdButton", "GoldAdButton", the note
// "NoAdTextObject" with "NoAdOkayButton".
struct GameStarterScene {
  static void Build(engine::Scene& scene);
};
