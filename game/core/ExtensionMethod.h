/*
 * Combines vectors component by component: (2, 3, 4) times (5, 6, 7) gives (10, 18, 28).
 */
#pragma once

#include <glm/glm.hpp>

// Vector helpers.
struct ExtensionMethod {
  static glm::vec3 Multiply(const glm::vec3& a, const glm::vec3& b) { return a * b; }
  static glm::vec3 AverageRotation(const glm::vec3& a, const glm::vec3& b) { return (a + b) / 2.f; }
};
