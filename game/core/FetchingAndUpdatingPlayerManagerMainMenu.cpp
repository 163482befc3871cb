#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/Debugger.h"
#include "core/FileManagerMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "frontend/MainSceneManagerMainMenu.h"
#include "frontend/PlayerProfileManagerMainMenu.h"

using C = PlayerConstantDataMainMenu;

engine::Ref<FetchingAndUpdatingPlayerManagerMainMenu>
    FetchingAndUpdatingPlayerManagerMainMenu::_instance;

namespace {
const bool registered = engine::ProcessStatics::Register(
    [] { FetchingAndUpdatingPlayerManagerMainMenu::_instance = nullptr; });
}

FetchingAndUpdatingPlayerManagerMainMenu* FetchingAndUpdatingPlayerManagerMainMenu::GetInstance() {
  return engine::CachedInstance(_instance);
}

void FetchingAndUpdatingPlayerManagerMainMenu::Awake() {
  LoadLevelInfo();
  if (_instance && _instance.get() != this) {
    // The kept instance still holds the decision of an earlier menu start. The inventory and
    // the settings of this start may read it before the profile reloads, so refresh it now or
    // they would seed the inventory and reset the settings a second time.
    _instance->LoadLevelInfo();
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void FetchingAndUpdatingPlayerManagerMainMenu::LoadLevelInfo() {
  LevelInfos = std::make_shared<std::vector<LevelInfo>>();
  float version = 0.f;
  FileManagerMainMenu::GetInstance().DeserializeAndGetData(*LevelInfos, version,
                                                           std::string(C::LEVELSTARINFOPATH));
  int flag = engine::Prefs::GetInt(C::ISFIRSTGAME, 1);
  IsFirstGame = flag == 1;
  // A run that stopped between saving the profile and saving the inventory is seeded again.
  if (!IsFirstGame &&
      !FileManagerMainMenu::GetInstance().DoesFileExist(std::string(C::ASSETPURCHASEINFOPATH)))
    IsFirstGame = true;
}

void FetchingAndUpdatingPlayerManagerMainMenu::SeedFirstRun(PersonalInfoMainMenu& info) const {
  // Negative editor values would wrap to huge balances; the data loader refuses them.
  info.TotalCash = static_cast<std::uint64_t>(std::max<std::int32_t>(DefaultCash, 0));
  info.TotalGold = static_cast<std::uint64_t>(std::max<std::int32_t>(DefaultGold, 0));
  info.UserName = DefaultPlayerName;
}

void FetchingAndUpdatingPlayerManagerMainMenu::LoadPersonalInfo() {
  bool read = false;
  try {
    PlayerSavedInfo = std::make_shared<PersonalInfoMainMenu>();
    float version = 0.f;
    read = FileManagerMainMenu::GetInstance().DeserializeAndGetData(
        *PlayerSavedInfo, version, std::string(C::PERSONALINFOPATH));
  } catch (const std::exception& e) {
    Debugger::Log(std::string("profile load failed: ") + e.what());
    PlayerSavedInfo = std::make_shared<PersonalInfoMainMenu>();
    read = false;
  }
  if (!IsFirstGame) return;
  // A first run seeds only a profile it could not read: a lost stored-settings file, or a run
  // that stopped before the inventory was saved, must not reset the player's money and name.
  if (!read) {
    SeedFirstRun(*PlayerSavedInfo);
    SavePersonalInfo();
  }
  engine::Prefs::SetInt(C::ISFIRSTGAME, 0);
}

bool FetchingAndUpdatingPlayerManagerMainMenu::SavePersonalInfo() {
  if (!PlayerSavedInfo) return false;
  ReComputeStats();
  return FileManagerMainMenu::GetInstance().SerializeAndSave(
      *PlayerSavedInfo, std::string(C::PERSONALINFOPATH), 1.0f);
}

void FetchingAndUpdatingPlayerManagerMainMenu::SavePersonalInfoWithUIUpdate() {
  SavePersonalInfo();
  if (MainSceneManagerMainMenu* home = MainSceneManagerMainMenu::GetInstance())
    home->StartCoroutine(home->LoadPlayerInfo());
  if (PlayerProfileManagerMainMenu* profile = PlayerProfileManagerMainMenu::GetInstance())
    profile->StartCoroutine(profile->LoadStats());
}

bool FetchingAndUpdatingPlayerManagerMainMenu::SaveLevelInfo() {
  if (!LevelInfos) return false;
  return FileManagerMainMenu::GetInstance().SerializeAndSave(
      *LevelInfos, std::string(C::LEVELSTARINFOPATH), 1.0f);
}

void FetchingAndUpdatingPlayerManagerMainMenu::ReComputeStats() {
  ReComputeStats(*PlayerSavedInfo);
}

void FetchingAndUpdatingPlayerManagerMainMenu::ReComputeStats(PersonalInfoMainMenu& info) {
  ComputeKillToDeathPercentage(info);
  ComputeWinPercentage(info);
  ComputeRating(info);
}

void FetchingAndUpdatingPlayerManagerMainMenu::ComputeKillToDeathPercentage(
    PersonalInfoMainMenu& info) {
  if (info.TotalKills == 0)
    info.KillToDeathRatio = 0.f;
  else if (info.TotalDeaths == 0)
    info.KillToDeathRatio = static_cast<float>(info.TotalKills);
  else
    info.KillToDeathRatio =
        static_cast<float>(info.TotalKills) / static_cast<float>(info.TotalDeaths);
}

void FetchingAndUpdatingPlayerManagerMainMenu::ComputeWinPercentage(PersonalInfoMainMenu& info) {
  if (info.TotalGame == 0) {
    info.WinPercentage = 0.f;
    return;
  }
  float pct = static_cast<float>(info.TotalWins) / static_cast<float>(info.TotalGame) * 100.f;
  info.WinPercentage = std::min(pct, 100.f);
}

void FetchingAndUpdatingPlayerManagerMainMenu::ComputeRating(PersonalInfoMainMenu& info) {
  float kills = static_cast<float>(info.TotalKills);
  float h = 0.f;
  if (info.TotalKills > 0)
    h = std::min(static_cast<float>(info.TotalHeadShot) / kills * 100.f, 100.f) * 0.1f * 0.2f;
  float r = (info.WinPercentage * 0.1f * 0.5f + info.KillToDeathRatio * 0.1f * 0.5f) * 0.8f + h;
  if (info.TotalKills > 0)
    r = r * 0.8f + std::min(3.f * static_cast<float>(info.TotalBulletFires) / kills, 10.f) * 0.2f;
  // One decimal, halves to the even neighbour (the default rounding mode).
  info.PlayerRating = static_cast<float>(std::nearbyint(static_cast<double>(r) * 10.0) / 10.0);
}
