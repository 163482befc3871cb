#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

// What the tour reads off the screen, by object name, as a player sees it.
namespace tour {

// The first shown object of that name, in the scenes' search order; null when none is shown.
engine::GameObject* ShownObject(const std::string& name);
bool Shown(const std::string& name);
// Shown, with an enabled, interactable button.
bool Pressable(const std::string& name);
// The text of the shown label of that name; "" when none is shown.
std::string TextOf(const std::string& name);
// The sprite of the shown picture of that name; "" when none is shown.
std::string SpriteOf(const std::string& name);
// Every shown button of that name, in creation order.
std::vector<engine::Button*> ShownButtons(const std::string& name);
// A widget's centre in screen pixels, where a finger would touch it.
glm::vec2 ScreenCenter(const engine::RectTransform& rect);
// "Name at (x, y)" for each shown control, by its centre on the screen.
std::string ControlsAt(std::initializer_list<const char*> names);
// The gun the skin offer shows ("Scar", "AR15", "Sniper"), "no gun" when none.
std::string ShownPreview();

}  // namespace tour
