#pragma once

#include <cstdint>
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
  // The match singletons, a user's object (no soldier) at `userAt`, and the route manager with
  // `routes` routes spread across the arena (at least two).
  static void BuildMatch(const glm::vec3& userAt, int routes = 8);
  // The match singletons and the user's object only, for a map that brings its own routes.
  static void BuildMatchSet(const glm::vec3& userAt);
  // The game's soldier and bullet templates (scenes/SoldierPrefab).
  static engine::Prefab SoldierPrefab();
  static engine::Prefab BulletPrefab();
  // Spawns a bot of `team` and lists it in its team.
  static MonsterController* AddBot(const std::string& name, const std::string& team);
  // A team match's fight: the difficulty set, `perSide` bots on each side (alternately a
  // team-mate and an opponent, named "Mate<i>" and "Foe<i>"), and play started.
  static std::vector<MonsterController*> StartFight(int perSide);
  // A box collider (with its object) of `size` at `center`.
  static engine::GameObject* Box(const std::string& name, const glm::vec3& center,
                                 const glm::vec3& size, const std::string& tag);
};

// One soldier's score at the end of a fight.
struct SoldierTally {
  std::string name;
  int kills = 0, deaths = 0, shots = 0;
  bool operator==(const SoldierTally&) const = default;
};
std::vector<SoldierTally> TallyOf(const std::vector<MonsterController*>& soldiers);
// A hash of the tallies in their order (FNV-1a over names and counts): equal fights, equal hash.
std::uint64_t HashOf(const std::vector<SoldierTally>& tallies);
std::string TableOf(const std::vector<SoldierTally>& tallies);

class BotArena : public EngineFixture {
 protected:
  void SetUp() override;
  // The match and its map, in a team match unless the mode was set before.
  void Build(const glm::vec3& userAt = {0.f, 0.f, -35.f}, int routes = 8);
  MonsterController* AddBot(const std::string& name, const std::string& team) {
    return BotArenaBuilder::AddBot(name, team);
  }
  std::vector<SourceAndDestinationCoordinates*> Points() const;
};

}  // namespace testing_support
