#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class Image;
class Text;
}  // namespace engine

// The campaign result panel: title, level, the statistics rows of the mission type, and up to
// three stars struck by the time left.
class LevelCompletedDisplay : public engine::Component {
 public:
  static engine::Ref<LevelCompletedDisplay> Instance;
  // Instance when set, else the one found in the scene, not stored.
  static LevelCompletedDisplay* GetInstance();

  static constexpr float kStarInterval = 0.6f;

  // Each statistics text sits in its row object, its parent.
  engine::Ref<engine::Text> TotalAvailableTime, TotalTakenTime, TotalKills, TotalEnemies,
      SuccessOrFailed, CurrentLevel, TotalHeadShots, TotalDeaths, HostagesKilled;
  engine::Ref<engine::Image> SuccessBG;
  std::string VictoryImage, FailedImage;
  std::vector<engine::Ref<engine::Image>> StarsToStrike;
  std::shared_ptr<engine::AudioClip> StrikeSound, PrintSound;

  void OnEnable() override;

  void LevelCompletedSuccessfully();
  void LevelFailed();
  // Animation events.
  void StarsStrikeInTime();
  void PlayStrikeSound();
  void PlayPrintSound();
  const engine::MethodTable* Methods() const override;

 private:
  void ShowResult(bool won);
  void FillStatistics();
  engine::Coroutine StrikeStars();
  void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
};
