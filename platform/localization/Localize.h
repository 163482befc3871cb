#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "platform/localization/ILocalization.h"

namespace platform {

// Puts the localized text of `Term` on its object: when enabled, and again whenever the
// current language changes while it is enabled. After each localization in a language whose
// texts need glyph fixing ("hi", "ne") it sends "UpdateMe" to its own object, so the game's
// Devanagari fixer converts the text just written.
class Localize : public engine::Component {
 public:
  std::string Term;
  // Receives each localized text, before "UpdateMe" is sent. The object's text widget is the
  // usual receiver.
  std::function<void(const std::string&)> Output;
  // The last text put on the object.
  std::string localizedText;

  void OnEnable() override;
  void OnDisable() override;

  // Changes the term and localizes at once when enabled.
  void SetTerm(std::string term);
  // Localizes now in the current language. An empty term leaves the text as it is.
  void OnLocalize();

  const engine::MethodTable* Methods() const override;

 private:
  std::weak_ptr<ILocalization> source_;
  int token_ = 0;
};

}  // namespace platform
