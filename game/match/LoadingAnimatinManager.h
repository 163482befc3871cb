#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The timed progress circle with a percentage and an optional message (reload, gates,
// refuelling).
class LoadingAnimatinManager : public engine::Component {
 public:
  static engine::Ref<LoadingAnimatinManager> Instance;

  engine::Ref<engine::GameObject> LoadingObject;
  engine::Ref<engine::Image> LoadingCircleImage;
  engine::Ref<engine::Text> PercentageText;
  engine::Ref<engine::Text> MessageText;
  bool showingLoadingObject = false;

  void Start() override;
  // Its sequence stops with its object; a showing mark left set would refuse every later call.
  void OnDisable() override;

  // Ignored while an overlay shows. `thistext` "none" shows no message.
  void ShowLoadingObject(float totalTime, const std::string& thistext);

 private:
  engine::Coroutine Overlay(float totalTime, std::string thistext);
};
