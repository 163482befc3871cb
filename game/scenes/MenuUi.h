#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {
class Button;
class Component;
class GameObject;
class Image;
class Scrollbar;
class Slider;
class Text;
class RectTransform;
class Transform;
}  // namespace engine

// Builds the menus' widgets for the scene builders. Every button gets a cell of its own on the
// screen, so no button of a scene ever covers another and a script can press any shown button
// by its name.
class MenuUi {
 public:
  // A screen-space canvas: the root of a scene's user interface.
  engine::GameObject* Canvas(const std::string& name);
  // A full-screen panel that takes no pointer events of its own.
  engine::GameObject* Panel(engine::Transform* parent, const std::string& name, bool active = true);
  engine::Button* Button(engine::Transform* parent, const std::string& name);
  // Makes `g` a button in the next free cell (for the buttons that prefabs build).
  engine::Button* MakeButton(engine::GameObject& g);
  // Puts a widget that takes taps but is no button (a text field) in the next free cell.
  void PlaceInCell(engine::GameObject& g);
  // Moves every button under `root` (a panel a prefab built with its own layout) into free
  // cells, so it covers no other button of the scene.
  void GiveCells(engine::GameObject& root);
  // A button whose click calls `method` (by name) on `target`.
  engine::Button* Button(engine::Transform* parent, const std::string& name,
                         engine::Component* target, const std::string& method);
  engine::Text* Label(engine::Transform* parent, const std::string& name,
                      const std::string& text = {});
  engine::Image* Picture(engine::Transform* parent, const std::string& name);
  engine::Slider* Bar(engine::Transform* parent, const std::string& name, float max = 100.f);
  engine::Scrollbar* Scroller(engine::Transform* parent, const std::string& name);

  static constexpr float kCellWidth = 120.f;
  static constexpr float kCellHeight = 60.f;

 private:
  void TakeNextCell(engine::RectTransform& rt);

  int _nextCell = 0;
};
