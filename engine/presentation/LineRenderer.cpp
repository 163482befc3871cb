/*
 * Edits the point list of a line, checking the index on single-point access so that a bad one
 * never reaches the vector.
 */
#include "engine/presentation/LineRenderer.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  // Existing points survive: growing from 2 to 4 keeps the first two, and shrinking drops points
  // from the end.
  positions_.resize(static_cast<std::size_t>(std::max(0, count)), glm::vec3(0.f));
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
  if (index < 0 || index >= positionCount()) {
    Log::Warning("LineRenderer.SetPosition: index " + std::to_string(index) + " out of range");
    return;
  }
  positions_[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return glm::vec3(0.f);
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<glm::vec3>& positions) {
  positions_ = positions;
}

}  // namespace engine
