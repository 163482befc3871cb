/*
 * Enforces exclusivity by switching the other members off through their public setter, so their
 * listeners are told. Members are held as Refs, and entries that have become null are skipped or
 * removed.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  for (auto& t : toggles_)
    if (t.get() == toggle) return;
  toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
  // Iterates over a copy, because listeners may register or unregister toggles during the loop.
  std::vector<Ref<Toggle>> others = toggles_;
  for (auto& t : others)
    if (Toggle* o = t.get(); o && o != toggle) o->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& t : toggles_)
    if (t && t->isOn()) out.push_back(t.get());
  return out;
}

void ToggleGroup::SetAllTogglesOff() {
  bool keep = allowSwitchOff;
  // Keeps a listener that calls EnsureValidState meanwhile from switching a toggle back on.
  allowSwitchOff = true;
  std::vector<Ref<Toggle>> all = toggles_;
  for (auto& t : all)
    if (t) t->SetIsOn(false);
  allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff || AnyTogglesOn()) return;
  for (auto& t : toggles_)
    if (t) {
      t->SetIsOn(true);
      // Leaves at once, since the listeners just run may have changed the list.
      return;
    }
}

void ToggleGroup::Start() {
  EnsureValidState();
}

}  // namespace engine
