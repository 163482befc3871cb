#pragma once

#include <glm/glm.hpp>

class MonsterController;
namespace engine {
class GameObject;
}  // namespace engine

// What a pilot's eye tells: whether a point of a target can be seen (and so shot) from the
// eye, and whether a soldier is up and fighting.
namespace pilot_sight {

// True when nothing but the target itself (or one of its parts) lies between the eye and the
// point.
bool ClearLine(const glm::vec3& eye, const glm::vec3& point, engine::GameObject* target);
// The soldier on `g` while it is active and alive, else null.
MonsterController* LiveSoldier(engine::GameObject* g);

}  // namespace pilot_sight
