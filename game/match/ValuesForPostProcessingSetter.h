#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "match/MobilePostProcessing.h"

// On the gameplay camera: copies the map's effect settings into the camera's own effect.
class ValuesForPostProcessingSetter : public engine::Component {
 public:
  engine::Ref<MobilePostProcessing> _thisCameraPostProcessing;
  engine::Ref<MobilePostProcessing> _scenesPostProcessing;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
};
