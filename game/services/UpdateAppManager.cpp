/*
 * Shows the update prompt and opens the game's store page, reached through one shared instance
 * that Awake sets or GetInstance looks up.
 */
#include "services/UpdateAppManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Application.h"

engine::Ref<UpdateAppManager> UpdateAppManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { UpdateAppManager::Instance = nullptr; });
}

UpdateAppManager* UpdateAppManager::GetInstance() {
  // Covers a call made before Awake has set the instance; a failed lookup is repeated on the next
  // call.
  if (!Instance) Instance = engine::FindObjectOfType<UpdateAppManager>();
  return Instance.get();
}

void UpdateAppManager::Awake() {
  Instance = this;
}

void UpdateAppManager::ShowUpdatePanel(bool UpdateCompulsary) {
  if (UpdatePanel) UpdatePanel->SetActive(true);
  if (UpdatePanelCloseButton) UpdatePanelCloseButton->SetActive(!UpdateCompulsary);
}

void UpdateAppManager::GoToPlayStore() {
  engine::Application::OpenURL("market://details?id=" + engine::Application::identifier());
}

const engine::MethodTable* UpdateAppManager::Methods() const {
  // Static, so the table is built on the first call and the returned pointer stays valid.
  static const engine::MethodTable table =
      engine::MethodTable().Add("GoToPlayStore", &UpdateAppManager::GoToPlayStore);
  return &table;
}
