/*
 * Runs the game from the command line with a pilot at the controls and reports what happened and
 * what was saved. PlayMatch sets the clock and hands over to PlayRun, which calls Begin once, Step
 * until it returns false, then Finish. Begin checks the options, takes a snapshot of the saved
 * state and loads the first scene, either straight into a match or through the menus. Step
 * advances one fixed frame and gives control to the menu pilot, the level pilot or the tour by
 * where the game stands. Finish compares the saved state with the snapshot and works out the hash
 * and the exit code.
 */
#include "PlayCommand.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string_view>
#include <thread>

#include "Autopilot.h"
#include "CampaignEntry.h"
#include "CampaignPilot.h"
#include "LevelPilot.h"
#include "MenuPilot.h"
#include "MenuTour.h"
#include "PlayReport.h"
#include "SavedStateBoot.h"
#include "ShelterPilot.h"
#include "combat/MonsterController.h"
#include "combat/WhoKillsWhomDisplay.h"
#include "core/Constants.h"
#include "core/EditorDataFile.h"
#include "core/FileManagerMainMenu.h"
#include "core/GunCatalogueData.h"
#include "core/PersonalInfoMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "core/PlayerEditorData.h"
#include "core/PurchaseRecord.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/storage/Application.h"
#include "match/AchievementPanelControler.h"
#include "match/CampaignLevelsData.h"
#include "match/GameComponentsDoNotDestroy.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/MapPartsManager.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "match/UIManagerGameplay.h"
#include "scenes/BuildList.h"
#include "scenes/SceneServices.h"

namespace {
namespace fs = std::filesystem;

// The length of every simulated frame, paced or not: 20 frames to a second. A fixed step keeps a
// run from depending on how fast the machine draws.
constexpr float kStep = 0.05f;
// How often the screen is read for the report: twice a clock second.
constexpr float kReportSample = 0.5f;
constexpr std::string_view kBootScene = "PlayBoot";
// Real seconds a tour of the menus may take on top of the matches.
constexpr float kTourSeconds = 300.f;

// `part` goes to the match or the menu plan as the map's number and also picks the unlock keys in
// CheckLocks. `map` is printed through data(), so it must view a null-terminated string.
struct MapChoice {
  std::string_view option, map;
  int part;
  // The weathers its weather panel offers; none on the science-fiction map.
  bool rain, snow;
};
// The part numbers have a gap (1, 3, 4, 5), so a row's index can't stand in for its map number.
constexpr MapChoice kMaps[] = {{"industrial", Constants::IndustrialMap, 1, true, false},
                               {"dirt", Constants::DirtMap, 3, true, false},
                               {"winter", Constants::WinterMap, 4, true, true},
                               {"scifi", Constants::SciFiMap, 5, false, false}};

struct GunChoice {
  std::string_view option, button;
};
constexpr GunChoice kGuns[] = {{"scar", "Scar"}, {"ar15", "AR15"}, {"sniper", "Sniper"}};

// Null for an unknown option. CheckOptions refuses such a run, which is why the later callers use
// the result without testing it.
const MapChoice* MapOf(std::string_view option) {
  for (const MapChoice& m : kMaps)
    if (m.option == option) return &m;
  return nullptr;
}

const GunChoice* GunOf(std::string_view option) {
  for (const GunChoice& g : kGuns)
    if (g.option == option) return &g;
  return nullptr;
}

// The weather played: the option, else rain on the direct road and sunny through the menus;
// the science-fiction map has none.
std::string WeatherOf(const PlayOptions& o, const MapChoice& map) {
  if (!o.weather.empty()) return o.weather;
  // `rain` doubles as "this map has weather" here and in both checks, so a map with snow but no
  // rain would need all three changed.
  if (!map.rain) return "sunny";
  return o.direct ? "rain" : "sunny";
}

int CampaignLevelCount() {
  return static_cast<int>(
      CampaignLevelsData::Load(static_cast<int>(GunCatalogueData::Load().guns.size()))
          .levels.size());
}

// The scenes outside a match: the splash, the main menu, "GameStarter" and the skin offer.
bool MenuScene(std::string_view scene) {
  // Step uses this list to tell when a match is entered and left. A menu scene missing from it
  // would be taken for a match as soon as a GameManager exists.
  return scene == "Splash" || scene == Constants::MainMenuScene ||
         scene == Constants::GameStarterScene || scene == Constants::SkinUnlockScene;
}

// Returns false in every case, so a check can report and fail in one return statement.
bool Refuse(const std::string& why) {
  std::fprintf(stderr, "fps play: %s\n", why.c_str());
  return false;
}

// The pilot inside a match or level, by game mode: the one place to choose it. A campaign
// level gets the pilot of its mission (a shelter level played to lose, the team match's, which
// fights until the clock ends it).
std::unique_ptr<LevelPilot> MakeLevelPilot(const PlayOptions& o) {
  if (o.mode == "campaign") {
    const CampaignLevelsData data =
        CampaignLevelsData::Load(static_cast<int>(GunCatalogueData::Load().guns.size()));
    // Levels are counted from 1 and the data from 0: level 3 reads `levels[2]`. A level outside
    // the data falls through to the team match's pilot.
    if (o.level >= 1 && o.level <= static_cast<int>(data.levels.size())) {
      const int mission = data.levels[static_cast<std::size_t>(o.level - 1)].ModeForThisLevel;
      // The level data's mission number is cast straight to the pilot's enum, so the two
      // numberings must stay in step up to Safeguard.
      if (mission >= 0 && mission <= static_cast<int>(CampaignPilot::Mission::Safeguard))
        return std::make_unique<LevelPilotOf<CampaignPilot>>(
            static_cast<CampaignPilot::Mission>(mission), o.lose);
      if (mission == static_cast<int>(LevelDetailsForCampaign::LevelMode::FireMode) && !o.lose)
        return std::make_unique<LevelPilotOf<ShelterPilot>>();
    }
  }
  return std::make_unique<LevelPilotOf<Autopilot>>();
}

// Straight from the files: reading through the live profile would run its first-run seeding
// again and overwrite what was saved.
SavedState ReadSavedState() {
  using C = PlayerConstantDataMainMenu;
  SavedState s;
  FileManagerMainMenu& files = FileManagerMainMenu::GetInstance();
  // The file reader fills this in, but the snapshot has no use for it.
  float version = 0.f;
  PersonalInfoMainMenu p;
  // When the file can't be read its names are left out of the map instead of being set to zero.
  // CheckLocks relies on that to fall back to the new player's balance.
  if (files.DeserializeAndGetData(p, version, std::string(C::PERSONALINFOPATH))) {
    s.values["games"] = p.TotalGame;
    s.values["wins"] = p.TotalWins;
    s.values["kills"] = p.TotalKills;
    s.values["deaths"] = p.TotalDeaths;
    s.values["headshots"] = p.TotalHeadShot;
    s.values["bullets fired"] = p.TotalBulletFires;
    s.values["cash"] = static_cast<long long>(p.TotalCash);
    s.values["gold"] = static_cast<long long>(p.TotalGold);
  }
  std::vector<PurchaseRecord> records;
  if (files.DeserializeAndGetData(records, version, std::string(C::ASSETPURCHASEINFOPATH)))
    for (const PurchaseRecord& r : records) {
      const char* name = r.AssetId == Constants::GrenadesNumberIndex ? "grenades"
                         : r.AssetId == Constants::HelmetNumberIndex ? "helmets"
                         : r.AssetId == Constants::JackerNumberIndex ? "armour"
                                                                     : nullptr;
      // An item without a name here is listed by its id, as "item 12", so that its changes still
      // show.
      s.values[name ? name : "item " + std::to_string(r.AssetId)] = r.PurchaseCount;
    }
  s.values["matches started"] = engine::Prefs::GetInt("totalgamesforfeatures", 0);
  s.values["team wins"] = engine::Prefs::GetInt(Constants::TotalGamesWon4Vs4, 0);
  // The unlocks, as the stored settings keep them (1 = open).
  for (std::string_view key :
       {Constants::IsWinterMapUnlocked, Constants::IsSciFiMapUnlocked,
        Constants::IsRainModeUnlocked, Constants::IsSnowModeUnlocked,
        Constants::RainUnlockedForIndustrialMap, Constants::RainUnlockedForDirtMap,
        Constants::RainUnlockedForWinterMap, Constants::SnowUnlockedForInsustrialMap,
        Constants::SnowUnlockedForDirtmap, Constants::SnowUnlockedForWinterMap})
    s.values["setting " + std::string(key)] = engine::Prefs::GetInt(key, 0);
  // The error-code forms keep the walk from throwing: a missing folder gives no files, and a
  // failure on the way ends the list early.
  std::error_code ec;
  const fs::path root(engine::Application::persistentDataPath());
  for (auto it = fs::recursive_directory_iterator(root, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec))
      s.files[fs::relative(it->path(), root, ec).string()] = it->file_size(ec);
  return s;
}

// Every saved value on one line, so a run's end can be held against the next run's start.
void PrintSaved(std::FILE* out, const char* when, const SavedState& s) {
  std::fprintf(out, "Saved %s:", when);
  for (const auto& [name, value] : s.values) std::fprintf(out, " %s=%lld", name.c_str(), value);
  std::fprintf(out, "\n");
}

// Goes by what exists afterwards. A value that wasn't there before counts as 0, so a new entry of
// 0 isn't printed, and a name found only in the earlier snapshot isn't listed.
void PrintChanges(std::FILE* out, const SavedState& before, const SavedState& after) {
  std::fprintf(out, "Saved on disk:\n");
  int changes = 0;
  for (const auto& [name, value] : after.values) {
    auto was = before.values.find(name);
    const long long old = was == before.values.end() ? 0 : was->second;
    if (old == value) continue;
    std::fprintf(out, "  %s: %lld -> %lld\n", name.c_str(), old, value);
    ++changes;
  }
  for (const auto& [name, size] : after.files) {
    auto was = before.files.find(name);
    // The analytics log and the reminder schedule carry wall-clock times, whose digits vary
    // from run to run: their sizes would make the same seed print differently.
    if (name == "analytics.jsonl" || name == "notifications.json") {
      // For these two files only their first appearance is reported; the `continue` below skips
      // the size comparison.
      if (was == before.files.end()) {
        std::fprintf(out, "  file %s: new\n", name.c_str());
        ++changes;
      }
      continue;
    }
    if (was == before.files.end())
      std::fprintf(out, "  file %s: new, %ju bytes\n", name.c_str(), size);
    else if (was->second != size)
      std::fprintf(out, "  file %s: %ju -> %ju bytes\n", name.c_str(), was->second, size);
    else
      continue;
    ++changes;
  }
  if (changes == 0) std::fprintf(out, "  nothing changed\n");
}

// Each soldier's tally, the HUD's counters and the winner, as the match ends.
std::string EndState() {
  // This text becomes part of the hashed summary, so changing its wording or its order changes the
  // hash of every finished match.
  std::string s;
  auto* modes = GameModeManager::GetInstance();
  for (auto* team : {&modes->PlayersTeam, &modes->OpponentsTeam})
    for (const auto& g : *team) {
      if (!g) continue;
      const auto* mc = g->GetComponent<MonsterController>();
      s += "soldier " + mc->PlayersName + " kills " + std::to_string(mc->TotalKills) + " deaths " +
           std::to_string(mc->TotalDeaths) + " headshots " + std::to_string(mc->TotalHeadShots) +
           "\n";
    }
  if (auto* hud = UIManagerGameplay::GetInstance())
    s += "hud " + std::to_string(hud->GetPlayersTotalKills()) + ":" +
         std::to_string(hud->GerOpponentsKills()) + "\n";
  s += std::string("won ") + (GameManager::IsGameWon ? "yes" : "no") + "\n";
  return s;
}
}  // namespace

int RunPlay(const PlayOptions& options) {
  const PlayResult result = PlayMatch(options, stdout);
  engine::Application::Quit();
  // The scenes go while the engine's registries they leave are still alive, not in the
  // unordered teardown at exit.
  engine::Runtime::Reset();
  return result.exitCode;
}

PlaySession::PlaySession(const PlayOptions& options, std::FILE* out)
    : options_(options), out_(out), report_(std::make_unique<PlayReport>(out, kReportSample)) {}

// Defined here because a unique_ptr can destroy its object only where that type is complete, and
// the includes above provide the types.
PlaySession::~PlaySession() = default;

// Looks at the options and the game's own data, not at the player's saves. The first problem found
// is reported and ends the check. Begin calls it before seeding or booting, and the rest of the
// session relies on the map, the gun and the level having passed.
bool PlaySession::CheckOptions() const {
  const PlayOptions& o = options_;
  if (o.mode != "team" && o.mode != "campaign")
    return Refuse("--mode must be team or campaign, not \"" + o.mode + "\"");
  const MapChoice* map = MapOf(o.map);
  if (!map) return Refuse("--map must be industrial, dirt, winter or scifi, not \"" + o.map + "\"");
  if (!o.weather.empty() && o.weather != "sunny" && o.weather != "rain" && o.weather != "snow")
    return Refuse("--weather must be sunny, rain or snow, not \"" + o.weather + "\"");
  if (o.mode == "team") {
    // On a map without weather even "sunny" is refused, because there is no panel to choose it on.
    // The campaign skips these two checks.
    if (!map->rain && !o.weather.empty())
      return Refuse("the scifi map offers no weather choice; leave out --weather");
    if (o.weather == "snow" && !map->snow)
      return Refuse("the " + o.map + " map offers sunny or rain, not snow");
  }
  if (!GunOf(o.gun)) return Refuse("--gun must be scar, ar15 or sniper, not \"" + o.gun + "\"");
  if (o.matches < 1) return Refuse("--matches must be at least 1");
  if (o.lose && o.mode != "campaign")
    return Refuse("--lose plays a campaign level to a loss; use it with --mode campaign");
  if (o.direct && o.matches != 1) return Refuse("--direct plays one match; leave out --matches");
  if (o.direct && (!o.visits.empty() || !o.language.empty()))
    return Refuse("--visit and --language take the menus; leave out --direct");
  // The last argument tells the tour whether a won campaign level is planned; a level played to
  // lose can't lead to the skin offer.
  if (const std::string why =
          MenuTour::Check(o.visits, o.language, o.mode == "campaign" && !o.lose);
      !why.empty())
    return Refuse(why);
  if (o.mode == "campaign") {
    if (o.matches != 1)
      return Refuse("--matches counts team matches; a campaign run plays one level");
    const int count = CampaignLevelCount();
    if (o.level < 1 || o.level > count)
      return Refuse("--level must be 1 to " + std::to_string(count) + ", not " +
                    std::to_string(o.level));
  }
  return true;
}

// Used on the road through the menus only, where the pilot must be able to open what was asked
// for. It refuses a locked level, or a weather the saved balance can't unlock, before any scene is
// loaded.
bool PlaySession::CheckLocks() const {
  const PlayOptions& o = options_;
  // The balance as saved; a first start has the new player's (and reading leaves no folder).
  std::error_code ec;
  const bool started = fs::exists(fs::path(engine::Application::persistentDataPath()) /
                                      std::string(PlayerConstantDataMainMenu::PERSONALINFOPATH),
                                  ec);
  const SavedState saved = started ? ReadSavedState() : SavedState{};
  const PlayerEditorData player = PlayerEditorData::Load();
  // A name missing from the snapshot takes the fallback, so a first start is judged by the default
  // balance.
  auto value = [&](const char* name, long long fallback) {
    auto it = saved.values.find(name);
    return it == saved.values.end() ? fallback : it->second;
  };
  const long long cash = value("cash", player.DefaultCash);
  const long long gold = value("gold", player.DefaultGold);
  using engine::Prefs;
  if (o.mode == "campaign") {
    // Without a stored value only level 1 is open.
    const int highest = Prefs::GetInt(Constants::NewModesCurrentHighestLevel, 1);
    if (o.level > highest)
      return Refuse("level " + std::to_string(o.level) + " is locked: levels 1 to " +
                    std::to_string(highest) + " are open");
    return true;
  }
  const MapChoice& map = *MapOf(o.map);
  EditorDataFile prices("game_starter.json");
  const nlohmann::json empty = nlohmann::json::object();
  auto group = [&](const nlohmann::json& parent, const char* where, std::string_view key) {
    const nlohmann::json* g = prices.Object(parent, where, key, false);
    return g ? *g : empty;
  };
  auto affordable = [&](const nlohmann::json& g, const char* where, const char* cashKey,
                        const char* goldKey, int cashPrice, int goldPrice) {
    // Either currency will do. At a price of 3000 cash or 300 gold, a player with 1000 cash and
    // 300 gold can pay.
    return cash >= prices.Int(g, where, cashKey, cashPrice, 0) ||
           gold >= prices.Int(g, where, goldKey, goldPrice, 0);
  };
  // A locked map is no bar: its card's rewarded video opens it for any player.
  const std::string weather = WeatherOf(o, map);
  if (weather == "sunny" || !map.rain) return true;
  const bool snow = weather == "snow";
  // Parts 1 and 3 are named and everything else takes the winter keys. That holds because the map
  // without weather has already returned above; a new map with weather needs a branch of its own.
  const std::string_view mapKey =
      map.part == 1 ? (snow ? Constants::SnowUnlockedForInsustrialMap
                            : Constants::RainUnlockedForIndustrialMap)
      : map.part == 3
          ? (snow ? Constants::SnowUnlockedForDirtmap : Constants::RainUnlockedForDirtMap)
          : (snow ? Constants::SnowUnlockedForWinterMap : Constants::RainUnlockedForWinterMap);
  // Two ways to be open: the key for this weather that applies whatever the map, or the one for
  // this weather on this map. Either at 1 is enough.
  const bool open =
      Prefs::GetInt(snow ? Constants::IsSnowModeUnlocked : Constants::IsRainModeUnlocked, 0) == 1 ||
      Prefs::GetInt(mapKey, 0) == 1;
  const nlohmann::json g = group(prices.root(), "", "weather");
  if (!open &&
      !(snow ? affordable(g, "weather", "SnowModeCashPrice", "SnowModeGoldPrice", 5000, 500)
             : affordable(g, "weather", "RainModeCashPrice", "RainModeGoldPrice", 3000, 300)))
    return Refuse(weather + " weather on the " + o.map + " map is locked, and " +
                  std::to_string(cash) + " cash and " + std::to_string(gold) +
                  " gold do not buy its unlock");
  return true;
}

// The options come first, so a refused run leaves the random state alone. The seed is set before
// either road starts, so what they draw follows from it.
bool PlaySession::Begin() {
  if (!CheckOptions()) return false;
  engine::Random::InitState(options_.seed);
  report_->SetSoundFilter(PlayReport::AnnouncedSound);
  return options_.direct ? BeginDirect() : BeginMenus();
}

bool PlaySession::BeginDirect() {
  const MapChoice* map = MapOf(options_.map);
  const std::string weather = WeatherOf(options_, *map);
  pilot_ = MakeLevelPilot(options_);
  BuildList::Register();
  BootSavedState(kBootScene, scenes::PlaceResolutionSetter);
  // Taken after the boot, so whatever the boot itself writes isn't reported as a change made by
  // the match.
  before_ = std::make_unique<SavedState>(ReadSavedState());

  // What the map screens leave for the match.
  GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
  // These statics stand in for the choices made on the map screens and must be set before the
  // scene below is loaded.
  MapPartsManager::CurrentMap = std::string(map->map);
  MapPartsManager::_mapPart = map->part;
  RainAndSnowModeManagerGameStarter::IsRainMode = weather == "rain";
  RainAndSnowModeManagerGameStarter::IsSnowMode = weather == "snow";
  std::fprintf(out_, "fps %s: team match on %s in %s weather, seed %u\n",
               engine::Application::version().c_str(), map->map.data(), weather.c_str(),
               options_.seed);
  engine::SceneManager::LoadScene(Constants::GameComponentsScene);
  // The zero point for pacing: in a realtime run each frame waits until this time plus the
  // simulated time.
  wallStart_ = std::chrono::steady_clock::now();
  return true;
}

bool PlaySession::BeginMenus() {
  if (!CheckLocks()) return false;
  const MapChoice* map = MapOf(options_.map);
  MenuPlan plan;
  plan.campaign = options_.mode == "campaign";
  plan.mapNumber = map->part;
  plan.weather = WeatherOf(options_, *map);
  plan.gun = std::string(GunOf(options_.gun)->button);
  plan.level = options_.level;
  menus_ = std::make_unique<MenuPilot>(plan);
  // A language alone also needs the tour, since the tour is what picks it on the home.
  if (!options_.visits.empty() || !options_.language.empty()) {
    tour_ = std::make_unique<MenuTour>(options_.visits, options_.language, *report_, out_);
    // The errand holds a bare pointer to the tour, so `tour_` must stay in place for as long as
    // the menu pilot may call it.
    menus_->SetHomeErrand([tour = tour_.get()] { return tour->BeforeMatch(); });
  }
  BuildList::Register();
  // Taken before the first scene loads, so whatever the game saves from its start onwards shows up
  // as a change.
  before_ = std::make_unique<SavedState>(ReadSavedState());
  if (plan.campaign)
    std::fprintf(out_, "fps %s: campaign level %d through the menus, seed %u\n",
                 engine::Application::version().c_str(), options_.level, options_.seed);
  else
    std::fprintf(out_, "fps %s: %d team match%s on %s in %s weather through the menus, seed %u\n",
                 engine::Application::version().c_str(), options_.matches,
                 options_.matches == 1 ? "" : "es", map->map.data(), plan.weather.c_str(),
                 options_.seed);
  engine::SceneManager::LoadScene(0);
  wallStart_ = std::chrono::steady_clock::now();
  return true;
}

void PlaySession::ObserveMatch() {
  if (auto* feed = WhoKillsWhomDisplay::GetInstance()) {
    // Each match has a feed of its own.
    if (feed->Lines.size() < feedSeen_) feedSeen_ = 0;
    // `feedSeen_` counts the kill lines already taken, so each is reported once. After 12 lines in
    // one match, a feed holding 2 must be a new one, and the count starts again from 0. The same
    // text goes to the report and into `kills_`, which is hashed at the end.
    for (; feedSeen_ < feed->Lines.size(); ++feedSeen_) {
      const auto& line = feed->Lines[feedSeen_];
      const std::string said = "Kill " + line.killer + " > " + line.victim +
                               (line.gunKey.empty() ? "" : " (" + line.gunKey + ")");
      report_->Say(said);
      kills_ += said + "\n";
    }
  }
  auto* game = GameManager::GetInstance();
  // `endSeen_` keeps this to the first frame in which the match is finished, so each match adds
  // its end state once.
  if (!endSeen_ && game && game->IsGameFinished) {
    endSeen_ = true;
    endState_ += EndState();
  }
  // The end screens are looked for only once the match is over.
  if (!rewardsShown_ && game && game->IsGameFinished)
    if (auto* rewards = AchievementPanelControler::GetInstance())
      rewardsShown_ = rewards->gameObject()->activeInHierarchy();
}

// Closes the books on one match when a menu scene takes over, and clears the per-match flags for
// the next.
void PlaySession::MatchLeft(const std::string& scene) {
  ++matchesDone_;
  // These two only ever go from true to false: one match that wasn't saved or showed no rewards
  // marks the whole run.
  allSaved_ = allSaved_ && GameComponentsDoNotDestroy::MatchStatisticsSaved;
  allRewarded_ = allRewarded_ && rewardsShown_;
  report_->Say("Continue asks for \"" + scene + "\"");
  inMatch_ = endSeen_ = false;
  feedSeen_ = 0;
  // Through the menus the next match gets a new pilot, made by Step on entry. A direct run has one
  // match and keeps the pilot from BeginDirect.
  if (!options_.direct) pilot_.reset();
  // `ended_` is both the last scene's name and the sign that all matches are over, so it must stay
  // empty until then. `rewardsShown_` is cleared only if another match follows.
  if (matchesDone_ >= options_.matches)
    ended_ = scene;
  else
    rewardsShown_ = false;
}

// One frame of the run; false means there is nothing left to do, the time is up or a road has
// stopped. The tests come before the frame, so a failure noted in one call ends the run at the
// next.
bool PlaySession::Step() {
  // Two matches at 600 seconds each with a tour give 2 * 600 + 300 = 1500 seconds for the whole
  // run, not a limit for each match.
  const float limit =
      options_.maxSeconds * static_cast<float>(options_.matches) + (tour_ ? kTourSeconds : 0.f);
  // Once the last match is over, the menu pilot still reads the profile on the home, and the
  // tour visits its panels.
  const bool profile = !ended_.empty() && menus_ && !profileShown_;
  const bool touring = !ended_.empty() && tour_ && !tourDone_;
  if ((!ended_.empty() && !profile && !touring) || engine::Time::unscaledTime >= limit)
    return false;
  if (menus_ && !menus_->Failure().empty()) return false;
  if (tour_ && !tour_->Failure().empty()) return false;
  engine::Runtime::Get().Frame(kStep);
  ++frames_;
  // After the last match the pilots rest. The profile is read first, and the tour gets its turn
  // only once that is done, so the two don't press buttons on the home in the same frame.
  if (profile || touring) {
    if (profile)
      profileShown_ = menus_->ShowProfile(out_);
    else
      tourDone_ = tour_->AfterMatch();
    report_->Observe();
    return !profileShown_ || (tour_ && !tourDone_);
  }
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  static const std::string kNoScene;
  // A reference, not a copy: no allocation a frame.
  const std::string& scene = active ? active->name() : kNoScene;
  // A scene outside the menus isn't enough, as it may still be loading; the match counts as
  // entered only once its GameManager exists.
  if (!inMatch_ && !MenuScene(scene) && GameManager::GetInstance()) {
    inMatch_ = true;
    if (!pilot_) pilot_ = MakeLevelPilot(options_);
  }
  // Comes before the pilots step, so in the frame that returns to the menus the match is already
  // closed and its pilot gone, and the menu pilot can go on at once if another match is due.
  if (inMatch_ && MenuScene(scene)) MatchLeft(scene);
  // A direct run has its pilot from the start, so it is stepped even before the match counts as
  // entered.
  if (pilot_) pilot_->Step();
  if (tour_ && inMatch_) tour_->InMatch();
  if (menus_ && !inMatch_ && ended_.empty()) menus_->Step();
  report_->Observe();
  // Comes after the pilots, and not in the frame that leaves the match, because MatchLeft has
  // cleared `inMatch_` by then.
  if (inMatch_) ObserveMatch();
  // Waits for an absolute time instead of a fixed pause, so a slow frame is made up by shorter
  // waits and the delay doesn't add up.
  if (options_.realtime)
    std::this_thread::sleep_until(wallStart_ +
                                  std::chrono::duration<double>(engine::Time::unscaledTimeExact));
  return ended_.empty() || (menus_ && !profileShown_) || (tour_ && !tourDone_);
}

PlayResult PlaySession::Finish() {
  PlayResult result;
  report_->Flush();
  result.frames = frames_;
  result.seconds = engine::Time::timeExact;
  // The first failure found is the one reported: the menu pilot's, then the tour's, then a tour
  // cut off by the time limit. That last case applies only when the matches themselves were
  // finished.
  std::string failure = menus_ ? menus_->Failure() : std::string();
  if (failure.empty() && tour_) failure = tour_->Failure();
  if (failure.empty() && tour_ && tour_->HasVisits() && !tourDone_ && !ended_.empty())
    failure = "the tour did not end within the run's time";
  if (!failure.empty()) {
    std::fprintf(out_, "The road stopped: %s.\n", failure.c_str());
    std::fprintf(stderr, "fps play: %s\n", failure.c_str());
  } else if (ended_.empty())
    std::fprintf(out_, "The %s did not end within %.0f s of game time.\n",
                 options_.mode == "campaign" ? "level" : "match",
                 static_cast<double>(options_.maxSeconds) * options_.matches);
  // Read before anything is printed, so the list of changes and the closing line describe the same
  // moment.
  const SavedState after = ReadSavedState();
  if (before_) {
    PrintSaved(out_, "at the start", *before_);
    PrintChanges(out_, *before_, after);
    PrintSaved(out_, "at the end", after);
  }
  // The hash covers the kills, the end states and the wallet, but not the files on disk or the
  // buttons pressed, so a difference in those leaves it unchanged.
  result.summary = kills_ + endState_ + "wallet " + std::to_string(RemoteValueFetch::TotalCash) +
                   " cash " + std::to_string(RemoteValueFetch::TotalGold) + " gold\n";
  result.hash = PlayReport::Hash(result.summary);
  // With no finished match the flags have nothing behind them, so the run counts as neither
  // rewarded nor saved.
  const bool rewarded = matchesDone_ > 0 && allRewarded_;
  const bool saved = matchesDone_ > 0 && allSaved_;
  std::fprintf(out_, "Match hash: %016llx\n", static_cast<unsigned long long>(result.hash));
  if (!options_.direct)
    std::fprintf(out_, "Played %d of %d; the run ends in \"%s\"\n", matchesDone_, options_.matches,
                 ended_.c_str());
  // The menu buttons the player pressed, in order: the road taken, unlocks included.
  if (menus_) {
    std::fprintf(out_, "Pressed in the menus:");
    for (const std::string& press : menus_->Presses()) std::fprintf(out_, " %s", press.c_str());
    std::fprintf(out_, "\n");
  }
  std::fprintf(out_, "Rewards shown: %s; match saved: %s\n", rewarded ? "yes" : "no",
               saved ? "yes" : "no");
  // 0 needs all four: no failure, every match played to its end, rewards shown and statistics
  // saved in each. A run that plays 2 of 3 matches before the time is up gives 1.
  result.exitCode = failure.empty() && !ended_.empty() && rewarded && saved ? 0 : 1;
  result.matches = matchesDone_;
  result.endScene = ended_;
  if (menus_) result.menuPresses = menus_->Presses();
  if (tour_)
    result.menuPresses.insert(result.menuPresses.end(), tour_->Presses().begin(),
                              tour_->Presses().end());
  return result;
}

namespace {
PlayResult PlayRun(const PlayOptions& options, std::FILE* out) {
  // The direct campaign entry is its own session; through the menus a level is a match.
  if (options.mode == "campaign" && options.direct) {
    // Tested here again because this branch never reaches PlaySession's own check of the options.
    if (!options.visits.empty() || !options.language.empty()) {
      Refuse("--visit and --language take the menus; leave out --direct");
      return {};
    }
    return PlayCampaignLevel(options, out);
  }
  PlaySession session(options, out);
  if (!session.Begin()) return {};
  // The body is empty because Step does the work of a frame and tells whether another is needed.
  while (session.Step()) {
  }
  return session.Finish();
}
}  // namespace

PlayResult PlayMatch(const PlayOptions& options, std::FILE* out) {
  // A paced run keeps the real clock, since its frames already wait for it.
  if (options.realtime) return PlayRun(options, out);
  // As fast as the machine allows, the game's wall clock runs with the simulated real clock from
  // the moment the run starts: a measured frame rate or a scheduled time is then the same on any
  // machine and in any build, and one seed replays line for line. Paced, the two agree anyway.
  const double start = engine::Clock::Now();
  // `start` is read before the clock is replaced and is copied into the function, which therefore
  // never asks the clock it is standing in for. With a start of 1000, the clock reads 1002 after
  // two simulated seconds, however long they took to compute.
  engine::Clock::Set([start] { return start + engine::Time::unscaledTimeExact; });
  PlayResult result = PlayRun(options, out);
  // Removed once the run has returned, so the simulated clock doesn't outlast it.
  engine::Clock::Set(nullptr);
  return result;
}
