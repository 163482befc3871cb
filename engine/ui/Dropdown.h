#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

// A choice among options. The value is an index into the options, clamped to them (0 without
// options); a change raises onValueChanged once and shows the chosen option in the caption.
// A click (while interactable) opens or closes the list; Choose picks an option as the player's
// tap on it does, and closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::string image;  // sprite name
  };

  Event<int> onValueChanged;
  Ref<Text> captionText;
  Ref<Image> captionImage;

  const std::vector<OptionData>& options() const { return options_; }
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();

  int value() const { return value_; }
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  void RefreshShownValue();

  bool isExpanded() const { return expanded_; }
  void Show();
  void Hide();
  // False (nothing chosen) when the list is closed, the index is out of range or the dropdown
  // does not react.
  bool Choose(int index);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnDisable() override;

 private:
  void Set(int v, bool notify);
  std::vector<OptionData> options_;
  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace engine
