#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "frontend/ControlsDataSettingsMainMenu.h"
#include "frontend/MediaDataSettingsMainMenu.h"

// The settings screen. So far only the record it saves; the screen itself comes with the
// settings.
class SettingsManagerMainMenu : public engine::Component {
 public:
  enum class SettingPanels : std::int32_t { CONTROLS = 0, MEDIA = 1, USER_ACCOUNT = 2 };

  // The settings file's record.
  struct SettingsWrapper {
    ControlsDataSettingsMainMenu WrapperControlData;
    MediaDataSettingsMainMenu WrapperMediaData;

    bool operator==(const SettingsWrapper&) const = default;

    static constexpr std::string_view kNrbfTypeName = "SettingsManagerMainMenu+SettingsWrapper";
    static constexpr bool kNrbfByReference = true;
    template <class S, class F>
    static void NrbfFields(S& s, F&& field) {
      field("WrapperControlData", s.WrapperControlData);
      field("WrapperMediaData", s.WrapperMediaData);
    }
  };
};
