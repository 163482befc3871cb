/*
 * Tells whether a screen point falls inside the gun picture by passing the point, the rectangle
 * and the camera to the engine's rectangle test.
 */
#include "combat/PointerWithinGunImageTest.h"

#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/presentation/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

engine::Ref<PointerWithinGunImageTest> PointerWithinGunImageTest::_instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { PointerWithinGunImageTest::_instance = nullptr; });
}  // namespace

PointerWithinGunImageTest* PointerWithinGunImageTest::GetInstance() {
  return engine::CachedInstance(_instance);
}

// RenderingCamera has to be the camera that draws the picture, since the rectangle is compared
// with the point as seen through it.
bool PointerWithinGunImageTest::IsInTouchWithinGunRect(glm::vec2 point) const {
  return engine::RectTransformUtility::RectangleContainsScreenPoint(GunRect.get(), point,
                                                                    RenderingCamera.get());
}
