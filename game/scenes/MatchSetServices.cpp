#include "scenes/MatchSetServices.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "match/CalculateAndSetAverageFrameRate.h"
#include "match/MapPartsManager.h"
#include "match/UIManagerGameplay.h"
#include "match/fpscounter.h"
#include "scenes/PanelWidgets.h"
#include "scenes/SceneServices.h"

namespace scenes {

void PlaceMatchServices(engine::GameObject& matchSet, engine::GameObject& hudObject,
                        UIManagerGameplay& hud) {
  // In the set, which the persistent root keeps across the map's load and removes with the
  // match.
  PlaceTextAndClicks(matchSet.transform());
  engine::GameObject::Create("FrameRate", matchSet.transform())
      ->AddComponent<CalculateAndSetAverageFrameRate>();
  // Hides the industrial map's part that is not played when the match starts.
  engine::GameObject::Create("MapParts", matchSet.transform())->AddComponent<MapPartsManager>();

  engine::Text* text = MakeLabel("FrameRateText", hudObject, {860.f, 500.f});
  text->gameObject()->AddComponent<fpscounter>()->fpsText = text;
  // Hidden until the HUD's start finds the display setting on.
  text->gameObject()->SetActive(false);
  hud.FrameRateFPSDisplayTextObject = text->gameObject();
}

}  // namespace scenes
