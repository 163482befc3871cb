/*
 * Drives the match screen and the start, pause and exit of play behind it.
 * RevivePlayerForTheFirstTime opens play by starting the clock, showing the controls and holding
 * enemy fire for a grace time. The death calls keep the score, and in a safeguard level they also
 * complete it. Leaving by the menu or by quitting goes through SaveMatchStatistics, which a shared
 * flag limits to one save.
 */
#include "match/UIManagerGameplay.h"

#include <string>

#include "combat/JoyStickTouchManager.h"
#include "combat/MonsterController.h"
#include "combat/Weapon.h"
#include "combat/WeaponSwitch.h"
#include "core/AudioManager.h"
#include "core/Constants.h"
#include "core/Debugger.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frontend/DisplayFPSSettings.h"
#include "match/GameComponentsDoNotDestroy.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDifficultyManager.h"
#include "match/LevelManagerGamePlay.h"
#include "match/ResolutionSetter.h"
#include "match/Timer.h"
#include "missions/SniperFirstLevelTutorials.h"

engine::Ref<UIManagerGameplay> UIManagerGameplay::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { UIManagerGameplay::Instance = nullptr; });

bool IsCampaign() {
  return GameModeManager::GameMode == Constants::GameModeCampaign;
}
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

UIManagerGameplay* UIManagerGameplay::GetInstance() {
  return engine::CachedInstance(Instance);
}

void UIManagerGameplay::Start() {
  if (IsCampaign()) {
    // The slider's lower end comes from the level's difficulty; SniperZoom later reads it back as
    // one end of the zoom range.
    if (SniperZoomSlider)
      if (auto* difficulty = LevelDifficultyManager::GetInstance())
        SniperZoomSlider->SetMinValue(difficulty->ZoomInLevel);
    if (LevelDesigner::CurrentLevelType == LevelDesigner::SafeGuardMode)
      Show(HealthKitButton, false);
  } else if (engine::Prefs::GetInt(Constants::Total4vs4GamesPlayed, 0) <= 2) {
    StartCoroutine(GunHint());
  }
  StartCoroutine(FadeIn());
  Show(FrameRateFPSDisplayTextObject, DisplayFPSSettings::ToDisplayFPSInGamePlay());
  if (GrenadeNumbersInGrenadeButtonText)
    GrenadeNumbersInGrenadeButtonText->text =
        "X" + std::to_string(RemoteValueFetch::GrenadesNumber);
}

engine::Coroutine UIManagerGameplay::GunHint() {
  Show(GunChangeGuideObject, true);
  co_await engine::WaitForSeconds{kGunHint};
  Show(GunChangeGuideObject, false);
}

// The black image's opacity falls in a straight line: 1 at the start, 0.5 halfway through kFadeIn.
// The last step can stop short of 0, so the object is switched off at the end.
engine::Coroutine UIManagerGameplay::FadeIn() {
  float t = 0.f;
  while (t < kFadeIn) {
    if (InitialBlackScreenImage)
      InitialBlackScreenImage->color = {0.f, 0.f, 0.f, 1.f - t / kFadeIn};
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime;
  }
  if (InitialBlackScreenImage) InitialBlackScreenImage->gameObject()->SetActive(false);
}

void UIManagerGameplay::RevivePlayerForTheFirstTime() {
  // Fire is withheld before the old coroutine is stopped and the new one started. StartGamPlay
  // gives it back after kGrace.
  if (auto* match = GameManager::GetInstance()) match->EnemyAIStartToShoot = false;
  // A respawn soon after the last start gets the whole grace, not what the last one left.
  StopCoroutine(GameStarterCoroutine);
  GameStarterCoroutine = StartCoroutine(StartGamPlay());
}

// Play opens at once and only the enemies' fire waits. The game manager is looked up again after
// the wait, as it may have gone by then.
engine::Coroutine UIManagerGameplay::StartGamPlay() {
  StartGameManually();
  co_await engine::WaitForSeconds{kGrace};
  if (auto* match = GameManager::GetInstance()) match->EnemyAIStartToShoot = true;
}

// Brings the clock and the controls into play. It sets states and toggles none, so a second call
// leaves the same result. Called on its own, by name, it does not touch the enemies' fire.
void UIManagerGameplay::StartGameManually() {
  // The extra minute after a watched video, else the main time.
  if (auto* clock = Timer::GetInstance()) clock->RunCounter(true);
  Show(Joystick, true);
  if (auto* match = GameManager::GetInstance()) match->GamePlayStarted = true;
  Show(JoystickCanvas, true);
  Show(ControllerButtonsCanvas, true);
  Show(GunSelectionPanel, true);
  Show(FightBeforeCoroutineButton, false);
  Show(StartingTextObject, false);
}

// A death on the user's side is a point for the opponents, so their count goes up; OpponentDied
// does the reverse.
void UIManagerGameplay::PlayerDied() {
  ++_opponentsTotalKills;
  if (OpponenetsKills) OpponenetsKills->text = std::to_string(_opponentsTotalKills);
}

// The plain count is written first. Safeguard and sniper levels then replace it with count and
// goal, as in "3/10".
void UIManagerGameplay::OpponentDied() {
  ++_playersTotalKills;
  if (PlayersKills) PlayersKills->text = std::to_string(_playersTotalKills);
  if (!IsCampaign()) return;
  const std::string& type = LevelDesigner::CurrentLevelType;
  if (type == LevelDesigner::SafeGuardMode) {
    const int needed = LevelDesigner::CurrentLevelDetails
                           ? LevelDesigner::CurrentLevelDetails->NumberOfEnemies
                           : 0;
    if (PlayersKills)
      PlayersKills->text = std::to_string(_playersTotalKills) + "/" + std::to_string(needed);
    auto* difficulty = LevelDifficultyManager::GetInstance();
    // Equality makes the level complete once, on the kill that reaches the goal; later kills go
    // past it and do not report again.
    if (difficulty && _playersTotalKills == difficulty->NumberOfEnemies)
      if (auto* end = GameFinishedManager::GetInstance()) end->LevelCompleted();
  } else if (type == LevelDesigner::SniperMode) {
    auto* difficulty = LevelDifficultyManager::GetInstance();
    if (PlayersKills)
      PlayersKills->text = std::to_string(_playersTotalKills) + "/" +
                           std::to_string(difficulty ? difficulty->NumberOfEnemies : 0);
  }
}

// The first press of Escape opens the confirmation, and a second one while it is still open leaves
// the match.
void UIManagerGameplay::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  if (_exitingGame) {
    NewGamePressed();
    return;
  }
  StartCoroutine(ExitWindow());
}

engine::Coroutine UIManagerGameplay::ExitWindow() {
  Show(ExitGameConfirmation, true);
  // The flag is up just as long as the confirmation is shown. After kExitWindow both are
  // withdrawn, and the next press counts as a first one again.
  _exitingGame = true;
  co_await engine::WaitForSeconds{kExitWindow};
  Show(ExitGameConfirmation, false);
  _exitingGame = false;
}

void UIManagerGameplay::SaveMatchStatistics() {
  if (GameComponentsDoNotDestroy::MatchStatisticsSaved) return;
  // Set before the numbers are gathered, so leaving to the menu and then quitting sends the match
  // once.
  GameComponentsDoNotDestroy::MatchStatisticsSaved = true;
  // The user's controller is taken from Player, or failing that from the game manager's player.
  // With neither, the match is still sent, with zeros for the counts.
  MonsterController* user = Player.get();
  if (!user)
    if (auto* match = GameManager::GetInstance(); match && match->Player)
      user = match->Player->GetComponent<MonsterController>();
  const int kills = user ? user->TotalKills : 0;
  const int deaths = user ? user->TotalDeaths : 0;
  const int bullets = user ? user->TotalBulletsFired : 0;
  const int heads = user ? user->TotalHeadShots : 0;
  const int grenades = user ? user->TotalGrenadeFired : 0;
  // The campaign call also carries the stars and the level number, which a team match does not
  // have.
  if (IsCampaign()) {
    auto* level = LevelManagerGamePlay::GetInstance();
    RemoteValueFetch::GameCompleted(kills, deaths, bullets, heads, grenades,
                                    RemoteValueFetch::TotalCash, RemoteValueFetch::TotalGold,
                                    level ? level->StarsThisLevel : 0,
                                    LevelManagerGamePlay::CurrentLevel, GameManager::IsGameWon);
  } else {
    RemoteValueFetch::GameCompleted(kills, deaths, bullets, heads, grenades,
                                    RemoteValueFetch::TotalCash, RemoteValueFetch::TotalGold,
                                    GameManager::IsGameWon);
  }
}

// The time scale goes back to 1 first, since leaving from a pause would carry the 0 into the
// menus. The statistics are saved next, while the user's controller they are read from still
// exists; only then are the root object destroyed and the menu scene loaded.
void UIManagerGameplay::NewGamePressed() {
  engine::Time::timeScale = 1.f;
  SaveMatchStatistics();
  if (auto* root = GameComponentsDoNotDestroy::GetInstance()) engine::Destroy(root->gameObject());
  engine::SceneManager::LoadScene(Constants::MainMenuScene);
  // The menus are drawn at the device's own size again.
  if (auto* resolution = ResolutionSetter::GetInstance()) resolution->GamePlayFinished();
}

void UIManagerGameplay::OnApplicationQuit() {
  SaveMatchStatistics();
}

// A toggle: the state is kept in the game manager's IsGamePaused, and the time scale follows it.
void UIManagerGameplay::PauseGame() {
  auto* match = GameManager::GetInstance();
  const bool paused = !(match && match->IsGamePaused);
  if (match) match->IsGamePaused = paused;
  engine::Time::timeScale = paused ? 0.f : 1.f;
}

void UIManagerGameplay::SniperZoom() {
  if (!SniperZoomSlider) return;
  const float m = SniperZoomSlider->minValue();
  const float M = SniperZoomSlider->maxValue();
  // The slider's value is mirrored within its range, so moving it up narrows the view. With a
  // range of 10 to 60, a value of 10 gives 60 and a value of 60 gives 10.
  const float fov = m + M - SniperZoomSlider->value();
  if (auto* weapons = WeaponSwitch::GetInstance())
    if (engine::GameObject* gun = weapons->GetCurrentWeaponObject())
      if (auto* weapon = gun->GetComponent<Ostrel::Weapon>()) weapon->SetScopeFOVValue(fov);
  // A drag calls this many times, so the sound starts only when it is not already playing.
  if (auto* sound = SniperZoomSlider->GetComponent<engine::AudioSource>();
      sound && !sound->isPlaying())
    sound->Play();
  // Aiming slows down with the zoom: a view of 60 gives a sensitivity of 0.5, and a view of 30
  // gives 0.25.
  if (auto* touch = JoyStickTouchManager::GetInstance())
    touch->_sniperZoomSensitivity = fov / 120.f;
  if (IsCampaign() && LevelDesigner::CurrentLevelType == LevelDesigner::SniperMode) {
    if (LevelDesigner::CurrentLevelDetails &&
        LevelDesigner::CurrentLevelDetails->IsFirstLevelOfThisType)
      if (auto* tutorial = engine::FindObjectOfType<SniperFirstLevelTutorials>())
        tutorial->ZoomSliderMovedDuringTutorial();
    // The guide goes once the slider reaches its upper end, which is the narrowest view.
    if (SniperZoomSlider->value() >= M) Show(SniperZoomInSliderGuide, false);
  }
}

// The flag records the request even when there is no slider to show.
void UIManagerGameplay::ShowZoomSlider(bool show) {
  ZoomSliderShown = show;
  if (SniperZoomSlider) SniperZoomSlider->gameObject()->SetActive(show);
}

// Repeated calls during one play of the sound are ignored, so firing an empty gun does not restart
// it.
void UIManagerGameplay::PlayEmptyBulletSound() {
  auto* sounds = AudioManager::GetInstance();
  if (sounds && sounds->EmptyBulletSound && !sounds->EmptyBulletSound->isPlaying())
    sounds->EmptyBulletSound->Play();
}

void UIManagerGameplay::UpdateTextAnimation(engine::Text* text, int from, int to) {
  // The text is held by a Ref, which CountText tests on every frame, so the count ends early if
  // the text goes away.
  if (text) StartCoroutine(CountText(engine::Ref<engine::Text>(text), from, to));
}

// Counts in a straight line over one second: from 100 to 200 it shows 150 at the half. The frames
// need not land on the full second, so the exact end value is written after the loop.
engine::Coroutine UIManagerGameplay::CountText(engine::Ref<engine::Text> text, int from, int to) {
  constexpr float kCountSeconds = 1.f;
  for (float t = 0.f; text && t < kCountSeconds; t += engine::Time::deltaTime) {
    const float shown =
        static_cast<float>(from) + static_cast<float>(to - from) * t / kCountSeconds;
    text->text = std::to_string(static_cast<int>(shown));
    co_await engine::NextFrame{};
  }
  if (text) text->text = std::to_string(to);
}

void UIManagerGameplay::DebugPlayersPosition() {
  if (!Player) return;
  const glm::vec3 p = Player->transform()->position();
  Debugger::Log("players position: " + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                std::to_string(p.z));
}

void UIManagerGameplay::SetResolutionForTesting(float value) {
  if (auto* resolution = ResolutionSetter::GetInstance())
    resolution->DivideResolutionManually(value);
}

// The table is built on the first call and shared by later ones. Its strings are the names callers
// use, so they have to stay as they are if a method is renamed.
const engine::MethodTable* UIManagerGameplay::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("NewGamePressed", &UIManagerGameplay::NewGamePressed)
          .Add("PauseGame", &UIManagerGameplay::PauseGame)
          .Add("SniperZoom", &UIManagerGameplay::SniperZoom)
          .Add("StartGameManually", &UIManagerGameplay::StartGameManually);
  return &table;
}
