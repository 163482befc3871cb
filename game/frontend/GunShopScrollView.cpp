/*
 * Gives every rectangle present in GunsShops the same anchors and a centred pivot.
 */
#include "frontend/GunShopScrollView.h"

#include "engine/ui/RectTransform.h"

void GunShopScrollView::Start() {
  for (const auto& rect : GunsShops) {
    if (!rect) continue;
    rect->SetAnchorMin({1.f, 0.f});
    rect->SetAnchorMax({0.f, 1.f});
    rect->SetPivot({0.5f, 0.5f});
  }
}
