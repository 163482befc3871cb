/*
 * Builds the menu's data objects from the authored player and store data in a scene of their own.
 * The data holders are created first, then the store and the profile loader in the order the
 * caller asks for, and the counters last.
 */
#include "support/MenuScene.h"

#include "core/FetchingAndUpdatingGamestoreMainMenu.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/GameStoreManagerMainMenu.h"
#include "core/PlayerEditorData.h"
#include "core/PlayerManagerMainMenu.h"
#include "core/PlayerPrefsValuesAll.h"
#include "core/StoreEditorData.h"

namespace testing_support {

void MenuScene::OpenMenu(bool storeFirst) {
  LoadScene("menu", [storeFirst](engine::Scene&) {
    PlayerEditorData player = PlayerEditorData::Load();
    StoreEditorData store = StoreEditorData::Load();
    engine::GameObject* data = engine::GameObject::Create("PersistentData");
    player.Apply(*data->AddComponent<FetchingAndUpdatingPlayerManagerMainMenu>());
    store.Apply(*data->AddComponent<FetchingAndUpdatingGamestoreMainMenu>());
    // Shared by both orders, so they differ only in when the store is created. Capturing by
    // reference works because it is called within the builder, while the store data is alive.
    auto addStore = [&] {
      store.Apply(*engine::GameObject::Create("Store")->AddComponent<GameStoreManagerMainMenu>());
    };
    if (storeFirst) addStore();
    engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManagerMainMenu>();
    if (!storeFirst) addStore();
    player.Apply(*engine::GameObject::Create("Values")->AddComponent<PlayerPrefsValuesAll>());
  });
}

}  // namespace testing_support
