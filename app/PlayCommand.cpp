#include "PlayCommand.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string_view>
#include <thread>

#include "Autopilot.h"
#include "PlayReport.h"
#include "combat/MonsterController.h"
#include "combat/WhoKillsWhomDisplay.h"
#include "core/Constants.h"
#include "core/FileManagerMainMenu.h"
#include "core/PersonalInfoMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "core/PurchaseRecord.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/storage/Application.h"
#include "match/AchievementPanelControler.h"
#include "match/GameComponentsDoNotDestroy.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/MapPartsManager.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "match/UIManagerGameplay.h"
#include "scenes/BuildList.h"
#include "scenes/PersistentDataPrefab.h"
#include "scenes/SceneServices.h"

namespace {
namespace fs = std::filesystem;

constexpr float kStep = 0.05f;
// How often the screen is read for the report: twice a clock second.
constexpr float kReportSample = 0.5f;
constexpr std::string_view kBootScene = "PlayBoot";

struct MapChoice {
  std::string_view option, map;
  int part;
};
constexpr MapChoice kMaps[] = {{"industrial", Constants::IndustrialMap, 1},
                               {"dirt", Constants::DirtMap, 3},
                               {"winter", Constants::WinterMap, 4},
                               {"scifi", Constants::SciFiMap, 5}};

// Straight from the files: reading through the live profile would run its first-run seeding
// again and overwrite what was saved.
SavedState ReadSavedState() {
  using C = PlayerConstantDataMainMenu;
  SavedState s;
  FileManagerMainMenu& files = FileManagerMainMenu::GetInstance();
  float version = 0.f;
  PersonalInfoMainMenu p;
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
      s.values[name ? name : "item " + std::to_string(r.AssetId)] = r.PurchaseCount;
    }
  s.values["matches started"] = engine::Prefs::GetInt("totalgamesforfeatures", 0);
  std::error_code ec;
  const fs::path root(engine::Application::persistentDataPath());
  for (auto it = fs::recursive_directory_iterator(root, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec))
      s.files[fs::relative(it->path(), root, ec).string()] = it->file_size(ec);
  return s;
}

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

bool AnnouncedSound(std::string_view clip, std::string_view source) {
  // The announcer, the match's sound manager and the clock; not every shot and step.
  return source.find("VoiceOver") != std::string_view::npos ||
         source.find("Timer") != std::string_view::npos ||
         clip.find("Tick") != std::string_view::npos;
}

std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Each soldier's tally, the HUD's counters and the winner, as the match ends.
std::string EndState() {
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
  return result.exitCode;
}

PlaySession::PlaySession(const PlayOptions& options, std::FILE* out)
    : options_(options),
      out_(out),
      report_(std::make_unique<PlayReport>(out, kReportSample)),
      pilot_(std::make_unique<Autopilot>()) {}

PlaySession::~PlaySession() = default;

bool PlaySession::Begin() {
  if (options_.mode != "team") {
    std::fprintf(stderr, "fps play: only --mode team can be played yet\n");
    return false;
  }
  const MapChoice* map = nullptr;
  for (const MapChoice& m : kMaps)
    if (m.option == options_.map) map = &m;
  if (!map) {
    std::fprintf(stderr, "fps play: --map must be industrial, dirt, winter or scifi\n");
    return false;
  }
  if (options_.weather != "sunny" && options_.weather != "rain" && options_.weather != "snow") {
    std::fprintf(stderr, "fps play: --weather must be sunny, rain or snow\n");
    return false;
  }

  engine::Random::InitState(options_.seed);
  BuildList::Register();
  engine::SceneManager::RegisterScene(std::string(kBootScene), [](engine::Scene&) {
    scenes::PlaceResolutionSetter();
    engine::Instantiate(PersistentDataPrefab::Make());
    PersistentDataPrefab::PlaceLoaders();
  });
  engine::SceneManager::LoadScene(kBootScene);
  engine::Runtime::Get().Frame(kStep);
  // The ledger, as the main menu loads it.
  RemoteValueFetch::FetchDataFromRemote();
  before_ = std::make_unique<SavedState>(ReadSavedState());

  // What the map screens leave for the match.
  GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
  MapPartsManager::CurrentMap = std::string(map->map);
  MapPartsManager::_mapPart = map->part;
  RainAndSnowModeManagerGameStarter::IsRainMode = options_.weather == "rain";
  RainAndSnowModeManagerGameStarter::IsSnowMode = options_.weather == "snow";
  std::fprintf(out_, "fps %s: team match on %s in %s weather, seed %u\n",
               engine::Application::version().c_str(), map->map.data(), options_.weather.c_str(),
               options_.seed);
  engine::SceneManager::LoadScene(Constants::GameComponentsScene);
  report_->SetSoundFilter(AnnouncedSound);
  wallStart_ = std::chrono::steady_clock::now();
  return true;
}

bool PlaySession::Step() {
  if (!ended_.empty() || engine::Time::unscaledTime >= options_.maxSeconds) return false;
  engine::Runtime::Get().Frame(kStep);
  ++frames_;
  pilot_->Step();
  report_->Observe();
  if (auto* feed = WhoKillsWhomDisplay::GetInstance())
    for (; feedSeen_ < feed->Lines.size(); ++feedSeen_) {
      const auto& line = feed->Lines[feedSeen_];
      const std::string said = "Kill " + line.killer + " > " + line.victim +
                               (line.gunKey.empty() ? "" : " (" + line.gunKey + ")");
      report_->Say(said);
      kills_ += said + "\n";
    }
  auto* game = GameManager::GetInstance();
  if (endState_.empty() && game && game->IsGameFinished) endState_ = EndState();
  // The end screens are looked for only once the match is over.
  if (!rewardsShown_ && game && game->IsGameFinished)
    if (auto* rewards = AchievementPanelControler::GetInstance())
      rewardsShown_ = rewards->gameObject()->activeInHierarchy();
  const std::string& scene = engine::SceneManager::GetActiveScene()->name();
  if (scene == Constants::GameStarterScene || scene == Constants::MainMenuScene) ended_ = scene;
  if (options_.realtime)
    std::this_thread::sleep_until(wallStart_ +
                                  std::chrono::duration<double>(engine::Time::unscaledTimeExact));
  return ended_.empty();
}

PlayResult PlaySession::Finish() {
  PlayResult result;
  report_->Flush();
  const bool saved = GameComponentsDoNotDestroy::MatchStatisticsSaved;
  result.frames = frames_;
  result.seconds = engine::Time::timeExact;
  if (ended_.empty())
    std::fprintf(out_, "The match did not end within %.0f s of game time.\n",
                 static_cast<double>(options_.maxSeconds));
  else
    report_->Say("Continue asks for \"" + ended_ + "\"");
  const SavedState after = ReadSavedState();
  if (before_) PrintChanges(out_, *before_, after);
  result.summary = kills_ + endState_ + "wallet " + std::to_string(RemoteValueFetch::TotalCash) +
                   " cash " + std::to_string(RemoteValueFetch::TotalGold) + " gold\n";
  result.hash = Fnv1a(result.summary);
  std::fprintf(out_, "Match hash: %016llx\n", static_cast<unsigned long long>(result.hash));
  std::fprintf(out_, "Rewards shown: %s; match saved: %s\n", rewardsShown_ ? "yes" : "no",
               saved ? "yes" : "no");
  result.exitCode = !ended_.empty() && rewardsShown_ && saved ? 0 : 1;
  return result;
}

PlayResult PlayMatch(const PlayOptions& options, std::FILE* out) {
  PlaySession session(options, out);
  if (!session.Begin()) return {};
  while (session.Step()) {
  }
  return session.Finish();
}
