/*
 * Converts between the storable vector and glm's types; going through vec2 loses z, which comes
 * back as 0.
 */
#include "core/SerializableVector3.h"

SerializableVector3::SerializableVector3(float x, float y, float z) : x(x), y(y), z(z) {}

SerializableVector3::SerializableVector3(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}

SerializableVector3::SerializableVector3(const glm::vec2& v) : x(v.x), y(v.y), z(0.f) {}

SerializableVector3::operator glm::vec3() const {
  return {x, y, z};
}

SerializableVector3::operator glm::vec2() const {
  return {x, y};
}
