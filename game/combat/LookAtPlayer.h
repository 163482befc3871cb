#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Keeps its object turned toward the user's soldier.
class LookAtPlayer : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _playerTransform;

  void Start() override;
  void FixedUpdate() override;
  void TakePlayer();
  const engine::MethodTable* Methods() const override;
};
