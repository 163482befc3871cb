#include "match/BeforeGameStartsSettings.h"

#include <string>

#include "core/Constants.h"
#include "core/RemoteValueFetch.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/presentation/AudioSource.h"
#include "engine/storage/Prefs.h"
#include "frontend/FourVsFourUnlockedPanel.h"
#include "frontend/LoadingGameManager.h"
#include "frontend/MenuMusic.h"
#include "frontend/PrivacyPolicy.h"
#include "frontend/SettingsMainMenu.h"
#include "match/GameModeManager.h"
#include "match/PreMatchAmmoRules.h"

engine::Ref<BeforeGameStartsSettings> BeforeGameStartsSettings::Instance;
int BeforeGameStartsSettings::CurrentLevel = 0;
bool BeforeGameStartsSettings::IsLevelModePlaying = false;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  BeforeGameStartsSettings::Instance = nullptr;
  BeforeGameStartsSettings::CurrentLevel = 0;
  BeforeGameStartsSettings::IsLevelModePlaying = false;
});

void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
void StoreMode(std::string_view mode) {
  GameModeManager::GameMode = std::string(mode);
  engine::Prefs::SetString(Constants::GameMode, mode);
}
}  // namespace

BeforeGameStartsSettings* BeforeGameStartsSettings::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<BeforeGameStartsSettings>();
  return Instance.get();
}

void BeforeGameStartsSettings::Start() {
  engine::Time::timeScale = 1.f;

  if (FourVsFourUnlockedPanel::FourVs4JustUnlocked) {
    StoreMode(Constants::GameMode4vs4);
    SetActive(MapSelectionPanel, true);
  } else if (IsLevelModePlaying) {
    SetActive(MapSelectionPanel, true);
    StoreMode(Constants::GameModeCampaign);
  } else if (GameModeManager::GameMode == Constants::GameModeCampaign) {
    SetActive(NewLevelsModeObject, true);
    SetActive(MapSelectionPanel, false);
  } else {
    SetActive(MapSelectionPanel, true);
  }

  if (engine::AudioSource* music = MenuMusic::Source()) {
    if (!music->isPlaying() && SettingsMainMenu::MUSIC > 0) {
      music->volume = static_cast<float>(SettingsMainMenu::MUSIC) * 0.01f;
      music->Play();
    }
  }

  GameModeManager::GameMode =
      engine::Prefs::GetString(Constants::GameMode, Constants::GameMode4vs4);
  RemoteValueFetch::FetchDataFromRemote();
  CurrentLevel = engine::Prefs::GetInt(Constants::NewModesCurrentHighestLevel, 1);
}

void BeforeGameStartsSettings::StartGame() {
  if (PreMatchAmmoRules::HasEnoughToStart()) {
    if (LoadingGameManager* loader = LoadingGameManager::GetInstance()) loader->SceneLoading();
  } else {
    SetActive(LowAmmoWarningPanel, true);
  }
}

void BeforeGameStartsSettings::UpdateTextAndGold(bool IsCash) {
  for (const auto& target : IsCash ? CashForAnimation : GoldForAnimation)
    if (target && target->activeInHierarchy()) StartCoroutine(BloopAnimation(target));
}

engine::Coroutine BeforeGameStartsSettings::BloopAnimation(engine::Ref<engine::GameObject> target) {
  float scale = 1.f;
  auto apply = [&target](float s) {
    if (target) target->transform()->SetLocalScale({s, s, 0.f});
  };
  // Up to 1.3, down to 1, twice; the last step down ends at the first value at or below 1.
  for (int pulse = 0; pulse < 2; ++pulse) {
    while (scale < 1.3f) {
      scale += engine::Time::deltaTime;
      apply(scale);
      co_await engine::NextFrame{};
    }
    while (scale > 1.f) {
      scale -= engine::Time::deltaTime;
      apply(scale);
      if (scale <= 1.f) break;
      co_await engine::NextFrame{};
    }
  }
}

void BeforeGameStartsSettings::GoToMainMenu() {
  StartCoroutine(GoToMainMenuSequence());
}

engine::Coroutine BeforeGameStartsSettings::GoToMainMenuSequence() {
  SetActive(NewLevelsModeObject, false);
  SetActive(FourVsFourmapSelectionPanel, false);
  co_await engine::WaitForSecondsRealtime{0.03f};
  engine::SceneManager::LoadSceneAsync(Constants::MainMenuScene);
}

void BeforeGameStartsSettings::BackButtonFromArsenalPressed() {
  if (GameModeManager::GameMode == Constants::GameModeCampaign)
    SetActive(NewLevelsModeObject, true);
  else
    SetActive(WeatherSelectionPanel, true);
}

void BeforeGameStartsSettings::PlayUnlockedAnimationAudio() {
  if (UnlockAnimationAudioSource) UnlockAnimationAudioSource->Play();
}

void BeforeGameStartsSettings::PrivacyPolicyLink() {
  PrivacyPolicy::Open();
}

const engine::MethodTable* BeforeGameStartsSettings::Methods() const {
  using B = BeforeGameStartsSettings;
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("StartGame", &B::StartGame)
          .Add("GoToMainMenu", &B::GoToMainMenu)
          .Add("BackButtonFromArsenalPressed", &B::BackButtonFromArsenalPressed)
          .Add("PlayUnlockedAnimationAudio", &B::PlayUnlockedAnimationAudio)
          .Add("PrivacyPolicyLink", &B::PrivacyPolicyLink);
  return &table;
}
