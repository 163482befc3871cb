/*
 * Steps through one list of sprites on behalf of two map images. Both share _index, so a change to
 * one image moves on what the other shows next.
 */
#include "frontend/LerpMapsImages.h"

#include "engine/ui/Image.h"

void LerpMapsImages::ShowNext(const engine::Ref<engine::Image>& image) {
  if (Sprites.empty()) return;
  // Brings an index outside the list back to the first sprite.
  if (_index < 0 || _index >= static_cast<int>(Sprites.size())) _index = 0;
  if (image) image->sprite = Sprites[_index];
  // Wraps at the end: with three sprites, 2 goes to 0.
  _index = (_index + 1) % static_cast<int>(Sprites.size());
}

void LerpMapsImages::ChangeImageOne() {
  ShowNext(MapImage1);
}
void LerpMapsImages::ChangeImageTwo() {
  ShowNext(MapImage2);
}

const engine::MethodTable* LerpMapsImages::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("ChangeImageOne", &LerpMapsImages::ChangeImageOne)
          .Add("ChangeImageTwo", &LerpMapsImages::ChangeImageTwo);
  return &table;
}
