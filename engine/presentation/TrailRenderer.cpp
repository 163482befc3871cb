/*
 * Records where an object has been, as a list of timed points, oldest first. The first trail built
 * registers one frame system, which advances each trail in the live set; constructor and
 * destructor keep that set current.
 */
#include "engine/presentation/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/presentation/LiveSet.h"

namespace engine {

TrailRenderer::TrailRenderer() {
  static const bool registered = [] {
    Runtime::RegisterSystem(FramePhase::Advance, "presentation.trails", [] {
      LiveSet<TrailRenderer>::ForEach([](TrailRenderer& t) {
        if (!t.IsDestroying()) t.Advance();
      });
    });
    return true;
  }();
  (void)registered;
  LiveSet<TrailRenderer>::Add(this);
}

TrailRenderer::~TrailRenderer() {
  LiveSet<TrailRenderer>::Remove(this);
}

glm::vec3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return glm::vec3(0.f);
  return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::Advance() {
  // On an inactive object the points stay as they are, even past their age.
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  double now = Time::timeExact;
  // Dropping comes before adding, so a resting object whose last point expires gets a fresh one at
  // once.
  std::erase_if(points_, [&](const Point& p) { return now - p.born > time; });
  if (!emitting || !isActiveAndEnabled()) return;
  glm::vec3 here = transform()->position();
  if (points_.empty() || glm::length(here - points_.back().position) >= minVertexDistance)
    points_.push_back({here, now});
}

}  // namespace engine
