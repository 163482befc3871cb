#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/Texture2D.h"

// Shows the flag pole with the downloaded flag once it is ready; checks every 3 real seconds.
class FlagImageInHomeSetter : public engine::Component {
 public:
  static engine::Ref<FlagImageInHomeSetter> Instance;
  static FlagImageInHomeSetter* GetInstance();

  engine::Ref<engine::GameObject> DandaImage;
  std::shared_ptr<engine::Material> FlagMaterial;

  void Awake() override;
  void Start() override;
  // A null texture leaves the pole hidden.
  void SetFlag(std::shared_ptr<engine::Texture2D> tex);

 private:
  engine::Coroutine WaitForFlag();
};
