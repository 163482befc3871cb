#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/LevelInfo.h"
#include "core/PersonalInfoMainMenu.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Holds the live player profile and the completed-level list for the whole process, decides
// whether this is the first run and seeds the first-run profile.
class FetchingAndUpdatingPlayerManagerMainMenu : public engine::Component {
 public:
  static engine::Ref<FetchingAndUpdatingPlayerManagerMainMenu> _instance;
  static FetchingAndUpdatingPlayerManagerMainMenu* GetInstance();

  // The one live profile every screen reads and changes.
  std::shared_ptr<PersonalInfoMainMenu> PlayerSavedInfo = std::make_shared<PersonalInfoMainMenu>();
  // Stays true for the whole menu start that seeded the profile, so the inventory and the
  // settings of that start see the first run too.
  bool IsFirstGame = false;
  std::int32_t DefaultCash = 0;
  std::int32_t DefaultGold = 0;
  std::string DefaultPlayerName;
  std::shared_ptr<std::vector<LevelInfo>> LevelInfos = std::make_shared<std::vector<LevelInfo>>();

  void Awake() override;

  void LoadLevelInfo();
  // Reloads the profile; on a first run it seeds the default cash, gold and name only when the
  // profile file is missing or unreadable.
  void LoadPersonalInfo();
  // Writes the profile (after the derived statistics); false, logged, when the write failed.
  bool SavePersonalInfo();
  void SavePersonalInfoWithUIUpdate();
  bool SaveLevelInfo();
  void ReComputeStats();

  // The derived statistics of a profile, in single precision.
  static void ReComputeStats(PersonalInfoMainMenu& info);
  static void ComputeKillToDeathPercentage(PersonalInfoMainMenu& info);
  static void ComputeWinPercentage(PersonalInfoMainMenu& info);
  static void ComputeRating(PersonalInfoMainMenu& info);

 private:
  void SeedFirstRun(PersonalInfoMainMenu& info) const;
};
