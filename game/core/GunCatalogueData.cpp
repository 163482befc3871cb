/*
 * Turns the gun file into shared settings records and hands them to the catalogue component. Load
 * builds a record from each array entry through ReadGun, drops repeats, checks the indices for
 * gaps and then picks the three defaults from the guns that were kept. A bad entry is reported
 * through EditorDataFile and reading goes on, so one faulty gun doesn't cost the others. Apply
 * fills the fields that NewGunsUnlockDetails::Build reads, so it has to come before that
 * component's Awake.
 */
#include "core/GunCatalogueData.h"

#include <algorithm>
#include <optional>
#include <set>

#include "core/EditorDataFile.h"
#include "core/NewGunsUnlockDetails.h"

namespace {
using Ostrel::WeaponSettingSO;
using Ostrel::WeaponType;

// Compares the text exactly with WeaponTypeName of the kinds listed here, so a new kind has to
// join this list before the file can name it. An empty text from a missing field ends as nullopt
// as well.
std::optional<WeaponType> TypeByName(const std::string& name) {
  for (WeaponType t : {WeaponType::RifleGun, WeaponType::SniperGun, WeaponType::PistolGun,
                       WeaponType::Melee, WeaponType::Grenade})
    if (Ostrel::WeaponTypeName(t) == name) return t;
  return std::nullopt;
}

// Reads the optional fields that are present; absent ones keep the record's values.
class GunReader {
 public:
  GunReader(const EditorDataFile& f, const nlohmann::json& j, std::string where)
      : f_(f), j_(j), where_(std::move(where)) {}
  // The field's current value goes in as the fallback, so the record's own initial value is the
  // default and isn't repeated here.
  void Int(const char* key, int& field, int min = 0) {
    if (j_.contains(key)) field = f_.Int(j_, where_, key, field, min);
  }
  void Float(const char* key, float& field, float min = 0.f, float max = 1e9f) {
    if (j_.contains(key)) field = f_.Float(j_, where_, key, field, min, max);
  }
  void Bool(const char* key, bool& field) {
    if (j_.contains(key)) field = f_.Bool(j_, where_, key, field);
  }
  void Text(const char* key, std::string& field) {
    if (j_.contains(key)) field = f_.Text(j_, where_, key, field);
  }
  void Vec3(const char* key, glm::vec3& field) {
    // The const operator[] of nlohmann::json needs the key to exist, so this check must come
    // before the lookup.
    if (!j_.contains(key)) return;
    const nlohmann::json& v = j_[key];
    // All three elements are checked before the field is touched: [0.1, "x", 0] leaves the whole
    // vector as it was instead of changing part of it.
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() ||
        !v[2].is_number()) {
      f_.Report(EditorDataFile::Join(where_, key), "is not three numbers; the default is used");
      return;
    }
    field = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  }

 private:
  // Both are held by reference, so a reader must not outlive the file object or the JSON node it
  // was made from.
  const EditorDataFile& f_;
  const nlohmann::json& j_;
  std::string where_;
};

// Name, index and kind are required and give null when bad; everything read after them is optional
// and starts from the record's built-in values.
std::shared_ptr<WeaponSettingSO> ReadGun(const EditorDataFile& f, const nlohmann::json& j,
                                         const std::string& where) {
  if (!j.is_object()) {
    f.Report(where, "is not an object; the gun is left out");
    return nullptr;
  }
  auto s = std::make_shared<WeaponSettingSO>();
  s->weaponName = f.Text(j, where, "weaponName", "");
  // The fallback of -1 lies below the least valid index, which tells a missing index apart from a
  // real gun 0.
  int index = f.Int(j, where, "WeaponIndex", -1, 0);
  auto type = TypeByName(f.Text(j, where, "weaponType", ""));
  if (s->weaponName.empty() || index < 0 || !type) {
    // An unknown kind is still a proper text to f.Text, so the mismatch has to be reported here.
    if (!type) f.Report(EditorDataFile::Join(where, "weaponType"), "is no weapon kind");
    f.Report(where, "is incomplete; the gun is left out");
    return nullptr;
  }
  s->WeaponIndex = index;
  s->weaponType = *type;
  GunReader r(f, j, where);
  r.Text("weaponIcon", s->weaponIcon);
  r.Text("MuzzleFlashParticlesFX", s->MuzzleFlashParticlesFX);
  r.Text("shotSFX", s->shotSFX);
  r.Text("reloadingSFX", s->reloadingSFX);
  r.Text("emptySFX", s->emptySFX);
  r.Int("shellsPoolSize", s->shellsPoolSize);
  r.Float("shellEjectingForce", s->shellEjectingForce);
  r.Int("damageMinimum", s->damageMinimum);
  r.Int("damageMaximum", s->damageMaximum);
  r.Float("rigidBodyHitForce", s->rigidBodyHitForce);
  r.Float("fireRate", s->fireRate);
  r.Float("spread", s->spread);
  r.Vec3("recoil", s->recoil);
  r.Float("WeaponsWeight", s->WeaponsWeight);
  // The text starts from the record's own currency, so an absent key passes the comparison below
  // and changes nothing. An unknown word such as "silver" is reported and also leaves the currency
  // alone.
  std::string currency = s->Currency == Ostrel::CurrencyType::gold ? "gold" : "cash";
  r.Text("Currency", currency);
  if (currency == "gold")
    s->Currency = Ostrel::CurrencyType::gold;
  else if (currency == "cash")
    s->Currency = Ostrel::CurrencyType::cash;
  else
    f.Report(EditorDataFile::Join(where, "Currency"), "is not \"cash\" or \"gold\"");
  r.Int("Price", s->Price);
  r.Bool("canUseScope", s->canUseScope);
  r.Bool("CanAim", s->CanAim);
  r.Float("scopeFOV", s->scopeFOV, 0.f, 179.f);
  r.Float("scopeSensitivityX", s->scopeSensitivityX);
  r.Float("scopeSensitivityY", s->scopeSensitivityY);
  r.Float("meleeAttackDistance", s->meleeAttackDistance);
  r.Float("meleeAttackRate", s->meleeAttackRate);
  r.Int("meleeDamagePoints", s->meleeDamagePoints);
  r.Float("meleeRigidbodyHitForce", s->meleeRigidbodyHitForce);
  r.Float("meleeHitTime", s->meleeHitTime);
  r.Text("meleeHitFX", s->meleeHitFX);
  r.Float("bulletInitialVelocity", s->bulletInitialVelocity);
  r.Float("airResistanceForce", s->airResistanceForce);
  r.Int("projectilePoolSize", s->projectilePoolSize);
  r.Float("throwForce", s->throwForce);
  r.Int("BulletPowerVal", s->BulletPowerVal);
  // Checked after both fields are read, since one authored value can also clash with the other's
  // built-in one. A minimum of 40 with a maximum of 25 becomes 40 for both.
  if (s->damageMaximum < s->damageMinimum) {
    f.Report(EditorDataFile::Join(where, "damageMaximum"),
             "is below damageMinimum; the minimum is used for both");
    s->damageMaximum = s->damageMinimum;
  }
  return s;
}
}  // namespace

GunCatalogueData GunCatalogueData::Load() {
  GunCatalogueData d;
  EditorDataFile f(kFileName);
  const nlohmann::json& root = f.root();
  // Ordered, because the gap check below walks the indices from the lowest up.
  std::set<int> indices;
  std::set<std::string> names;
  if (const nlohmann::json* list = f.Array(root, "", "guns")) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      std::string where = "guns[" + std::to_string(i) + "]";
      auto gun = ReadGun(f, (*list)[i], where);
      if (!gun) continue;
      // The first gun in file order keeps a contested index or name.
      if (!indices.insert(gun->WeaponIndex).second || !names.insert(gun->weaponName).second) {
        f.Report(where, "repeats the index or name of an earlier gun; the gun is left out");
        continue;
      }
      // The list entry and the default pointers share one settings record, so a change made
      // through one is seen through the other.
      d.guns.push_back({engine::Prefab{gun->weaponName, {}}, gun});
    }
  }
  // The catalogue looks guns up by index: a gap leaves an index that names no gun.
  int expected = 0;
  // With indices 0, 1 and 3 the third step expects 2, finds 3 and reports 2. It stops there
  // because the indices after a gap would no longer match the count either.
  for (int index : indices) {
    if (index != expected) {
      f.Report("guns", "has no gun of WeaponIndex " + std::to_string(expected) +
                           "; guns stored under the missing index fall back to their kind's best");
      break;
    }
    ++expected;
  }
  // Needs the finished list. A name counts when its gun is also of the wanted kind; otherwise the
  // kind's first gun in file order is taken, which need not have the lowest index because sorting
  // happens later in Build. Null means the kind has no gun, and Build skips a null default.
  auto pick = [&](const char* key, WeaponType kind) -> std::shared_ptr<WeaponSettingSO> {
    std::string name = f.Text(root, "", key, "");
    if (auto s = d.Find(name); s && s->weaponType == kind) return s;
    if (!name.empty()) f.Report(key, "names no gun of its kind; the kind's first gun is used");
    for (const GunTemplate& g : d.guns)
      if (g.weaponSetting->weaponType == kind) return g.weaponSetting;
    return nullptr;
  };
  d.defaultPistol = pick("DefaultPistol", WeaponType::PistolGun);
  d.defaultRifle = pick("DefaultRifleGun", WeaponType::RifleGun);
  d.defaultSniper = pick("DefaultSniper", WeaponType::SniperGun);
  return d;
}

std::shared_ptr<Ostrel::WeaponSettingSO> GunCatalogueData::Find(
    const std::string& weaponName) const {
  for (const GunTemplate& g : guns)
    if (g.weaponSetting && g.weaponSetting->weaponName == weaponName) return g.weaponSetting;
  return nullptr;
}

// Copies the list of templates while the settings records stay shared. Sorting and splitting by
// kind are left to Build.
void GunCatalogueData::Apply(NewGunsUnlockDetails& catalogue) const {
  catalogue.AllGuns = guns;
  catalogue.DefaultPistol = defaultPistol;
  catalogue.DefaultRifleGun = defaultRifle;
  catalogue.DefaultSniper = defaultSniper;
}
