/*
 * Previews and unlocks the two extra skins of one gun. Enabling the panel loads the stored flags
 * and dresses the gun in its stored skin. ShowNextSkin changes only the materials shown, while
 * BuySkinClicked changes only the flags and the stored choice.
 */
#include "frontend/UnlockPanelGun.h"

#include "engine/storage/Prefs.h"
#include "frontend/ArsenalGunKeys.h"

void UnlockPanelGun::ReadFlags() {
  ArsenalGunKeys keys;
  // A gun type without keys leaves the fields as they were.
  if (!ArsenalGunKeys::For(static_cast<int>(ThisGunType), nullptr, keys)) return;
  _currentMaterial = engine::Prefs::GetInt(keys.skin, 0);
  _skin1Unlocled = engine::Prefs::GetInt(keys.skin1Unlocked, 0) == 1;
  _skin2Unlocked = engine::Prefs::GetInt(keys.skin2Unlocked, 0) == 1;
}

void UnlockPanelGun::OnEnable() {
  ReadFlags();
  Dress(_currentMaterial);
}

void UnlockPanelGun::Dress(int skin) {
  const std::shared_ptr<engine::Material>* gun = nullptr;
  const std::shared_ptr<engine::Material>* magazine = nullptr;
  switch (skin) {
    case 0:
      gun = &Material0, magazine = &MagazineMaterial0;
      break;
    case 1:
      gun = &Material1, magazine = &MagazineMaterial1;
      break;
    case 2:
      gun = &Material2, magazine = &MagazineMaterial2;
      break;
    default:
      // For a number outside 0 to 2 both renderers keep the materials they have.
      return;
  }
  if (ThisGunsMeshRenderer) ThisGunsMeshRenderer->SetSharedMaterial(*gun);
  if (MagazineMeshRenderer) MagazineMeshRenderer->SetSharedMaterial(*magazine);
}

void UnlockPanelGun::ShowNextSkin() {
  if (!_skin1Unlocled)
    Dress(1);
  else if (!_skin2Unlocked)
    Dress(2);
}

void UnlockPanelGun::BuySkinClicked() {
  ArsenalGunKeys keys;
  if (!ArsenalGunKeys::For(static_cast<int>(ThisGunType), nullptr, keys)) return;
  int skin = 0;
  // With skin 1 unlocked and skin 2 locked, this stores skin 2 as unlocked and as the skin in use.
  if (!_skin1Unlocled) {
    _skin1Unlocled = true;
    skin = 1;
    engine::Prefs::SetInt(keys.skin1Unlocked, 1);
  } else if (!_skin2Unlocked) {
    _skin2Unlocked = true;
    skin = 2;
    engine::Prefs::SetInt(keys.skin2Unlocked, 1);
  } else {
    return;
  }
  _currentMaterial = skin;
  engine::Prefs::SetInt(keys.skin, skin);
  engine::Prefs::Save();
}
