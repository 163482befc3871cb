#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "combat/MonsterController.h"
#include "engine/core/Prefab.h"
#include "support/EngineFixture.h"

class SourceAndDestinationCoordinates;

namespace testing_support {

// The pieces of a small walled arena with a navigation mesh, route points and soldiers; used by
// the arena fixture and the fight benchmark.
struct BotArenaBuilder {
  // Ground 80 x 80 at y 0, a few cover boxes, eight route points 30 units long.
  static void BuildMap();
  // The match singletons, a user's object (no soldier) at `userAt`, and the route manager.
  static void BuildMatch(const glm::vec3& userAt);
  // The match singletons and the user's object only, for a map that brings its own routes.
  static void BuildMatchSet(const glm::vec3& userAt);
  // The game's soldier and bullet templates (scenes/SoldierPrefab).
  static engine::Prefab SoldierPrefab();
  static engine::Prefab BulletPrefab();
  // Spawns a bot of `team` and lists it in its team.
  static MonsterController* AddBot(const std::string& name, const std::string& team);
  // A box collider (with its object) of `size` at `center`.
  static engine::GameObject* Box(const std::string& name, const glm::vec3& center,
                                 const glm::vec3& size, const std::string& tag);
};

class BotArena : public EngineFixture {
 protected:
  void SetUp() override;
  // The match and its map, in a team match unless the mode was set before.
  void Build(const glm::vec3& userAt = {0.f, 0.f, -35.f});
  MonsterController* AddBot(const std::string& name, const std::string& team) {
    return BotArenaBuilder::AddBot(name, team);
  }
  std::vector<SourceAndDestinationCoordinates*> Points() const;
};

}  // namespace testing_support
