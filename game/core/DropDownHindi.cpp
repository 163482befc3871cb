/*
 * Copies the converted caption of _HindiDropdown to Hinditext if both are set, and lists
 * GetHindiText by name in the method table.
 */
#include "core/DropDownHindi.h"

#include "core/CharReplacerHindi.h"
#include "engine/core/MethodTable.h"
#include "engine/ui/Text.h"

void DropDownHindi::GetHindiText() {
  if (Hinditext && _HindiDropdown) Hinditext->text = _HindiDropdown->Convertedvalue;
}

const engine::MethodTable* DropDownHindi::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("GetHindiText", &DropDownHindi::GetHindiText);
  return &table;
}
