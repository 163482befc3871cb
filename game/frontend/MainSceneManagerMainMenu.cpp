/*
 * Runs the menu's home screen: it fills in the player's details, keeps the wallet current and
 * connects the buttons to their panels. Start launches two coroutines, one that waits for the
 * saved profile and one that attaches the click handlers a little later. Once the profile is
 * loaded, Update feeds its balances to ShowWallet each frame, and the last shown values decide
 * whether a text is rewritten. Most panel handlers just switch an object on, while the play
 * handler leaves for the starter scene.
 */
#include "frontend/MainSceneManagerMainMenu.h"

#include <cmath>

#include "core/ButtonClickAudioPlayerMainMenu.h"
#include "core/Constants.h"
#include "core/ExtentionMethods.h"
#include "core/GameStoreManagerMainMenu.h"
#include "core/PersonalInfoMainMenu.h"
#include "core/PlayerManagerMainMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/presentation/AudioSource.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frontend/DefaultValuesMainMenu.h"
#include "frontend/MenuMusic.h"
#include "frontend/PrivacyPolicy.h"
#include "frontend/ProfileImageHolderMainMenu.h"
#include "frontend/SettingsMainMenu.h"
#include "match/BeforeGameStartsSettings.h"
#include "match/GameManager.h"

engine::Ref<MainSceneManagerMainMenu> MainSceneManagerMainMenu::_instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { MainSceneManagerMainMenu::_instance = nullptr; });

void Show(const engine::Ref<engine::GameObject>& panel) {
  if (panel) panel->SetActive(true);
}

// The single test for a usable profile, returning null until the manager exists, reports itself
// loaded and holds the data. Callers fetch the pointer afresh instead of storing it.
PersonalInfoMainMenu* LoadedProfile() {
  PlayerManagerMainMenu* player = PlayerManagerMainMenu::GetInstance();
  if (!player || !player->IsLoaded || !player->PlayerSavedInfo) return nullptr;
  return player->PlayerSavedInfo.get();
}
}  // namespace

MainSceneManagerMainMenu* MainSceneManagerMainMenu::GetInstance() {
  return engine::CachedInstance(_instance);
}

void MainSceneManagerMainMenu::Awake() {
  _instance = this;
}

void MainSceneManagerMainMenu::Start() {
  StartCoroutine(LoadPlayerInfo());
  // A missing entry reads as 0, so the button shows until a nonzero value has been stored.
  if (RateUsButton) RateUsButton->SetActive(engine::Prefs::GetInt(Constants::GameRated, 0) == 0);
  StartCoroutine(WireButtons());
  if (engine::AudioSource* music = MenuMusic::Source())
    if (!music->isPlaying()) music->Play();
  UpdateVolume();
  // The menu needs no network.
  GameManager::HasInternetConnection = true;
}

void MainSceneManagerMainMenu::Update() {
  // The ledger reads 0 until loaded, so the wallet follows the saved profile.
  if (const PersonalInfoMainMenu* info = LoadedProfile())
    ShowWallet(info->TotalCash, info->TotalGold);
}

// Called every frame, so it formats a balance only when it differs from the last one. With 500
// shown and 500 passed in, nothing is written; 501 rewrites that text alone.
void MainSceneManagerMainMenu::ShowWallet(std::uint64_t cash, std::uint64_t gold) {
  if (cash != _shownCash && CashText) CashText->text = ExtentionMethods::MinimizeInt(cash);
  if (gold != _shownGold && GoldText) GoldText->text = ExtentionMethods::MinimizeInt(gold);
  _shownCash = cash;
  _shownGold = gold;
}

engine::Coroutine MainSceneManagerMainMenu::WireButtons() {
  // The handlers are attached at the end of the frame, so a click before then does not reach these
  // methods through them.
  co_await engine::WaitForEndOfFrame{};
  using Click = void (MainSceneManagerMainMenu::*)();
  auto wire = [this](const engine::Ref<engine::Button>& button, Click method) {
    if (!button) return;
    // The listener holds a Ref and tests it at click time, so a click that outlives this component
    // plays the sound and calls nothing. The method pointer is copied because the parameter is
    // gone by then.
    button->onClick.AddListener([self = engine::Ref<MainSceneManagerMainMenu>(this), method] {
      if (auto* click = ButtonClickAudioPlayerMainMenu::GetInstance()) click->PlayAudio();
      if (self) (self.get()->*method)();
    });
  };
  wire(PlayButton, &MainSceneManagerMainMenu::PlayButtonClicked);
  wire(SettingsButton, &MainSceneManagerMainMenu::SettingsButtonClicked);
  wire(ProfileButton, &MainSceneManagerMainMenu::PlayerProfileClicked);
  wire(ShopButton, &MainSceneManagerMainMenu::ShopButtonClicked);
  wire(RewardsButton, &MainSceneManagerMainMenu::RewardAdButtonClicked);
  if (PrivacyPolicy)
    PrivacyPolicy->onClick.AddListener([] {
      if (auto* click = ButtonClickAudioPlayerMainMenu::GetInstance()) click->PlayAudio();
      // Before :: the compiler looks up only types and namespaces, so this finds the class
      // although the button member has the same name.
      PrivacyPolicy::Open();
    });
}

engine::Coroutine MainSceneManagerMainMenu::LoadPlayerInfo() {
  while (!LoadedProfile()) co_await engine::NextFrame{};
  if (auto* store = GameStoreManagerMainMenu::GetInstance()) store->DisplayItemOnPanel();
  PersonalInfoMainMenu* info = LoadedProfile();
  // A missing name and an empty one are treated alike. The replacement goes into the loaded
  // profile itself, so other readers of that profile see it too.
  if (info->UserName.value_or("").empty())
    info->UserName = DefaultValuesMainMenu::GetFirstName(true);
  if (PlayerName) PlayerName->text = info->UserName.value_or("");
  SetPlayerProfilePictureMainWindow();
  // Marks both balances as not yet shown, so the next call writes both texts even if Update has
  // already displayed the same amounts.
  _shownCash = _shownGold = UINT64_MAX;
  ShowWallet(info->TotalCash, info->TotalGold);
  if (KillsPerDeathText) KillsPerDeathText->text = FormatKillsPerDeath(info->KillToDeathRatio);
}

// Works in whole tenths: 1.25 gives 12.5, which rounds to 12 and reads "1.2", while 0.75 gives
// 7.5, then 8, and reads "0.8". A ratio of 2 has no tenths left and reads "2". Infinity and NaN
// count as 0.
std::string MainSceneManagerMainMenu::FormatKillsPerDeath(float ratio) {
  if (!std::isfinite(ratio)) ratio = 0.f;
  // nearbyint keeps the default rounding, to nearest with ties to even.
  const long long tenths = std::llround(std::nearbyint(static_cast<double>(ratio) * 10.0));
  const long long whole = tenths / 10, digit = std::llabs(tenths % 10);
  // Integer division drops the sign of a small negative: -0.3 is -3 tenths with a whole part of 0,
  // so the minus is put back by hand.
  std::string text = (tenths < 0 && whole == 0) ? "-0" : std::to_string(whole);
  if (digit != 0) text += "." + std::to_string(digit);
  return text;
}

// Scales the setting from percent to a fraction, so 70 becomes 0.7. Call it again after the
// setting changes, since nothing here watches it.
void MainSceneManagerMainMenu::UpdateVolume() {
  if (engine::AudioSource* music = MenuMusic::Source())
    music->volume = static_cast<float>(SettingsMainMenu::MUSIC) * 0.01f;
}

void MainSceneManagerMainMenu::SetPlayerProfilePictureMainWindow() {
  if (!PlayerImage) return;
  ProfileImageHolderMainMenu* holder = ProfileImageHolderMainMenu::GetInstance();
  if (!holder || holder->Images.empty()) return;
  int index = engine::Prefs::GetInt(ProfileImageIndexKey, 0);
  // The stored position may not fit the present list, so one outside it falls back to the first
  // picture. The stored value is left alone.
  if (index < 0 || index >= static_cast<int>(holder->Images.size())) index = 0;
  PlayerImage->sprite = holder->Images[index];
}

// The argument is ignored; the picture comes from the stored position, whichever profile is
// passed.
void MainSceneManagerMainMenu::SetPlayerProfilePicture(const PersonalInfoMainMenu&) {
  SetPlayerProfilePictureMainWindow();
}

void MainSceneManagerMainMenu::SetRateUsPanelTrueOrFalse(bool on) {
  if (RateUsPanel) RateUsPanel->SetActive(on);
}

void MainSceneManagerMainMenu::PlayButtonClicked() {
  // Set before the load so the starter scene finds it cleared. The mode in GameModeManager is left
  // as it was.
  BeforeGameStartsSettings::IsLevelModePlaying = false;
  engine::SceneManager::LoadScene(Constants::GameStarterScene);
}
void MainSceneManagerMainMenu::SettingsButtonClicked() {
  Show(SettingsPanel);
}
void MainSceneManagerMainMenu::PlayerProfileClicked() {
  Show(PlayerProfile);
}
void MainSceneManagerMainMenu::ShopButtonClicked() {
  Show(ShopPanel);
}
void MainSceneManagerMainMenu::RewardAdButtonClicked() {
  Show(RewardsPanel);
}

const engine::MethodTable* MainSceneManagerMainMenu::Methods() const {
  using M = MainSceneManagerMainMenu;
  // The keys are plain strings, separate from the C++ names, so renaming a method leaves its key
  // unchanged until the string is edited too.
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("UpdateVolume", &M::UpdateVolume)
          .Add("SetPlayerProfilePictureMainWindow", &M::SetPlayerProfilePictureMainWindow)
          .Add("PlayButtonClicked", &M::PlayButtonClicked)
          .Add("SettingsButtonClicked", &M::SettingsButtonClicked)
          .Add("PlayerProfileClicked", &M::PlayerProfileClicked)
          .Add("ShopButtonClicked", &M::ShopButtonClicked)
          .Add("RewardAdButtonClicked", &M::RewardAdButtonClicked);
  return &table;
}
