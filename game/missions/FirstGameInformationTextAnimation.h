/*
 * Declares the intro panel component: its scene references, dialogue lines and clip, with an
 * enable hook and a start handler. A private coroutine carries the campaign start, so that step
 * can span frames.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/AudioSource.h"

// The intro story panel: plays its music and, on start, goes straight into the campaign.
class FirstGameInformationTextAnimation : public engine::Component {
 public:
  engine::Ref<engine::GameObject> UICanvas, MyCanvas;
  std::vector<std::string> DialoguesList;
  int _dialogueIndex = 0;
  engine::Ref<engine::AudioSource> GameThemeBGSound;
  // Shared ownership keeps the clip alive for as long as this component holds it.
  std::shared_ptr<engine::AudioClip> IntroAudio;
  engine::Ref<engine::GameObject> LoadingObject, SkipButton;

  void OnEnable() override;
  void StartPressed();
  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine StartCampaignNextFrame();
};
