#pragma once

#include <string>

#include <glm/glm.hpp>

namespace engine {
class Button;
class Canvas;
class Component;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The small UI pieces the match's panel prefabs are assembled from. Positions are anchored at
// the parent's centre, in reference pixels of the 1920 x 1080 screen.
namespace scenes {

// Makes `root` a screen canvas drawn above those with a lower `sortingOrder`.
engine::Canvas* MakePanelCanvas(engine::GameObject& root, int sortingOrder);
engine::RectTransform* MakeRect(const std::string& name, engine::GameObject& parent,
                                glm::vec2 position, glm::vec2 size);
engine::Text* MakeLabel(const std::string& name, engine::GameObject& parent, glm::vec2 position,
                        const std::string& text = "");
engine::Image* MakeImage(const std::string& name, engine::GameObject& parent, glm::vec2 position,
                         glm::vec2 size);
// A button calling `method` of `target` by name when pressed.
engine::Button* MakeButton(const std::string& name, engine::GameObject& parent, glm::vec2 position,
                           engine::Component* target, const std::string& method);

}  // namespace scenes
