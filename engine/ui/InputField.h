#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

// A one-line text field. Clicking it (while interactable) starts editing; while editing, the
// frame's typed text (Input::inputString) is appended, '\b' deletes the last character and '\n'
// ends the edit, as does selecting something else. Ending an edit raises onEndEdit with the
// text. Every change of the text raises onValueChanged once.
//
// Text is plain: control characters are dropped, and the content type filters what may be typed
// or set (digits for numbers and PINs, letters and digits for alphanumeric...). characterLimit
// counts characters (UTF-8 code points); 0 means no limit. textComponent shows the text (one '*'
// per character for passwords and PINs); the placeholder is shown while the text is empty.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin
  };

  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0;
  ContentType contentType = ContentType::Standard;
  bool readOnly = false;

  const std::string& text() const { return text_; }
  void SetText(std::string_view value);
  void SetTextWithoutNotify(std::string_view value);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& eventData) override;
  void Update() override;
  void OnDisable() override;

 private:
  void Set(std::string value, bool notify);
  // The text with what the content type and limit do not allow removed.
  std::string Validate(std::string_view value) const;
  void UpdateLabel();
  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
