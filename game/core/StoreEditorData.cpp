/*
 * Reads the store's authored data from its JSON file, falls back to built-in values where the file
 * gives none, and copies the result into the two menu components. Load must take the catalogue
 * first, because the showcase ids are checked against it; the counts and the gun id stand alone. A
 * bad entry is reported and loading goes on, so Load returns a catalogue and a showcase with at
 * least one entry each.
 */
#include "core/StoreEditorData.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "core/Constants.h"
#include "core/EditorDataFile.h"
#include "core/FetchingAndUpdatingGamestoreMainMenu.h"
#include "core/GameStoreManagerMainMenu.h"

namespace {
// Fallback for the required numbers. The smallest int lies below each lower bound used with it, so
// it can't be confused with an accepted value.
constexpr int kMissing = std::numeric_limits<int>::min();

std::optional<AssetData> ReadItem(const EditorDataFile& f, const nlohmann::json& j,
                                  const std::string& where) {
  if (!j.is_object()) {
    f.Report(where, "is not an object; the item is left out");
    return std::nullopt;
  }
  int id = f.Int(j, where, "AssetID", kMissing, 0);
  int price = f.Int(j, where, "Price", kMissing, 0);
  int quantity = f.Int(j, where, "Quantity", kMissing, 1);
  int currency = f.Int(j, where, "CashType", kMissing, 0, 1);
  int category = f.Int(j, where, "Category", kMissing, 0, 5);
  // Tested only after all five reads, so one bad field doesn't keep the others from being checked.
  if (id == kMissing || price == kMissing || quantity == kMissing || currency == kMissing ||
      category == kMissing) {
    f.Report(where, "is incomplete; the item is left out");
    return std::nullopt;
  }
  AssetData item(id);
  item.Name = f.Text(j, where, "Name", "");
  // Price was read with a lower bound of 0, so the cast to unsigned can't turn a negative number
  // into a huge price.
  item.Price = static_cast<std::uint32_t>(price);
  item.Quantity = quantity;
  item.CashType = static_cast<AssetData::PurchaseType>(currency);
  item.Category = static_cast<AssetData::AmoType>(category);
  // The optional fields are written only when their key is present; otherwise they keep what
  // AssetData's constructor gave them.
  if (j.contains("Image")) item.Image = f.Text(j, where, "Image", "");
  if (j.contains("IsPurchaseRequired"))
    item.IsPurchaseRequired = f.Bool(j, where, "IsPurchaseRequired", false);
  if (j.contains("ReferenceAssetID"))
    item.ReferenceAssetID = f.Int(j, where, "ReferenceAssetID", -1);
  return item;
}
}  // namespace

std::vector<AssetData> StoreEditorData::BuiltInCatalogue() {
  using Amo = AssetData::AmoType;
  using Pay = AssetData::PurchaseType;
  auto item = [](int id, const char* name, std::uint32_t price, Pay pay, int quantity, Amo cat) {
    AssetData a(id);
    a.Name = name;
    a.Price = price;
    a.CashType = pay;
    a.Quantity = quantity;
    a.Category = cat;
    return a;
  };
  return {item(Constants::ScarBulletsIndex, "Scar Magazine", 300, Pay::Cash, 20, Amo::Bullet),
          item(Constants::AR15bulletsIndex, "AR15 Magazine", 250, Pay::Cash, 20, Amo::Bullet),
          item(Constants::SniperBulletsIndex, "Sniper Magazine", 400, Pay::Cash, 10, Amo::Bullet),
          item(Constants::GrenadesNumberIndex, "Grenade", 200, Pay::Cash, 1, Amo::Grenade),
          item(Constants::HelmetNumberIndex, "Helmet", 60, Pay::Gold, 1, Amo::Helmet),
          item(Constants::JackerNumberIndex, "Body Armour", 40, Pay::Gold, 1, Amo::Kelvar)};
}

StoreEditorData StoreEditorData::Load() {
  StoreEditorData d;
  EditorDataFile f(kFileName);
  const nlohmann::json& root = f.root();
  if (const nlohmann::json* items = f.Array(root, "", "catalogue")) {
    for (std::size_t i = 0; i < items->size(); ++i) {
      std::string where = "catalogue[" + std::to_string(i) + "]";
      auto item = ReadItem(f, (*items)[i], where);
      if (!item) continue;
      // The first item with an id wins: of the ids 5, 7, 5 the third entry is dropped.
      bool taken = std::any_of(d.catalogue.begin(), d.catalogue.end(),
                               [&](const AssetData& a) { return a.AssetID == item->AssetID; });
      if (taken) {
        f.Report(where + ".AssetID", "repeats an earlier item; the item is left out");
        continue;
      }
      d.catalogue.push_back(std::move(*item));
    }
  }
  // An empty catalogue would sell everything for nothing.
  if (d.catalogue.empty()) d.catalogue = BuiltInCatalogue();
  if (const nlohmann::json* show = f.Array(root, "", "showcase")) {
    for (std::size_t i = 0; i < show->size(); ++i) {
      std::string where = "showcase[" + std::to_string(i) + "]";
      const nlohmann::json& v = (*show)[i];
      // The integer test comes first because get would throw on text or an object. Comparing as
      // long long keeps a number too big for 32 bits from being cut down to an id that happens to
      // exist.
      bool known = v.is_number_integer() &&
                   std::any_of(d.catalogue.begin(), d.catalogue.end(),
                               [&](const AssetData& a) { return a.AssetID == v.get<long long>(); });
      if (!known) {
        f.Report(where, "is not the id of a catalogue item; it is left out");
        continue;
      }
      d.showcase.push_back(v.get<std::int32_t>());
    }
  }
  // With no usable showcase entry the whole catalogue is shown, in its own order.
  if (d.showcase.empty())
    for (const AssetData& a : d.catalogue) d.showcase.push_back(a.AssetID);
  if (const nlohmann::json* c = f.Object(root, "", "firstRunCounts")) {
    auto count = [&](const char* key, std::int32_t& field) {
      // The field is both fallback and target, so a count the file doesn't give keeps the value
      // from the struct's initialiser.
      field = f.Int(*c, "firstRunCounts", key, field, 0);
    };
    count("ScarBullet_Default_Count", d.ScarBullet_Default_Count);
    count("AR15Bullet_Default_Count", d.AR15Bullet_Default_Count);
    count("SniperBullet_Default_Count", d.SniperBullet_Default_Count);
    count("Grenade_Default_Count", d.Grenade_Default_Count);
    count("Helmet_Default_Count", d.Helmet_Default_Count);
    count("Kelvar_Default_Count", d.Kelvar_Default_Count);
  }
  d.CurrentDefaultGunId = f.Int(root, "", "CurrentDefaultGunId", d.CurrentDefaultGunId,
                                Constants::ScarGunIndex, Constants::SniperGunIndex);
  return d;
}

// The outer loop runs over the showcase, so its order becomes the panel's order: ids 3, 1 put item
// 3 first, and an id listed twice gives two entries. The group list is cleared first so that a
// second call replaces the items instead of adding to them.
void StoreEditorData::Apply(GameStoreManagerMainMenu& store) const {
  store.AssetDataInfo = catalogue;
  store._AssetGroupList.clear();
  for (std::int32_t id : showcase)
    for (const AssetData& a : catalogue)
      if (a.AssetID == id) store._AssetGroupList.push_back(a);
}

void StoreEditorData::Apply(FetchingAndUpdatingGamestoreMainMenu& data) const {
  data.ScarBullet_Default_Count = ScarBullet_Default_Count;
  data.AR15Bullet_Default_Count = AR15Bullet_Default_Count;
  data.SniperBullet_Default_Count = SniperBullet_Default_Count;
  data.Grenade_Default_Count = Grenade_Default_Count;
  data.Helmet_Default_Count = Helmet_Default_Count;
  data.Kelvar_Default_Count = Kelvar_Default_Count;
  data.CurrentDefaultGunId = CurrentDefaultGunId;
}
