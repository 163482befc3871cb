#pragma once

#include <string>

namespace engine {

// What a player sees of the UI, as text: one line per shown canvas and per visible widget, in
// hierarchy order (scenes in search order, depth first), each with its object's name:
//   Canvas HUD
//   Text Clock "02:59"
//   Button PlayButton interactable          (or "not interactable")
//   Slider Sensitivity 50
//   Toggle AutoShoot on                     (or "off")
//   Scrollbar Bar 0.25
//   InputField Name "Bob"
//   Dropdown Quality 1 "Medium"
//   Image Fill fill 0.5                      (filled images only)
// Hidden objects, disabled canvases and subtrees faded out by a CanvasGroup are left out, as
// are empty texts. Texts are shown as set, markup included.
class UiDump {
 public:
  static std::string Text();
  // The same lines appended to `out`; with `screensAndTexts` only the canvas and text lines.
  // A caller that keeps `out` across reads reuses its storage.
  static void Append(std::string& out, bool screensAndTexts = false);
};

}  // namespace engine
