#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The campaign's kills-of-needed counter and the lives row.
class LivesAndKillsInLevelIndication : public engine::Component {
 public:
  static engine::Ref<LivesAndKillsInLevelIndication> Instance;
  static LivesAndKillsInLevelIndication* GetInstance();

  engine::Ref<engine::Text> TotalKillsByKillsNeeded;
  // The template of one life icon, itself the first icon.
  engine::Ref<engine::Image> LifeImage;
  std::vector<engine::Ref<engine::Image>> LivesImages;

  void AddNewKill(int kills, int killsNeeded);
  void SetTotalLives(int lives);
  void AddNewLife();
  void AddNewDeath();

 private:
  engine::Image* CopyLife();
};
