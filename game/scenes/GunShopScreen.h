#pragma once

class MenuUi;
namespace engine {
class Transform;
}  // namespace engine

namespace scenes {

// The main menu's gun arsenal: every catalogue gun on display in turn, turning in 3D, with its
// four ratings and a row of gun buttons. "ArsenalPanelButton" on `home` opens it; its buttons
// are named after the methods they call ("PistolCategoriePressed", "ShowGunByIndex<i>", ...).
void PlaceGunShopScreen(MenuUi& ui, engine::Transform& root, engine::Transform& home);

}  // namespace scenes
