/*
 * Filters typed or assigned text and runs the editing session. Each change of the text goes
 * through Set, which validates it, stores it, refreshes the label and then notifies if asked.
 * Focus begins in ActivateInputField, and Update polls the typed text until a newline arrives, the
 * selection moves elsewhere or the field stops being interactable. An edit ends in
 * DeactivateInputField, whose focus check keeps onEndEdit to once per edit.
 */
#include "engine/ui/InputField.h"

#include <cctype>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
// Splits UTF-8 into code points; a malformed byte stands alone and is later dropped.
std::vector<std::string> CodePoints(std::string_view s) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the length: 0xC3 starts with 110, so it takes two bytes.
    std::size_t len = c < 0x80           ? 1
                      : (c >> 5) == 0x6  ? 2
                      : (c >> 4) == 0xE  ? 3
                      : (c >> 3) == 0x1E ? 4
                                         : 0;
    // A sequence cut off by the end of the string or holding a byte not of the form 10xxxxxx is
    // rejected. Only its first byte is skipped, so a valid character right after it is still
    // found.
    bool ok = len > 0 && i + len <= s.size();
    for (std::size_t k = 1; ok && k < len; ++k)
      ok = (static_cast<unsigned char>(s[i + k]) >> 6) == 0x2;
    if (!ok) {
      out.emplace_back();  // dropped
      ++i;
      continue;
    }
    out.emplace_back(s.substr(i, len));
    i += len;
  }
  return out;
}

bool IsAsciiDigit(const std::string& cp) {
  return cp.size() == 1 && std::isdigit(static_cast<unsigned char>(cp[0]));
}
bool IsAsciiAlnum(const std::string& cp) {
  return cp.size() == 1 && std::isalnum(static_cast<unsigned char>(cp[0]));
}
}  // namespace

std::string InputField::Validate(std::string_view value) const {
  std::string out;
  int count = 0;
  bool seenDot = false;
  for (const std::string& cp : CodePoints(value)) {
    if (cp.empty()) continue;
    if (cp.size() == 1 && (static_cast<unsigned char>(cp[0]) < 0x20 || cp[0] == 0x7F)) continue;
    bool ok = true;
    switch (contentType) {
      case ContentType::IntegerNumber:
        // The minus sign must be the first character kept, not the first given: "a-5" becomes
        // "-5".
        ok = IsAsciiDigit(cp) || (cp == "-" && out.empty());
        break;
      case ContentType::DecimalNumber:
        ok = IsAsciiDigit(cp) || (cp == "-" && out.empty()) || (cp == "." && !seenDot);
        if (cp == ".") seenDot = true;
        break;
      case ContentType::Pin:
        ok = IsAsciiDigit(cp);
        break;
      case ContentType::Alphanumeric:
        ok = IsAsciiAlnum(cp);
        break;
      case ContentType::Name:
        // Characters of more than one byte are accepted without checking that they are letters.
        ok = cp.size() > 1 || std::isalpha(static_cast<unsigned char>(cp[0])) || cp == " " ||
             cp == "'";
        break;
      case ContentType::EmailAddress:
        ok = IsAsciiAlnum(cp) ||
             (cp.size() == 1 &&
              std::string_view("!#$%&'*+-/=?^_`{|}~.@").find(cp[0]) != std::string_view::npos);
        break;
      default:
        break;
    }
    if (!ok) continue;
    // Filtered characters never reach this count, so they use up none of the limit.
    if (characterLimit > 0 && count >= characterLimit) break;
    out += cp;
    ++count;
  }
  return out;
}

void InputField::Set(std::string value, bool notify) {
  std::string valid = Validate(value);
  // Compared after validation, so input that is filtered out entirely raises no event.
  if (valid == text_) return;
  text_ = std::move(valid);
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string_view value) {
  Set(std::string(value), true);
}

void InputField::SetTextWithoutNotify(std::string_view value) {
  Set(std::string(value), false);
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent.get()) {
    bool masked = contentType == ContentType::Password || contentType == ContentType::Pin;
    label->text = masked ? std::string(CodePoints(text_).size(), '*') : text_;
  }
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable() || readOnly) return;
  focused_ = true;
  EventSystem::SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that calls this again does not raise onEndEdit twice.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/) {
  ActivateInputField();
}

void InputField::Update() {
  if (!focused_) return;
  if (EventSystem::currentSelectedGameObject() != gameObject() || !IsInteractable()) {
    DeactivateInputField();
    return;
  }
  const std::string& typed = Input::inputString();
  if (typed.empty()) return;
  std::string next = text_;
  bool submit = false;
  for (const std::string& cp : CodePoints(typed)) {
    if (cp == "\b") {
      auto cps = CodePoints(next);
      // Removes every byte of the last code point; cutting a single byte would leave broken UTF-8.
      if (!cps.empty()) next.resize(next.size() - cps.back().size());
    } else if (cp == "\n" || cp == "\r") {
      submit = true;
      // Whatever was typed after the newline in the same frame is discarded.
      break;
    } else {
      next += cp;
    }
  }
  // Stored before the edit ends, so onEndEdit receives the final text.
  Set(next, true);
  if (submit) DeactivateInputField();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

}  // namespace engine
