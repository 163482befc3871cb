#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

// Puts the downloaded home background on the menu once the choice between it and the built-in
// one is made.
class HomeBGImageSetterFromRemote : public engine::Component {
 public:
  static engine::Ref<HomeBGImageSetterFromRemote> Instance;
  static HomeBGImageSetterFromRemote* GetInstance();

  engine::Ref<engine::Image> HomeCustomBgImage;

  void Awake() override;
  void Start() override;
  void SetCustomBGImage();

 private:
  engine::Coroutine WaitForDecision();
};
