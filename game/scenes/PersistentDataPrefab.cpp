/*
 * Attaches the saved-state components and fills those that have authored values as soon as they
 * are added. Make does this on the persistent root, PlaceLoaders on two separate objects.
 */
#include "scenes/PersistentDataPrefab.h"

#include "core/FetchingAndUpdatingGamestoreMainMenu.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/GameStoreManagerMainMenu.h"
#include "core/PlayerEditorData.h"
#include "core/PlayerManagerMainMenu.h"
#include "core/StoreEditorData.h"
#include "engine/Engine.h"

engine::Prefab PersistentDataPrefab::Make() {
  return {
      "PersistentData", [](engine::GameObject& root) {
        PlayerEditorData::Load().Apply(
            *root.AddComponent<FetchingAndUpdatingPlayerManagerMainMenu>());
        StoreEditorData::Load().Apply(*root.AddComponent<FetchingAndUpdatingGamestoreMainMenu>());
      }};
}

void PersistentDataPrefab::PlaceLoaders() {
  // The profile first: the store's first-run seeding reads it.
  engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManagerMainMenu>();
  // Only the store takes authored values here; the profile loader is added as it stands.
  StoreEditorData::Load().Apply(
      *engine::GameObject::Create("Store")->AddComponent<GameStoreManagerMainMenu>());
}
