/*
 * Keeps a chosen index, its caption and an open or closed flag in step. Value changes go through
 * Set, which clamps, refreshes the caption and then notifies if asked; ClearOptions resets the
 * value directly and raises nothing.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace engine {

void Dropdown::Set(int v, bool notify) {
  int last = std::max(0, static_cast<int>(options_.size()) - 1);
  v = std::clamp(v, 0, last);
  // An unchanged value raises no event, but the caption is still redrawn because the options
  // behind it may have changed.
  if (v == value_) {
    RefreshShownValue();
    return;
  }
  value_ = v;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetValue(int v) {
  Set(v, true);
}

void Dropdown::SetValueWithoutNotify(int v) {
  Set(v, false);
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
  options_ = std::move(options);
  // Clamps the old value to the new list without an event: value 4 with three options becomes 2.
  Set(value_, false);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options_.push_back({t, {}});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  const OptionData* o =
      value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
  if (Text* caption = captionText.get()) caption->text = o ? o->text : "";
  if (Image* image = captionImage.get()) {
    image->sprite = o ? o->image : "";
    image->SetEnabled(o && !o->image.empty());
  }
}

void Dropdown::Show() {
  if (isActiveAndEnabled() && IsInteractable()) expanded_ = true;
}

void Dropdown::Hide() {
  expanded_ = false;
}

bool Dropdown::Choose(int index) {
  if (!expanded_ || !isActiveAndEnabled() || !IsInteractable()) return false;
  if (index < 0 || index >= static_cast<int>(options_.size())) return false;
  // Closed before the value changes, so onValueChanged listeners already see the list shut.
  Hide();
  SetValue(index);
  return true;
}

void Dropdown::OnPointerClick(PointerEventData& /*eventData*/) {
  if (expanded_)
    Hide();
  else
    Show();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

}  // namespace engine
