/*
 * Moves the eight touch controls between a stored layout and the screen. Start tries the player's
 * file and falls back to the shipped default; both routes check the record and then go through
 * Place, which scales the points and sets the transforms. SavePosition goes the other way, reading
 * the transforms back into the custom record and writing the file. Controls and Points supply
 * parallel arrays that are paired by index.
 */
#include "frontend/UIPositionerScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/FileManagerMainMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/presentation/Screen.h"
#include "match/ResolutionSetter.h"

namespace {
glm::vec2 CurrentScreen() {
  return {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
}

// Finite and within a screen's size of the reference screen: anything else is a damaged or
// foreign file, not a place a player dragged a control to.
bool Plausible(ButtonPosition record, glm::vec2 reference) {
  // The record is taken by value because Points hands out mutable pointers, which a const
  // reference could not give.
  for (const SerializableVector3* p : UIPositionerScript::Points(record)) {
    if (!std::isfinite(p->x) || !std::isfinite(p->y) || !std::isfinite(p->z)) return false;
    // For a 1920 wide reference x may run from -1920 to 3840. Points slightly off the screen pass
    // here and are clamped in Place.
    if (p->x < -reference.x || p->x > 2.f * reference.x) return false;
    if (p->y < -reference.y || p->y > 2.f * reference.y) return false;
  }
  return true;
}
}  // namespace

// The order must match Points entry for entry, or a control would take another one's position.
// Entries are null for controls that are not assigned.
std::array<engine::RectTransform*, 8> UIPositionerScript::Controls() const {
  return {JoystickTransform.get(),           ShootButtonTransform.get(),
          AimButtonTransform.get(),          AutoShootButtonTransform.get(),
          MannualShootButtonTransform.get(), JumpButtonTransformTransform.get(),
          ReloadButtonTransform.get(),       GunPistolGrenadeScrollviewTransform.get()};
}

std::array<SerializableVector3*, 8> UIPositionerScript::Points(ButtonPosition& r) {
  return {&r.JoystickPosition,           &r.ShootButtonPosition,
          &r.AimButtonPosition,          &r.AutoShootButtonPosition,
          &r.MannualShootButtonPosition, &r.JumpButtonPositionPosition,
          &r.ReloadButtonPosition,       &r.GunPistolGrenadeScrollviewPosition};
}

glm::vec2 UIPositionerScript::NormalScreenSize() {
  // Both sizes must be positive before they are used, since Place divides by the reference.
  if (ResolutionSetter::_originalWidth > 0 && ResolutionSetter::_originalHeight > 0)
    return {static_cast<float>(ResolutionSetter::_originalWidth),
            static_cast<float>(ResolutionSetter::_originalHeight)};
  return CurrentScreen();
}

void UIPositionerScript::Start() {
  float version = 0.f;
  const glm::vec2 normal = NormalScreenSize();
  // The check runs only after a successful read, so a missing or damaged file leads to the default
  // layout.
  _hasUserSetDifferentPosition = FileManagerMainMenu::GetInstance().DeserializeAndGetData(
                                     _customButtonPos, version, std::string(CustomLayoutPath)) &&
                                 Plausible(_customButtonPos, normal);
  if (_hasUserSetDifferentPosition)
    Place(_customButtonPos, normal);
  else
    LoadDefault();
}

bool UIPositionerScript::LoadDefault() {
  float version = 0.f;
  // Reading into a local keeps _defaultButtonPos unchanged when the load or the check fails.
  ButtonPosition loaded;
  if (!FileManagerMainMenu::GetInstance().DeserializeAndGetResourcesData(
          loaded, version, std::string(DefaultLayoutResource)))
    return false;
  if (!Plausible(loaded, kDefaultReference)) return false;
  _defaultButtonPos = loaded;
  Place(_defaultButtonPos, kDefaultReference);
  return true;
}

void UIPositionerScript::Place(const ButtonPosition& record, glm::vec2 reference) {
  ButtonPosition copy = record;
  const auto points = Points(copy);
  const auto controls = Controls();
  const glm::vec2 screen = CurrentScreen();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (!controls[i]) continue;
    const SerializableVector3& p = *points[i];
    // A point at x 960 of a 1920 reference lands at 640 on a 1280 wide screen; one scaled to 1400
    // is clamped to 1280.
    const float x = std::clamp(p.x * screen.x / reference.x, 0.f, screen.x);
    const float y = std::clamp(p.y * screen.y / reference.y, 0.f, screen.y);
    engine::Transform* t = controls[i]->transform();
    // An overlay canvas has no camera: its world x and y are screen pixels.
    const glm::vec3 world = RenderingCamera ? RenderingCamera->ScreenToWorldPoint({x, y, p.z})
                                            : glm::vec3(x, y, t->position().z);
    t->SetPosition(world);
  }
}

void UIPositionerScript::SavePosition() {
  const auto points = Points(_customButtonPos);
  const auto controls = Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (!controls[i]) continue;
    // The inverse of Place: with a camera the world position becomes screen pixels, without one it
    // already is. A control that is not assigned keeps the point the record had.
    const glm::vec3 world = controls[i]->transform()->position();
    *points[i] = RenderingCamera ? RenderingCamera->WorldToScreenPoint(world) : world;
  }
  FileManagerMainMenu::GetInstance().SerializeAndSave(_customButtonPos,
                                                      std::string(CustomLayoutPath), 1.f);
  ClosePanel();
}

void UIPositionerScript::CancelChanges() {
  ClosePanel();
}

void UIPositionerScript::DefaultPosition() {
  // Only the controls move; the custom file keeps its old content until SavePosition writes it.
  LoadDefault();
}

void UIPositionerScript::ClosePanel() {
  gameObject()->SetActive(false);
}

const engine::MethodTable* UIPositionerScript::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("SavePosition", &UIPositionerScript::SavePosition)
          .Add("CancelChanges", &UIPositionerScript::CancelChanges)
          .Add("DefaultPosition", &UIPositionerScript::DefaultPosition)
          .Add("ClosePanel", &UIPositionerScript::ClosePanel);
  return &table;
}
