#pragma once

class GunCatalogueData;
class MenuUi;
class NewGunsArsenalPanelManager;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

// The main menu's gun arsenal: every catalogue gun on display in turn, turning in 3D, with its
// four ratings and a row of gun buttons. "ArsenalPanelButton" on `home` opens it; its buttons
// are named after the methods they call ("PistolCategoriePressed", "ShowGunByIndex<i>", ...).
void PlaceGunShopScreen(MenuUi& ui, engine::Transform& root, engine::Transform& home);

// What both arsenals share, under `panel`: one object per catalogue gun in WeaponIndex order
// ("Gun_<name>", in `screen`'s AllGuns), the picture a drag turns it from ("GunImage"), the
// fading details "GunDetails" with the four ratings, and the row "GunsSelectionRow" of buttons
// "ShowGunByIndex<i>" (children: 0 "Icon", 1 "Frame", 2 "Status", 3 "Lock"). Returns the details
// object, where each arsenal puts its own buttons.
engine::GameObject* PlaceGunArsenal(MenuUi& ui, NewGunsArsenalPanelManager& screen,
                                    engine::GameObject& panel, const GunCatalogueData& data);

}  // namespace scenes
