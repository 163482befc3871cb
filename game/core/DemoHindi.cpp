/*
 * Copies text converted by two CharReplacerHindi components into plain Text components, skipping
 * references that are not set. Methods lists the three handlers by name for callers that look them
 * up.
 */
#include "core/DemoHindi.h"

#include "core/CharReplacerHindi.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/ui/Text.h"

void DemoHindi::Start() {
  if (!_Text) return;
  _Text->UpdateMe();
  engine::Log::Info("Original " + _Text->OriginalText);
}

void DemoHindi::GetInputText() {
  // No UpdateMe call here: the label gets whatever HindiInput last converted.
  if (Hindi && HindiInput) Hindi->text = HindiInput->Convertedvalue;
}

void DemoHindi::GetTextToAnother() {
  if (!_Text) return;
  _Text->UpdateMe();
  if (GetTexts) GetTexts->text = _Text->Convertedvalue;
}

void DemoHindi::updatetextinruntime() {
  if (_Text) _Text->UpdateTextRuntime("भक्त");
}

const engine::MethodTable* DemoHindi::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("GetInputText", &DemoHindi::GetInputText)
          .Add("GetTextToAnother", &DemoHindi::GetTextToAnother)
          .Add("updatetextinruntime", &DemoHindi::updatetextinruntime);
  return &table;
}
