#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/presentation/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "frontend/ControlsDataSettingsMainMenu.h"
#include "frontend/MediaDataSettingsMainMenu.h"

// The settings screen of the main menu: loads the settings file when it starts, edits the
// values on three tabs, applies the graphics quality and field of view, keeps the shared
// statics current after every change and saves the file when the player leaves.
class SettingsManagerMainMenu : public engine::Component {
 public:
  enum class SettingPanels : std::int32_t { CONTROLS = 0, MEDIA = 1, USER_ACCOUNT = 2 };
  // Starts before the rest of the main menu: the shared settings are read from the moment the
  // menu runs.
  static constexpr int kExecutionOrder = -200;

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

  ControlsDataSettingsMainMenu _DefaultControlSettings;
  MediaDataSettingsMainMenu _DefaultMediaSettings;
  SettingPanels DefaultSettingsPanel = SettingPanels::CONTROLS;

  engine::Ref<engine::Button> ControlsSelectionButton, MediaSelectionButton,
      UserAccountSelectionButton;
  engine::Ref<engine::GameObject> ControlsPanel, MediaPanel, UserAccountPanel, SettingsPanel;

  engine::Ref<engine::Slider> SensitivitySlider;
  engine::Ref<engine::Button> AutoFire, Vibration;
  std::string ToggleOnSprite, ToggleOffSprite;
  engine::Ref<engine::Button> DefaultControlButton;

  engine::Ref<engine::Button> LowGraphicsButton, MidGraphicsButton, HighGraphicsButton,
      UltraGraphicsButton;
  engine::Ref<engine::Button> FpsLowFrameRateButton, FpsMediumFrameRateButton,
      FpsHighFrameRateButton, FpsUltraFrameRateButton;
  engine::Ref<engine::Slider> FieldOfViewSlider, MusicSlider, SoundEffectsSlider;
  engine::Ref<engine::Button> DefaultMediaButton;
  std::vector<engine::Ref<engine::Camera>> RenderingCameras;

  engine::Ref<engine::Button> GooglePlayConnectButton, FacebookConnectButton, PrivacyPolicyButton;
  engine::Ref<engine::Button> BackButton, OkayButton;

  // The settings being edited; set when the screen starts.
  std::shared_ptr<SettingsWrapper> SettingsWrapperManager;

  void Start() override;

  // Saves what the statics hold (loading them first if nothing has in this run).
  static void SaveSettingsData();

  // These need the screen to have started; before that they do nothing.
  void SetGraphicsToLow();
  void SetGraphicsToMedium();
  void SetGraphicsToHigh();
  void SetGraphicsToUltra();
  void SetFpsToLow();
  void SetFpsToMedium();
  void SetFpsToHigh();
  void SetFpsToUltra();

  void UpdateStaticSettings(const SettingsWrapper& record);
  void SaveData(const SettingsWrapper& record);
  void ManageMediaUI(const SettingsWrapper& record);
  void ManageControlsUI(const SettingsWrapper& record);

 private:
  void ShowPanel(SettingPanels panel, bool withSound);
  void AttachMediaHandlers();
  void AttachControlsHandlers();
  void AttachUserAccountHandlers();
  void SetGraphics(SettingsMainMenu::GraphicsQuality quality);
  void SetFps(SettingsMainMenu::FrameRate rate);
  void ApplyFieldOfView(int fieldOfView);
  void ShowToggle(engine::Button* button, bool on) const;
  engine::Ref<SettingsManagerMainMenu> Self() { return engine::Ref<SettingsManagerMainMenu>(this); }
};
