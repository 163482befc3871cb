/*
 * Deactivates each listed object on every enable, skipping empty references.
 */
#include "services/RateUsSetOtherObjectsFalse.h"

void RateUsSetOtherObjectsFalse::OnEnable() {
  for (const auto& object : ListToSetFalse)
    if (object) object->SetActive(false);
}
