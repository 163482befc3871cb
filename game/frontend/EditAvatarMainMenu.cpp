/*
 * Adds a click listener in Start that hides the panel if it still exists.
 */
#include "frontend/EditAvatarMainMenu.h"

#include "engine/core/GameObject.h"

void EditAvatarMainMenu::Start() {
  if (!CancelButton) return;
  engine::Ref<engine::GameObject> panel(gameObject());
  CancelButton->onClick.AddListener([panel] {
    if (panel) panel->SetActive(false);
  });
}
