#pragma once

#include <vector>

#include "core/GunTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The gun catalogue.
class NewGunsUnlockDetails : public engine::Component {
 public:
  static engine::Ref<NewGunsUnlockDetails> Instance;
  static NewGunsUnlockDetails* GetInstance();

  std::vector<GunTemplate> AllGuns;

  static int CurrentUsingRifleIndex;

  // The rifle in use; null when the catalogue holds no such gun.
  const GunTemplate* GetCurrentUsingRifle() const;
};
