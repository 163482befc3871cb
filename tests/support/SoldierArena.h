#pragma once

#include <string>

#include "combat/MonsterController.h"
#include "support/EngineFixture.h"

namespace testing_support {

// A match scene with the match singletons, the user's soldier and bots placed by hand.
class SoldierArena : public EngineFixture {
 protected:
  void SetUp() override;
  // Builds the match scene; call after setting the game mode and level statics.
  void BuildMatch();
  MonsterController* AddBot(const std::string& name, const std::string& team,
                            const glm::vec3& position = {0.f, 0.f, 0.f});

  MonsterController* user = nullptr;
};

}  // namespace testing_support
