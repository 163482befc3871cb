/*
 * Places the cards once at start by turning fractions of the screen size into world positions.
 */
#include "frontend/MatchMakingSoldiersPositioner.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/Screen.h"

void MatchMakingSoldiersPositioner::Start() {
  _screenWidth = static_cast<float>(engine::Screen::width);
  _screenHeight = static_cast<float>(engine::Screen::height);
  if (!ThisCamera) return;
  // The table has eight places; any further card stays where it is.
  std::size_t n = std::min<std::size_t>(SoldiersList.size(), 8);
  for (std::size_t i = 0; i < n; ++i) {
    // An empty entry still uses up its place, so later cards do not shift.
    if (!SoldiersList[i]) continue;
    // On a 1920 by 1080 screen card 0 lands at pixel (120, 118.125). Only x and y are taken over,
    // so the card keeps its own depth.
    glm::vec3 world = ThisCamera->ScreenToWorldPoint(
        {_screenWidth * kX[i] / 16.f, _screenHeight * kY[i] / 16.f, 0.f});
    engine::Transform* card = SoldiersList[i]->transform();
    card->SetPosition({world.x, world.y, card->position().z});
  }
}
