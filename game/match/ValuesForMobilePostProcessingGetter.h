/*
 * Gives one shared place to find ScenePostProcessing, which ValuesForPostProcessingSetter copies
 * and then disables; ThisCamera may be empty, and if set it is disabled in Start.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/presentation/Camera.h"
#include "match/MobilePostProcessing.h"

// A map scene's reference camera with the map's effect settings.
class ValuesForMobilePostProcessingGetter : public engine::Component {
 public:
  static engine::Ref<ValuesForMobilePostProcessingGetter> Instance;
  static ValuesForMobilePostProcessingGetter* GetInstance();

  engine::Ref<engine::Camera> ThisCamera;
  engine::Ref<MobilePostProcessing> ScenePostProcessing;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
