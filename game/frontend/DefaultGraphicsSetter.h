#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class SettingsManagerMainMenu;

// The one-time graphics and frame-rate preset by device class.
class DefaultGraphicsSetter : public engine::Component {
 public:
  static constexpr std::string_view FirstGamePrefs = "isfirstgameforgraphicssettings";

  engine::Ref<engine::Text> SystemInfoText;

  // Runs once per install; later calls do nothing. A null settings screen leaves the presets
  // that need it unset.
  void SetDefaultValues(SettingsManagerMainMenu* settingsManager);
};
