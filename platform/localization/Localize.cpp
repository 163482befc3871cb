#include "platform/localization/Localize.h"

#include "engine/ui/Text.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "platform/Services.h"

namespace platform {

void Localize::OnEnable() {
  auto source = Services::Shared<ILocalization>();
  source_ = source;
  // The handle reads as null once this component is destroyed, so a late event is harmless.
  engine::Ref<Localize> self(this);
  token_ = source->AddLanguageChangedListener([self](const LanguageInfo&) {
    if (self) self->OnLocalize();
  });
  OnLocalize();
}

void Localize::OnDisable() {
  if (auto source = source_.lock()) source->RemoveLanguageChangedListener(token_);
  source_.reset();
  token_ = 0;
}

void Localize::SetTerm(std::string term) {
  Term = std::move(term);
  if (isActiveAndEnabled()) OnLocalize();
}

void Localize::OnLocalize() {
  if (Term.empty()) return;
  auto& source = Services::Get<ILocalization>();
  localizedText = source.GetTranslation(Term);
  // The text goes in before the glyph fixer runs: it reads the text back from the widget.
  if (auto* text = GetComponent<engine::Text>()) text->text = localizedText;
  if (Output) Output(localizedText);
  if (ILocalization::NeedsGlyphFixing(source.CurrentLanguage().code))
    gameObject()->SendMessage("UpdateMe");
}

const engine::MethodTable* Localize::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("OnLocalize", &Localize::OnLocalize);
  return &table;
}

}  // namespace platform
