/*
 * Switches a list of scene objects on or off together, through an instance that GetInstance looks
 * up on first use and keeps in a static.
 */
#include "frontend/ShowOrHideMainMenuComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<ShowOrHideMainMenuComponents> ShowOrHideMainMenuComponents::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { ShowOrHideMainMenuComponents::Instance = nullptr; });
}

ShowOrHideMainMenuComponents* ShowOrHideMainMenuComponents::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<ShowOrHideMainMenuComponents>();
  return Instance.get();
}

void ShowOrHideMainMenuComponents::ShowMainMenuComponents(bool show) {
  // Empty references are skipped, so a partly filled list still works.
  for (const auto& g : MainMenuComponents)
    if (g) g->SetActive(show);
}
