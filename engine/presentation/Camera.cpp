/*
 * Converts points between world, viewport and screen space and keeps the list of enabled cameras
 * whose image effects run at the end of the frame. The conversions meet in HalfExtents: world to
 * viewport divides by the view's half size at the point's depth, viewport to world multiplies by
 * it, and the screen variants only add scaling by the display's pixels. OnEnable and OnDisable
 * maintain the list that RenderCameras walks, while main and allCameras search by component type
 * instead.
 */
#include "engine/presentation/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/ReusableSnapshot.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/presentation/ImageEffects.h"
#include "engine/ui/Display.h"

namespace engine {

namespace {
std::vector<Ref<Camera>>& liveCameras() {
  static std::vector<Ref<Camera>> cameras;
  return cameras;
}
const bool registered = ProcessStatics::Register([] { liveCameras().clear(); });

void RenderCameras() {
  ReusableSnapshot<Ref<Camera>> cameras(liveCameras());  // an effect may enable or disable cameras
  for (auto& c : cameras)
    if (c && c->isActiveAndEnabled())
      ImageEffects::RenderChain(*c->gameObject(), c->pixelWidth(), c->pixelHeight());
}
}  // namespace

void Camera::OnEnable() {
  static const bool system = [] {
    Runtime::RegisterSystem(FramePhase::EndOfFrame, "cameras", RenderCameras);
    return true;
  }();
  (void)system;
  liveCameras().emplace_back(this);
}

void Camera::OnDisable() {
  // Also sweeps out references whose camera is already gone, not just this one.
  std::erase_if(liveCameras(), [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

float Camera::aspect() const {
  if (aspect_ > 0.f) return aspect_;
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

void Camera::SetAspect(float value) {
  // A non-positive or non-finite aspect would make every conversion meaningless.
  aspect_ = (std::isfinite(value) && value > 0.f) ? value : 0.f;
}

void Camera::ResetAspect() {
  aspect_ = 0.f;
}

int Camera::pixelWidth() const {
  return Display::width();
}

int Camera::pixelHeight() const {
  return Display::height();
}

Camera* Camera::main() {
  // Asked many times a frame: the answer holds until a component, an activation, an enabled
  // flag or a tag changes anywhere (the look-up epoch).
  static std::uint64_t epoch = 0;
  static Ref<Camera> cached;
  if (epoch == Runtime::lookupEpoch()) return cached.get();
  Camera* found = nullptr;
  // The visitor returns true to go on and false to stop, so the first match ends the walk.
  detail::ForEachOfType<Camera>(false, [&](Camera* c) {
    if (!c->enabled() || !c->CompareTag("MainCamera")) return true;
    found = c;
    return false;
  });
  cached = found;
  // Stored even when nothing was found, so a missing main camera does not cost a search on every
  // call.
  epoch = Runtime::lookupEpoch();
  return found;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->enabled()) out.push_back(c);
  return out;
}

int Camera::allCamerasCount() {
  return static_cast<int>(allCameras().size());
}

glm::vec2 Camera::HalfExtents(float distance) const {
  if (orthographic) return {orthographicSize * aspect(), orthographicSize};
  // At 60 degrees and distance 10 the half height is tan(30 degrees) x 10, about 5.77, and at
  // aspect 2 the half width is about 11.55.
  float halfHeight = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * distance;
  return {halfHeight * aspect(), halfHeight};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const Transform* t = transform();
  glm::vec3 local = glm::inverse(t->rotation()) * (world - t->position());
  float distance = local.z;
  glm::vec2 half = HalfExtents(orthographic ? 1.f : distance);
  // A perspective point in the camera's own plane has zero extents; the centre is returned in
  // place of a division by zero.
  if (half.x == 0.f || half.y == 0.f) return {0.5f, 0.5f, distance};
  return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, distance};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  const Transform* t = transform();
  glm::vec2 half = HalfExtents(orthographic ? 1.f : viewport.z);
  // Undoes WorldToViewportPoint: viewport x 0.75 lies 0.25 x 2 = 0.5 of a half width right of the
  // axis.
  glm::vec3 local{(viewport.x - 0.5f) * 2.f * half.x, (viewport.y - 0.5f) * 2.f * half.y,
                  viewport.z};
  return t->position() + t->rotation() * local;
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
  return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()),
          screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()),
          viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
  // The caller's z is replaced by the near distance, so the ray begins on that plane.
  glm::vec3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  if (orthographic) return Ray(origin, transform()->forward());
  // Aimed through the point at unit distance, so a zero near plane still gives a direction.
  glm::vec3 far = ViewportToWorldPoint({viewport.x, viewport.y, 1.f});
  // The camera's position, the near point and this far point lie on one line, so the direction
  // also holds from the origin chosen above.
  return Ray(origin, far - transform()->position());
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
