/*
 * Makes the back button hide the panel that was set when Start ran.
 */
#include "frontend/RewardManagerMainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void RewardManagerMainMenu::Start() {
  if (!BackButton) return;
  BackButton->onClick.AddListener([panel = MainPanel] {
    if (panel) panel->SetActive(false);
  });
}
