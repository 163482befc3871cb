/*
 * Recolours a weapon button: Selected and Unselect each choose a background and a mark colour, and
 * Paint applies them to whichever of the four elements are bound.
 */
#include "combat/WeaponButtonSelectionVisual.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
}

void WeaponButtonSelectionVisual::Selected() {
  Paint(BlackColor, kWhite);
}

void WeaponButtonSelectionVisual::Unselect() {
  Paint(kWhite, GreyColor);
}

void WeaponButtonSelectionVisual::Paint(const glm::vec4& background, const glm::vec4& marks) {
  if (BGImage) BGImage->color = background;
  if (GunImage) GunImage->color = marks;
  if (NumberOfBullets) NumberOfBullets->color = marks;
  if (BoarderImage) BoarderImage->color = marks;
}
