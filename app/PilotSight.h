#pragma once

#include <vector>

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

// The nearest target in sight among those considered, chosen as a walk through them in the
// order given chooses: one nearer than the best so far and within its range replaces it when
// the line to it is clear; of equally near ones the first stays. The sight lines (the costly
// part) are asked nearest first and only until the choice is made. Keep one per pilot: its
// storage serves every look.
class NearestInSight {
 public:
  // Starts a look from `eye`.
  void Begin(const glm::vec3& eye);
  // A target, the point of it to see, its distance as the choice compares it, and the range
  // it counts within.
  void Consider(engine::GameObject* target, const glm::vec3& point, float distance, float range);
  // The choice among every target considered since Begin; null when none is in sight.
  engine::GameObject* Best();
  // The chosen target's point.
  const glm::vec3& Point() {
    Best();
    return point_;
  }

 private:
  struct Candidate {
    engine::GameObject* target;
    glm::vec3 point;
    float distance, range;
  };
  void Take(const Candidate& c);

  glm::vec3 eye_{0.f};
  std::vector<Candidate> pending_;
  engine::GameObject* best_ = nullptr;
  float bestDistance_ = 1e9f;
  glm::vec3 point_{0.f};
};

}  // namespace pilot_sight
