/*
 * Measures where eight controls sit on the screen and saves the result as the default layout.
 * Start first tries to load the player's own layout, then fills and saves the defaults.
 */
#include "frontend/DefaultUIPosition.h"

#include <array>
#include <string>

#include "core/FileManagerMainMenu.h"
#include "engine/core/Transform.h"
#include "engine/presentation/Screen.h"
#include "frontend/UIPositionerScript.h"

void DefaultUIPosition::Start() {
  float version = 0.f;
  _hasUserSetDifferentPosition = FileManagerMainMenu::GetInstance().DeserializeAndGetData(
      _customButtonPos, version, std::string(UIPositionerScript::CustomLayoutPath));

  // The order has to match UIPositionerScript::Points, because controls[i] is written to
  // points[i]; a swap would store one control's place under another.
  const std::array<engine::RectTransform*, 8> controls = {
      JoystickTransform.get(),           ShootButtonTransform.get(),
      AimButtonTransform.get(),          AutoShootButtonTransform.get(),
      MannualShootButtonTransform.get(), JumpButtonTransformTransform.get(),
      ReloadButtonTransform.get(),       GunPistolGrenadeScrollviewTransform.get()};
  const auto points = UIPositionerScript::Points(_defaultButtonPos);
  const float w = static_cast<float>(engine::Screen::width);
  const float h = static_cast<float>(engine::Screen::height);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (!controls[i]) continue;
    // Without a camera the position is taken as pixels and divided by the screen size, so x = 960
    // on a width of 1920 gives 0.5.
    const glm::vec3 world = controls[i]->transform()->position();
    *points[i] = RenderingCamera ? RenderingCamera->WorldToViewportPoint(world)
                                 : glm::vec3(world.x / w, world.y / h, world.z);
  }
  FileManagerMainMenu::GetInstance().SerializeAndSave(_defaultButtonPos, std::string(CapturePath),
                                                      1.f);
  // Has to follow the loop, which fills the defaults; a layout that was loaded is kept.
  if (!_hasUserSetDifferentPosition) _customButtonPos = _defaultButtonPos;
}
