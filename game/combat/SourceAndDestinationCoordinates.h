#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// One route point of the map: this object is one end, its first child the other. The user's
// side runs the route from the child to the point, the opponents the other way round.
class SourceAndDestinationCoordinates : public engine::Component {
 public:
  bool IsUsedByTeam = false;
  bool IsUsedByEnemy = false;
  glm::vec3 Source{0.f};
  glm::vec3 Destination{0.f};

  // The side's start and goal, read live from the two objects.
  glm::vec3 GetSource(std::string_view team) const;
  glm::vec3 GetDestination(std::string_view team) const;
  glm::vec3 GetSourcePoint(std::string_view team) const { return GetSource(team); }
  bool IsUsed(std::string_view team) const;
  void SetIsUsed(std::string_view team, bool istrue);

  void Awake() override;
  void Start() override;

 private:
  void CacheEnds();
  glm::vec3 PointEnd() const;
  glm::vec3 ChildEnd() const;
};
