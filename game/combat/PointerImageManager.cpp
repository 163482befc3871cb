/*
 * Keeps one static reference to the aim image so that it can be switched from static calls. Until
 * Awake has filled it, showing or hiding does nothing and the query answers false.
 */
#include "combat/PointerImageManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/ui/Image.h"

engine::Ref<engine::Image> PointerImageManager::PointerImage;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { PointerImageManager::PointerImage = nullptr; });
}  // namespace

void PointerImageManager::Awake() {
  PointerImage = GetComponent<engine::Image>();
}

void PointerImageManager::SetPointerImage(bool toShow) {
  if (PointerImage) PointerImage->gameObject()->SetActive(toShow);
}

bool PointerImageManager::IsPointerShown() {
  return PointerImage && PointerImage->gameObject()->activeSelf();
}
