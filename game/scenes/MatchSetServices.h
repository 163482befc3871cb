#pragma once

namespace engine {
class GameObject;
}
class UIManagerGameplay;

namespace scenes {

// The match set's text, click and measuring objects: "LanguageMapper", "AudioClipsDND",
// "FrameRate" (CalculateAndSetAverageFrameRate, which
// measures and closes each match's frame rate), "MapParts" (MapPartsManager) and, on the HUD, the
// hidden frame counter "FrameRateText" (fpscounter) that the HUD shows when the frame-rate display
// is on.
void PlaceMatchServices(engine::GameObject& matchSet, engine::GameObject& hudObject,
                        UIManagerGameplay& hud);

}  // namespace scenes
