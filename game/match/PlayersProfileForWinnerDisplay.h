#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Text;
}  // namespace engine

// One scoreboard row: a soldier's name, kills, deaths and headshots.
class PlayersProfileForWinnerDisplay : public engine::Component {
 public:
  engine::Ref<engine::Text> Name, Kills, Death, HeadShots;

  void SetName(const std::string& name);
  void SetKills(int kills);
  void SetDeaths(int deaths);
  void SetHeadShots(int headShots);
};
