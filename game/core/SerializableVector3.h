#pragma once

#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// A 3-component vector that the save files can hold.
struct SerializableVector3 {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;

  SerializableVector3() = default;
  SerializableVector3(float x, float y, float z);
  SerializableVector3(const glm::vec3& v);  // NOLINT: converts like the vector it stands for
  SerializableVector3(const glm::vec2& v);  // NOLINT: z = 0
  operator glm::vec3() const;
  operator glm::vec2() const;  // drops z

  bool operator==(const SerializableVector3&) const = default;

  static constexpr std::string_view kNrbfTypeName = "SerializableVector3";
  static constexpr bool kNrbfByReference = false;
  template <class S, class F>
  static void NrbfFields(S& s, F&& field) {
    field("x", s.x);
    field("y", s.y);
    field("z", s.z);
  }
};
