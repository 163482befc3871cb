/*
 * Finds the camera's effect in Awake, then in Start copies the map's settings into it and disables
 * the map's effect. Without a getter or scene effect, the camera keeps its own settings.
 */
#include "match/ValuesForPostProcessingSetter.h"

#include "engine/core/GameObject.h"
#include "match/ValuesForMobilePostProcessingGetter.h"

void ValuesForPostProcessingSetter::Awake() {
  _thisCameraPostProcessing = GetComponent<MobilePostProcessing>();
}

void ValuesForPostProcessingSetter::Start() {
  auto* getter = ValuesForMobilePostProcessingGetter::GetInstance();
  if (!getter || !getter->ScenePostProcessing) return;
  _scenesPostProcessing = getter->ScenePostProcessing;
  if (_thisCameraPostProcessing)
    _thisCameraPostProcessing->CopySettingsFrom(*_scenesPostProcessing);
  _scenesPostProcessing->SetEnabled(false);
}

void ValuesForPostProcessingSetter::OnEnable() {
  if (_thisCameraPostProcessing) _thisCameraPostProcessing->SetEnabled(true);
}
