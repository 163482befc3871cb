#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (exactly one, unless allowSwitchOff).
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Switches every other toggle of the group off.
  void NotifyToggleOn(Toggle* toggle);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff();
  // Without allowSwitchOff and with none on, switches the first one on.
  void EnsureValidState();

  void Start() override;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
