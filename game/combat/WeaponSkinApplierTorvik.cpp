/*
 * Turns the saved skin choice into materials for a gun and its magazine. KeysOf maps the gun type
 * to three preference keys, WornSkin reads them and settles on a skin number, and Start uses that
 * number as an index into two parallel material arrays.
 */
#include "combat/WeaponSkinApplierTorvik.h"

#include <string_view>

#include "core/Constants.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/storage/Prefs.h"

namespace {
struct SkinKeys {
  std::string_view worn, skin1Unlocked, skin2Unlocked;
};

// Scar leaves the switch by break and shares the final return, which also serves a value outside
// the enum.
SkinKeys KeysOf(WeaponSkinApplierTorvik::GunType type) {
  using T = WeaponSkinApplierTorvik::GunType;
  switch (type) {
    case T::AR15:
      return {Constants::_currentaAr15skin, Constants::IsAr15Skin1Unlocked,
              Constants::IsAr15Skin2Unlocked};
    case T::Sniper:
      return {Constants::_currentSniperSkin, Constants::IsSniperSkin1Unlocked,
              Constants::IsSniperSkin2Unlocked};
    case T::Scar:
      break;
  }
  return {Constants::_currentScarSkin, Constants::IsScarSkin1Unlocked,
          Constants::IsScarSkin2Unlocked};
}
}  // namespace

// A missing preference reads as 0. A stored 2 whose unlock flag is 0 gives 0, and so does a stored
// 5.
int WeaponSkinApplierTorvik::WornSkin(GunType type) {
  const SkinKeys keys = KeysOf(type);
  const int skin = engine::Prefs::GetInt(keys.worn, 0);
  if (skin == 1) return engine::Prefs::GetInt(keys.skin1Unlocked, 0) == 1 ? 1 : 0;
  if (skin == 2) return engine::Prefs::GetInt(keys.skin2Unlocked, 0) == 1 ? 2 : 0;
  return 0;
}

void WeaponSkinApplierTorvik::Start() {
  _currentMaterial = WornSkin(ThisGunType);
  const std::shared_ptr<engine::Material> gun[kSkins] = {Material0, Material1, Material2};
  const std::shared_ptr<engine::Material> magazine[kSkins] = {MagazineMaterial0, MagazineMaterial1,
                                                              MagazineMaterial2};
  // WornSkin returns 0, 1 or 2, which keeps the index inside the kSkins entries; a new skin needs
  // both arrays and WornSkin extended.
  const auto i = static_cast<std::size_t>(_currentMaterial);
  // Model and magazine are checked apart, so a missing material leaves that one renderer as it
  // was.
  if (ThisGunsMeshRenderer && gun[i]) ThisGunsMeshRenderer->SetSharedMaterial(gun[i]);
  if (MagazineMeshRenderer && magazine[i]) MagazineMeshRenderer->SetSharedMaterial(magazine[i]);
}
