/*
 * Opens the first game's intro: enabling it plays the intro audio and marks the very first game,
 * and pressing start shows the menu parts and loading object before campaign mode begins.
 */
#include "missions/FirstGameInformationTextAnimation.h"

#include "frontend/LevelSelectionPanelManager.h"
#include "frontend/MainMenuGameStartManagerTorvik.h"
#include "frontend/MainMenuSoldierVisible.h"
#include "services/AdRequestHandler.h"

void FirstGameInformationTextAnimation::OnEnable() {
  if (GameThemeBGSound) {
    GameThemeBGSound->clip = IntroAudio;
    GameThemeBGSound->Play();
  }
  LevelSelectionPanelManager::IsVeryFirstGame = true;
}

void FirstGameInformationTextAnimation::StartPressed() {
  MainMenuSoldierVisible::Make(true);
  if (UICanvas) UICanvas->SetActive(true);
  Zelkora::AdManager::AdRequestHandler::LastAdViewedTime = 0.f;
  if (LoadingObject) LoadingObject->SetActive(true);
  if (SkipButton) SkipButton->SetActive(false);
  StartCoroutine(StartCampaignNextFrame());
}

engine::Coroutine FirstGameInformationTextAnimation::StartCampaignNextFrame() {
  // One frame passes between switching the loading object on and starting the campaign, so it can
  // be drawn first.
  co_await engine::NextFrame{};
  if (auto* start = MainMenuGameStartManagerTorvik::GetInstance()) start->CampaignModePressed();
}

const engine::MethodTable* FirstGameInformationTextAnimation::Methods() const {
  // Built once and shared by all instances; the string must match the name callers look up.
  static const engine::MethodTable table =
      engine::MethodTable().Add("StartPressed", &FirstGameInformationTextAnimation::StartPressed);
  return &table;
}
