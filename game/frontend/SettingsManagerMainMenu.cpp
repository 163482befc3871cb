/*
 * Runs the settings screen around one record, SettingsWrapperManager, that holds the values being
 * edited. Start fills it from the settings file or the defaults, connects the widgets and paints
 * them. A change is written to the record, then UpdateStaticSettings copies the record to the
 * SettingsMainMenu statics and repaints. The file is written when the player leaves by Back or
 * Okay, or when SaveSettingsData is called. Painting can move sliders, whose listeners enter the
 * same path again, so the order of steps matters.
 */
#include "frontend/SettingsManagerMainMenu.h"

#include <algorithm>
#include <cmath>

#include "core/ButtonClickAudioPlayerMainMenu.h"
#include "core/FileManagerMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "engine/presentation/QualitySettings.h"
#include "engine/storage/Application.h"
#include "engine/ui/Image.h"
#include "frontend/MainSceneManagerMainMenu.h"
#include "frontend/SettingsMainMenu.h"
#include "platform/PlatformSettings.h"

using GQ = SettingsMainMenu::GraphicsQuality;
using FR = SettingsMainMenu::FrameRate;

namespace {
void Click() {
  if (auto* audio = ButtonClickAudioPlayerMainMenu::GetInstance()) audio->PlayAudio();
}

// A slider's value truncated toward zero.
int Whole(float value) {
  // NaN would pass through the clamp, and converting it to int is undefined.
  if (std::isnan(value)) return 0;
  // The bound is the largest float below 2^31; 2147483647 itself would round up to 2147483648 and
  // not fit an int. A value of 89.9 gives 89.
  return static_cast<int>(std::clamp(value, -2147483520.f, 2147483520.f));
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool value) {
  if (button) button->interactable = value;
}

// Makes `chosen` not interactable and the others interactable.
void Choose(const std::vector<engine::Ref<engine::Button>>& buttons, const engine::Button* chosen) {
  // Compares by identity. Unset buttons are skipped, and a null `chosen` leaves all the others
  // interactable.
  for (const auto& b : buttons) SetInteractable(b, b.get() != chosen);
}

// If this moves the slider after its listener is attached, the listener runs within this call and
// can change the record.
void SetSlider(const engine::Ref<engine::Slider>& slider, int value) {
  if (slider) slider->SetValue(static_cast<float>(value));
}

// Shared by both ways of saving, so they use the same path and format version.
bool SaveRecord(const SettingsManagerMainMenu::SettingsWrapper& record) {
  return FileManagerMainMenu::GetInstance().SerializeAndSave(
      record, std::string(PlayerConstantDataMainMenu::SETTINGSINFOPATH), 1.0f);
}
}  // namespace

// Saves what the statics hold, without the screen's record, so it does not depend on Start having
// run. The statics are loaded first, or zeros could be written.
void SettingsManagerMainMenu::SaveSettingsData() {
  SettingsMainMenu::EnsureLoaded();
  SettingsWrapper record;
  // Both records are filled by position. Swapping the two flags here, or the three whole numbers
  // below, would still compile but store them in the wrong fields.
  record.WrapperControlData = {SettingsMainMenu::SENSITIVITY, SettingsMainMenu::AUTO_FIRE,
                               SettingsMainMenu::VIBRATION};
  record.WrapperMediaData = {SettingsMainMenu::GRAPHICS_QUALITY, SettingsMainMenu::FRAME_RATE,
                             SettingsMainMenu::FIELD_OF_VIEW, SettingsMainMenu::MUSIC,
                             SettingsMainMenu::SOUND_EFFECTS};
  SaveRecord(record);
}

void SettingsManagerMainMenu::Start() {
  SettingsWrapperManager = std::make_shared<SettingsWrapper>();
  float version = 0.f;
  // The read needs an object to fill. If it fails, the object is dropped, so nothing half read is
  // kept and the null pointer marks the need for defaults.
  if (!FileManagerMainMenu::GetInstance().DeserializeAndGetData(
          *SettingsWrapperManager, version,
          std::string(PlayerConstantDataMainMenu::SETTINGSINFOPATH)))
    SettingsWrapperManager.reset();

  // The listeners keep this handle and test it before touching the screen.
  auto self = Self();
  auto leave = [self] {
    if (!self || !self->SettingsWrapperManager) return;
    // Saved before the panel is hidden; the record stays in place, so the screen can be opened and
    // edited again.
    self->SaveData(*self->SettingsWrapperManager);
    Click();
    if (self->SettingsPanel) self->SettingsPanel->SetActive(false);
  };
  if (BackButton) BackButton->onClick.AddListener(leave);
  if (OkayButton) OkayButton->onClick.AddListener(leave);

  // Makes a listener for one tab, with the panel captured by value.
  auto tab = [self](SettingPanels panel) {
    return [self, panel] {
      if (self) self->ShowPanel(panel, true);
    };
  };
  if (ControlsSelectionButton)
    ControlsSelectionButton->onClick.AddListener(tab(SettingPanels::CONTROLS));
  if (MediaSelectionButton) MediaSelectionButton->onClick.AddListener(tab(SettingPanels::MEDIA));
  if (UserAccountSelectionButton)
    UserAccountSelectionButton->onClick.AddListener(tab(SettingPanels::USER_ACCOUNT));

  // Only a missing or unreadable settings file gives the defaults, first run or not: a lost
  // stored-settings file must not reset what the player chose.
  if (!SettingsWrapperManager)
    SettingsWrapperManager = std::make_shared<SettingsWrapper>(
        SettingsWrapper{_DefaultControlSettings, _DefaultMediaSettings});

  // Silent, because the player has not clicked anything yet.
  ShowPanel(DefaultSettingsPanel, false);

  // The slider listeners must be in place before the first painting, so that a slider which
  // settles on another value writes it back to the record.
  AttachMediaHandlers();
  AttachControlsHandlers();
  ManageControlsUI(*SettingsWrapperManager);
  ManageMediaUI(*SettingsWrapperManager);
  AttachUserAccountHandlers();
  // Sliders that already showed the record's values raised no change: copy it in any case.
  SettingsMainMenu::Set(SettingsWrapperManager->WrapperControlData,
                        SettingsWrapperManager->WrapperMediaData);
}

// The open panel's tab is made not interactable, so it cannot be pressed again while its panel
// shows.
void SettingsManagerMainMenu::ShowPanel(SettingPanels panel, bool withSound) {
  if (withSound) Click();
  SetInteractable(ControlsSelectionButton, panel != SettingPanels::CONTROLS);
  SetInteractable(MediaSelectionButton, panel != SettingPanels::MEDIA);
  SetInteractable(UserAccountSelectionButton, panel != SettingPanels::USER_ACCOUNT);
  if (ControlsPanel) ControlsPanel->SetActive(panel == SettingPanels::CONTROLS);
  if (MediaPanel) MediaPanel->SetActive(panel == SettingPanels::MEDIA);
  if (UserAccountPanel) UserAccountPanel->SetActive(panel == SettingPanels::USER_ACCOUNT);
}

void SettingsManagerMainMenu::AttachControlsHandlers() {
  auto self = Self();
  if (SensitivitySlider)
    SensitivitySlider->onValueChanged.AddListener([self](float value) {
      if (!self || !self->SettingsWrapperManager) return;
      // A drag to 180.7 stores 180. The repaint then sets the slider to 180, which runs this
      // listener once more with the same result, and there it ends because the slider no longer
      // moves.
      self->SettingsWrapperManager->WrapperControlData.Sensitivity = Whole(value);
      self->UpdateStaticSettings(*self->SettingsWrapperManager);
    });
  if (AutoFire)
    AutoFire->onClick.AddListener([self] {
      if (!self || !self->SettingsWrapperManager) return;
      Click();
      // A reference into the record, so the flip below changes the stored value itself.
      bool& on = self->SettingsWrapperManager->WrapperControlData.AutoFire;
      on = !on;
      self->ShowToggle(self->AutoFire.get(), on);
      self->UpdateStaticSettings(*self->SettingsWrapperManager);
    });
  if (Vibration)
    Vibration->onClick.AddListener([self] {
      if (!self || !self->SettingsWrapperManager) return;
      Click();
      bool& on = self->SettingsWrapperManager->WrapperControlData.Vibration;
      on = !on;
      self->ShowToggle(self->Vibration.get(), on);
      self->UpdateStaticSettings(*self->SettingsWrapperManager);
    });
  if (DefaultControlButton)
    DefaultControlButton->onClick.AddListener([self] {
      if (!self || !self->SettingsWrapperManager) return;
      Click();
      // Replaces the controls half and leaves the media half alone. The repaint brings the widgets
      // into line, and the file keeps the old values until the screen is left.
      self->SettingsWrapperManager->WrapperControlData = self->_DefaultControlSettings;
      self->UpdateStaticSettings(*self->SettingsWrapperManager);
    });
}

void SettingsManagerMainMenu::AttachMediaHandlers() {
  auto self = Self();
  if (DefaultMediaButton)
    DefaultMediaButton->onClick.AddListener([self] {
      if (!self || !self->SettingsWrapperManager) return;
      Click();
      // Replaces the media half alone; the repaint also applies the quality level and field of
      // view.
      self->SettingsWrapperManager->WrapperMediaData = self->_DefaultMediaSettings;
      self->UpdateStaticSettings(*self->SettingsWrapperManager);
    });
  // Connects a button, if it is set, to a member function that takes no arguments.
  auto bind = [self](const engine::Ref<engine::Button>& button,
                     void (SettingsManagerMainMenu::*op)()) {
    if (button)
      button->onClick.AddListener([self, op] {
        if (self) (self.get()->*op)();
      });
  };
  bind(LowGraphicsButton, &SettingsManagerMainMenu::SetGraphicsToLow);
  bind(MidGraphicsButton, &SettingsManagerMainMenu::SetGraphicsToMedium);
  bind(HighGraphicsButton, &SettingsManagerMainMenu::SetGraphicsToHigh);
  bind(UltraGraphicsButton, &SettingsManagerMainMenu::SetGraphicsToUltra);
  bind(FpsLowFrameRateButton, &SettingsManagerMainMenu::SetFpsToLow);
  bind(FpsMediumFrameRateButton, &SettingsManagerMainMenu::SetFpsToMedium);
  bind(FpsHighFrameRateButton, &SettingsManagerMainMenu::SetFpsToHigh);
  bind(FpsUltraFrameRateButton, &SettingsManagerMainMenu::SetFpsToUltra);

  if (FieldOfViewSlider)
    FieldOfViewSlider->onValueChanged.AddListener([self](float value) {
      if (!self || !self->SettingsWrapperManager) return;
      self->SettingsWrapperManager->WrapperMediaData.FieldOfView = Whole(value);
      self->ApplyFieldOfView(Whole(value));
      self->UpdateStaticSettings(*self->SettingsWrapperManager);
    });
  if (MusicSlider)
    MusicSlider->onValueChanged.AddListener([self](float value) {
      if (!self || !self->SettingsWrapperManager) return;
      self->SettingsWrapperManager->WrapperMediaData.Music = Whole(value);
      self->UpdateStaticSettings(*self->SettingsWrapperManager);
      // Called after the statics hold the new volume, since the call itself carries no value.
      if (auto* home = MainSceneManagerMainMenu::GetInstance()) home->UpdateVolume();
    });
  if (SoundEffectsSlider)
    SoundEffectsSlider->onValueChanged.AddListener([self](float value) {
      if (!self || !self->SettingsWrapperManager) return;
      self->SettingsWrapperManager->WrapperMediaData.SoundEffects = Whole(value);
      self->UpdateStaticSettings(*self->SettingsWrapperManager);
    });
}

void SettingsManagerMainMenu::AttachUserAccountHandlers() {
  // The account buttons have nothing to connect to in this build.
  if (PrivacyPolicyButton)
    PrivacyPolicyButton->onClick.AddListener([] {
      // Looked up at the click, not when the listener is attached.
      std::string url = platform::PlatformSettings::Get("makerWebsiteUrl");
      if (!url.empty()) engine::Application::OpenURL(url);
    });
}

void SettingsManagerMainMenu::ShowToggle(engine::Button* button, bool on) const {
  if (!button) return;
  // The picture is the Image on the button's own object.
  if (auto* image = button->GetComponent<engine::Image>())
    image->sprite = on ? ToggleOnSprite : ToggleOffSprite;
}

void SettingsManagerMainMenu::ApplyFieldOfView(int fieldOfView) {
  // Orthographic cameras are passed over because a field of view has meaning for perspective
  // projection alone.
  for (const auto& camera : RenderingCameras)
    if (camera && !camera->orthographic) camera->fieldOfView = static_cast<float>(fieldOfView);
}

void SettingsManagerMainMenu::SetGraphics(GQ quality) {
  if (!SettingsWrapperManager) return;
  Click();
  // A quality other than the first three falls to the Ultra button, in agreement with
  // ManageMediaUI.
  const engine::Button* chosen = quality == GQ::LOW      ? LowGraphicsButton.get()
                                 : quality == GQ::MEDIUM ? MidGraphicsButton.get()
                                 : quality == GQ::HIGH   ? HighGraphicsButton.get()
                                                         : UltraGraphicsButton.get();
  Choose({LowGraphicsButton, MidGraphicsButton, HighGraphicsButton, UltraGraphicsButton}, chosen);
  SettingsWrapperManager->WrapperMediaData.GraphicsQuality = quality;
  // The enumerator's own number is the level: 1, 2, 3 or 5.
  engine::QualitySettings::SetQualityLevel(static_cast<int>(quality), true);
  UpdateStaticSettings(*SettingsWrapperManager);
}

// Follows the steps of SetGraphics, but the rate goes to the record and the statics and no engine
// call is made here.
void SettingsManagerMainMenu::SetFps(FR rate) {
  if (!SettingsWrapperManager) return;
  Click();
  const engine::Button* chosen = rate == FR::FPS_LOW      ? FpsLowFrameRateButton.get()
                                 : rate == FR::FPS_MEDIUM ? FpsMediumFrameRateButton.get()
                                 : rate == FR::FPS_HIGH   ? FpsHighFrameRateButton.get()
                                                          : FpsUltraFrameRateButton.get();
  Choose({FpsLowFrameRateButton, FpsMediumFrameRateButton, FpsHighFrameRateButton,
          FpsUltraFrameRateButton},
         chosen);
  SettingsWrapperManager->WrapperMediaData.FrameRate = rate;
  UpdateStaticSettings(*SettingsWrapperManager);
}

// These small wrappers give each button a function without arguments, the form that `bind`
// accepts.
void SettingsManagerMainMenu::SetGraphicsToLow() {
  SetGraphics(GQ::LOW);
}
void SettingsManagerMainMenu::SetGraphicsToMedium() {
  SetGraphics(GQ::MEDIUM);
}
void SettingsManagerMainMenu::SetGraphicsToHigh() {
  SetGraphics(GQ::HIGH);
}
void SettingsManagerMainMenu::SetGraphicsToUltra() {
  SetGraphics(GQ::ULTRA);
}
void SettingsManagerMainMenu::SetFpsToLow() {
  SetFps(FR::FPS_LOW);
}
void SettingsManagerMainMenu::SetFpsToMedium() {
  SetFps(FR::FPS_MEDIUM);
}
void SettingsManagerMainMenu::SetFpsToHigh() {
  SetFps(FR::FPS_HIGH);
}
void SettingsManagerMainMenu::SetFpsToUltra() {
  SetFps(FR::FPS_ULTRA);
}

// The statics are set before the repaint. If a slider moves while painting, its listener sets
// newer values, and setting the statics afterwards from an older copy could undo them.
void SettingsManagerMainMenu::UpdateStaticSettings(const SettingsWrapper& record) {
  SettingsMainMenu::Set(record.WrapperControlData, record.WrapperMediaData);
  ManageMediaUI(record);
  ManageControlsUI(record);
}

// Does the work of UpdateStaticSettings and also writes the file. The leave listener uses it, so
// dragging a slider does not write to disk at each step.
void SettingsManagerMainMenu::SaveData(const SettingsWrapper& record) {
  SettingsMainMenu::Set(record.WrapperControlData, record.WrapperMediaData);
  SaveRecord(record);
  ManageMediaUI(record);
  ManageControlsUI(record);
}

void SettingsManagerMainMenu::ManageControlsUI(const SettingsWrapper& record) {
  // `record` is usually the screen's own, so the toggles below are read after any change the
  // slider's listener made.
  SetSlider(SensitivitySlider, record.WrapperControlData.Sensitivity);
  ShowToggle(AutoFire.get(), record.WrapperControlData.AutoFire);
  ShowToggle(Vibration.get(), record.WrapperControlData.Vibration);
}

// Shows the media half of a record and applies its quality level and field of view. Callers pass
// the live record by reference, so it can change while this runs.
void SettingsManagerMainMenu::ManageMediaUI(const SettingsWrapper& record) {
  const MediaDataSettingsMainMenu& media = record.WrapperMediaData;
  std::vector<engine::Ref<engine::Button>> graphics = {LowGraphicsButton, MidGraphicsButton,
                                                       HighGraphicsButton, UltraGraphicsButton};
  int level;
  switch (media.GraphicsQuality) {
    case GQ::LOW:
      Choose(graphics, LowGraphicsButton.get());
      level = 1;
      break;
    case GQ::MEDIUM:
      Choose(graphics, MidGraphicsButton.get());
      level = 2;
      break;
    case GQ::HIGH:
      Choose(graphics, HighGraphicsButton.get());
      level = 3;
      break;
    // The record is not corrected: a stored 4 shows Ultra and sets level 5 but remains 4.
    default:  // ULTRA, or a stored value that is no quality
      Choose(graphics, UltraGraphicsButton.get());
      level = 5;
      break;
  }
  engine::QualitySettings::SetQualityLevel(level, true);

  std::vector<engine::Ref<engine::Button>> rates = {FpsLowFrameRateButton, FpsMediumFrameRateButton,
                                                    FpsHighFrameRateButton,
                                                    FpsUltraFrameRateButton};
  switch (media.FrameRate) {
    case FR::FPS_LOW:
      Choose(rates, FpsLowFrameRateButton.get());
      break;
    case FR::FPS_MEDIUM:
      Choose(rates, FpsMediumFrameRateButton.get());
      break;
    case FR::FPS_HIGH:
      Choose(rates, FpsHighFrameRateButton.get());
      break;
    case FR::FPS_ULTRA:
      Choose(rates, FpsUltraFrameRateButton.get());
      break;
    // An unknown rate leaves the buttons as they were, unlike an unknown quality.
    default:
      break;
  }
  // Copies: moving a slider re-enters this refresh and may change the record.
  int fieldOfView = media.FieldOfView, music = media.Music, effects = media.SoundEffects;
  // If this moves the slider, a nested refresh sets all three sliders before returning; the two
  // calls below then repeat the values read above.
  SetSlider(FieldOfViewSlider, fieldOfView);
  SetSlider(MusicSlider, music);
  SetSlider(SoundEffectsSlider, effects);
  // Read from the record again, not from the copy: if it held 100 and the slider stopped at 90,
  // the listener has stored 90, and the cameras must match that.
  ApplyFieldOfView(record.WrapperMediaData.FieldOfView);
}
