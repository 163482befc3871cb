/*
 * Pairs a saved preference with the button that shows it; the query is static, so it needs no
 * instance.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

// The settings button that shows or hides the frame counter in matches.
class DisplayFPSSettings : public engine::Component {
 public:
  // The key of the saved choice; under another key, earlier choices would read as off.
  static constexpr std::string_view DisplayFpsPrefs = "displayFpsInGameplayPrefs";

  engine::Ref<engine::GameObject> DisplayFPSInGamePlay;
  engine::Ref<engine::Image> FPSDisplayButtonImage;
  std::string OnSprite, OffSprite;

  static bool ToDisplayFPSInGamePlay();

  void OnEnable() override;
  void ChangeFpsDisplaySettings();
  const engine::MethodTable* Methods() const override;

 private:
  void ShowState();
};
