/*
 * Sets up one campaign level from the options, runs it in fixed steps with a pilot playing, and
 * sums up the outcome as text, a hash and an exit code. Begin must succeed before Step is called,
 * because it creates the pilot; Step is then repeated until it returns false, and Finish reads
 * what the steps recorded. The level choice is handed to the game through static members and
 * stored preferences, so a session changes state shared by the whole process.
 */
#include "CampaignEntry.h"

#include <cstdint>
#include <string_view>
#include <thread>

#include "CampaignPilot.h"
#include "LevelPilot.h"
#include "PlayReport.h"
#include "SavedStateBoot.h"
#include "ShelterPilot.h"
#include "combat/MonsterController.h"
#include "core/Constants.h"
#include "core/GunCatalogueData.h"
#include "core/NewGunsUnlockDetails.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/storage/Application.h"
#include "frontend/LevelsListManager.h"
#include "match/AchievementPanelControler.h"
#include "match/BeforeGameStartsSettings.h"
#include "match/CampaignLevelsData.h"
#include "match/GameComponentsDoNotDestroy.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/LevelDifficultyManager.h"
#include "match/MapPartsManager.h"
#include "scenes/BuildList.h"

namespace {
using L = LevelDetailsForCampaign;

// Seconds handed to each frame, whatever the real frame took; twenty steps make one second.
constexpr float kStep = 0.05f;
constexpr float kReportSample = 0.5f;
constexpr std::string_view kBootScene = "CampaignBoot";

// Indexed by the number of the level's mode, so the order must follow LevelMode.
const char* const kModeNames[] = {"sniper", "hostage rescue", "safeguard", "shelter demolish",
                                  "bomb defusal"};
const char* const kWeatherNames[] = {"rain", "sunny", "snow"};

// Begin prints the result through data() with %s, so the constants returned here must be
// null-terminated.
std::string_view MapOf(L::Map map) {
  switch (map) {
    case L::Map::Industrial:
      return Constants::IndustrialMap;
    case L::Map::Dirt:
      return Constants::DirtMap;
    case L::Map::Winter:
      return Constants::WinterMap;
    case L::Map::SciFi:
      return Constants::SciFiMap;
  }
  return {};
}

// The part the map screen's press leaves (the industrial map's is a draw the level overrides).
int PartOf(L::Map map) {
  switch (map) {
    case L::Map::Industrial:
      // Begin overwrites this value, yet the draw still advances the seeded generator. Removing it
      // would shift the random numbers drawn afterwards.
      return engine::Random::Range(1, 3);
    case L::Map::Dirt:
      return 3;
    case L::Map::Winter:
      return 4;
    case L::Map::SciFi:
      return 5;
  }
  return 0;
}

int InUseGunOf(L::Gun gun) {
  switch (gun) {
    case L::Gun::Pistol:
      return NewGunsUnlockDetails::CurrentUsingPistolIndex;
    case L::Gun::Rifle:
      return NewGunsUnlockDetails::CurrentUsingRifleIndex;
    case L::Gun::Sniper:
      return NewGunsUnlockDetails::CurrentUsingSniperIndex;
  }
  return -1;
}

// The level table the main menu keeps for the run.
void PlaceLevelTable() {
  // Handed to BootSavedState as a callback; Begin looks up the LevelsListManager added here right
  // after that call.
  engine::GameObject* levels = engine::GameObject::Create("LevelsList");
  CampaignLevelsData::Load(static_cast<int>(GunCatalogueData::Load().guns.size())).AddTo(levels);
  levels->AddComponent<LevelsListManager>();
}

int HighestLevel() {
  // Counts as level 1 when nothing has been stored yet.
  return engine::Prefs::GetInt(Constants::NewModesCurrentHighestLevel, 1);
}

// Gives 0 when the game, the player or its controller is absent, so a 0 does not prove that a
// player was there.
int UserKills() {
  auto* game = GameManager::GetInstance();
  auto* mc = game && game->Player ? game->Player->GetComponent<MonsterController>() : nullptr;
  return mc ? mc->TotalKills : 0;
}
}  // namespace

// The output stream is borrowed and is not closed by the session. The pilot is created later, once
// Begin knows the level's mode.
CampaignSession::CampaignSession(const PlayOptions& options, std::FILE* out)
    : options_(options), out_(out), report_(std::make_unique<PlayReport>(out, kReportSample)) {}

// Defined here because the header only forward-declares PlayReport and LevelPilot, and unique_ptr
// needs the complete types to delete them.
CampaignSession::~CampaignSession() = default;

bool CampaignSession::Begin() {
  if (!options_.direct) {
    std::fprintf(stderr, "fps play: a campaign level is entered with --direct\n");
    return false;
  }
  // Seeded before the boot and the map choice, so that random draws during setup repeat with the
  // same seed too.
  engine::Random::InitState(options_.seed);
  BuildList::Register();
  BootSavedState(kBootScene, PlaceLevelTable);

  LevelsListManager* table = LevelsListManager::GetInstance();
  // A missing table and a level outside the list both end as a null record, so one test covers
  // them; the message then shows 0 or the list's size as the upper bound.
  L* record = table ? table->LevelAt(options_.level) : nullptr;
  if (!record) {
    std::fprintf(stderr, "fps play: --level must name a level of the list (1 to %zu)\n",
                 table ? table->LevelsList.size() : std::size_t{0});
    return false;
  }
  mode_ = static_cast<int>(record->ModeForThisLevel);
  const bool shelter = mode_ == static_cast<int>(L::LevelMode::FireMode);
  // Relies on the enum order: modes numbered above FireMode have no pilot here.
  if (mode_ > static_cast<int>(L::LevelMode::FireMode)) {
    std::fprintf(stderr, "fps play: level %d is a %s level, which the pilot cannot play\n",
                 options_.level, kModeNames[mode_]);
    return false;
  }
  if (shelter && options_.lose) {
    std::fprintf(stderr, "fps play: level %d is a %s level, which the pilot plays only to win\n",
                 options_.level, kModeNames[mode_]);
    return false;
  }
  // Read before the level is played, so that Finish can print the change.
  highestBefore_ = HighestLevel();

  // The campaign's map screen: the map pressed, the level-mode flag.
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  BeforeGameStartsSettings::IsLevelModePlaying = true;
  MapPartsManager::CurrentMap = std::string(MapOf(record->MapForThisLevel));
  MapPartsManager::_mapPart = PartOf(record->MapForThisLevel);
  // The level button: the level, its record, the difficulty where a manager is up.
  LevelDesigner::CurrentLevelNumberValue = options_.level;
  // Replaces the part set just above, so 1 is what gets stored under Constants::MapPart; on a dirt
  // map the 3 becomes 1.
  MapPartsManager::_mapPart = 1;
  if (LevelDifficultyManager* difficulty = LevelDifficultyManager::GetInstance())
    difficulty->SetLevelsDifficultyValues(*record);
  LevelDesigner::CurrentLevelDetails = record;
  // The gun screen: the kind's gun in use.
  NewGunsUnlockDetails::CampaignModeCurrentUsingWeaponIndex = InUseGunOf(record->GunForThisLevel);
  // The loader stores the industrial part before it loads the match.
  engine::Prefs::SetInt(Constants::MapPart, MapPartsManager::_mapPart);

  // Used as an index into the weather names below; a value outside 0 to 2 prints as a question
  // mark.
  const int weather = static_cast<int>(record->WeatherForThisLevel);
  std::fprintf(out_, "fps %s: campaign level %d, %s on %s", engine::Application::version().c_str(),
               options_.level, kModeNames[mode_], MapOf(record->MapForThisLevel).data());
  if (record->MapForThisLevel == L::Map::Industrial)
    std::fprintf(out_, " part %d", static_cast<int>(record->MapPartForIndustryMap));
  std::fprintf(out_, " in %s weather%s, %s, seed %u\n",
               weather >= 0 && weather <= 2 ? kWeatherNames[weather] : "?",
               record->IsNightMode ? " at night" : "", options_.lose ? "to lose" : "to win",
               options_.seed);
  std::fprintf(out_, "Highest level: %d\n", highestBefore_);
  // The mode number is cast straight to CampaignPilot::Mission, so both enums must number their
  // shared kinds alike. ShelterPilot is given no lose flag, which is why losing was refused above.
  if (shelter)
    pilot_ = std::make_unique<LevelPilotOf<ShelterPilot>>();
  else
    pilot_ = std::make_unique<LevelPilotOf<CampaignPilot>>(
        static_cast<CampaignPilot::Mission>(mode_), options_.lose);
  engine::SceneManager::LoadScene(Constants::GameComponentsScene);
  report_->SetSoundFilter(PlayReport::AnnouncedSound);
  // Taken last, so that setup time does not count against real-time pacing.
  wallStart_ = std::chrono::steady_clock::now();
  return true;
}

bool CampaignSession::Step() {
  // The limit uses unscaled time, so a match paused by a panel still runs out of time.
  if (!ended_.empty() || engine::Time::unscaledTime >= options_.maxSeconds) return false;
  // The frame comes first: the pilot reacts to its finished state, and the report then observes
  // the result of both.
  engine::Runtime::Get().Frame(kStep);
  ++frames_;
  pilot_->Step();
  report_->Observe();
  // The index carries over between frames, so each press is reported once: with 3 seen and 5
  // recorded, entries 3 and 4 are printed.
  for (const auto& presses = pilot_->Presses(); pressesSeen_ < presses.size(); ++pressesSeen_)
    report_->Say("Press " + presses[pressesSeen_]);
  auto* game = GameManager::GetInstance();
  // The result is taken once, on the first frame that shows the match finished, because the player
  // may be gone by the time the end screens lead on.
  if (!finished_ && game && game->IsGameFinished) {
    finished_ = true;
    won_ = GameManager::IsGameWon;
    kills_ = UserKills();
    // This text becomes part of the hashed summary, so changing its wording changes the hash.
    endState_ =
        "kills " + std::to_string(UserKills()) + "\nresult " + (won_ ? "won" : "lost") + "\n";
    report_->Say(std::string("Level ") + (won_ ? "won" : "lost") + " with " +
                 std::to_string(UserKills()) + " kills");
  }
  // Stays true once the panel has been seen, even if it closes later.
  if (!rewardsShown_ && finished_)
    if (auto* rewards = AchievementPanelControler::GetInstance())
      rewardsShown_ = rewards->gameObject()->activeInHierarchy();
  const std::string& scene = engine::SceneManager::GetActiveScene()->name();
  // Reaching one of these scenes ends the run even when no result was recorded; Finish then
  // returns exit code 1.
  if (scene == Constants::GameStarterScene || scene == Constants::MainMenuScene ||
      scene == Constants::SkinUnlockScene)
    ended_ = scene;
  // Sleeps to a deadline counted from the start, not for a fixed time per frame, so delays do not
  // add up: at 3 s of unscaled time it waits until 3 s after wallStart_. A late frame does not
  // sleep.
  if (options_.realtime)
    std::this_thread::sleep_until(wallStart_ +
                                  std::chrono::duration<double>(engine::Time::unscaledTimeExact));
  return ended_.empty();
}

PlayResult CampaignSession::Finish() {
  PlayResult result;
  // Flushed before the closing lines are printed.
  report_->Flush();
  result.frames = frames_;
  // Scaled time, unlike the limit in Step, so pauses are not part of it.
  result.seconds = engine::Time::timeExact;
  // An empty ended_ means that the time limit stopped the run.
  if (ended_.empty())
    std::fprintf(out_, "The level did not end within %.0f s of game time.\n",
                 static_cast<double>(options_.maxSeconds));
  else
    report_->Say("Continue asks for \"" + ended_ + "\"");
  const int highest = HighestLevel();
  const bool saved = GameComponentsDoNotDestroy::MatchStatisticsSaved;
  std::fprintf(out_, "Kills: %d\n", kills_);
  std::fprintf(out_, "Result: %s\n", !finished_ ? "none" : won_ ? "won" : "lost");
  std::fprintf(out_, "Highest level: %d -> %d\n", highestBefore_, highest);
  // Without a finished match endState_ is empty, and the summary holds just the highest level and
  // the wallet.
  result.summary = endState_ + "highest " + std::to_string(highest) + "\nwallet " +
                   std::to_string(RemoteValueFetch::TotalCash) + " cash " +
                   std::to_string(RemoteValueFetch::TotalGold) + " gold\n";
  // Only the summary is hashed, so the frame count and the elapsed time do not affect it.
  result.hash = PlayReport::Hash(result.summary);
  std::fprintf(out_, "Level hash: %016llx\n", static_cast<unsigned long long>(result.hash));
  std::fprintf(out_, "Rewards shown: %s; match saved: %s\n", rewardsShown_ ? "yes" : "no",
               saved ? "yes" : "no");
  // A run succeeds when it reached the result it played for and the end screens led on.
  const bool wanted = finished_ && won_ != options_.lose;
  // Playing to lose and losing gives 0, as does playing to win and winning; winning a run meant to
  // be lost gives 1.
  result.exitCode = !ended_.empty() && wanted ? 0 : 1;
  return result;
}

PlayResult PlayCampaignLevel(const PlayOptions& options, std::FILE* out) {
  CampaignSession session(options, out);
  // Refused options return a default PlayResult, without any frame run.
  if (!session.Begin()) return {};
  while (session.Step()) {
  }
  return session.Finish();
}
