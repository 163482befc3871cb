/*
 * Holds an on/off state, shows it through the graphic and keeps the group informed. The toggle is
 * registered with its group only while active and enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  if (Graphic* g = graphic.get()) g->SetEnabled(on);
  ToggleGroup* g = group_.get();
  // The state is already stored here, and the others are switched off before this toggle's own
  // event is raised. They notify their listeners even when this change is silent.
  if (on && g && isActiveAndEnabled()) g->NotifyToggleOn(this);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOn(bool on) {
  Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  Set(on, false);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = group;
  // An inactive toggle is registered later, by OnEnable.
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  ToggleGroup* g = group_.get();
  if (isOn_ && g && !g->allowSwitchOff) return;
  Set(!isOn_, true);
}

void Toggle::OnEnable() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
  if (ToggleGroup* g = group_.get()) {
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this);
  }
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

}  // namespace engine
