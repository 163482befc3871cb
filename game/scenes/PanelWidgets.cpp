/*
 * Creates the parts of the match panels on one common step: MakeRect makes a child object with a
 * rectangle, and the label, image and button makers add their components to it. Callers choose the
 * positions, while labels and buttons have fixed sizes. The returned components are already
 * attached to their objects, so a caller can go on adjusting them.
 */
#include "scenes/PanelWidgets.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace scenes {

namespace {
constexpr glm::vec2 kLabelSize{400.f, 60.f};
constexpr glm::vec2 kButtonSize{300.f, 100.f};
}  // namespace

engine::Canvas* MakePanelCanvas(engine::GameObject& root, int sortingOrder) {
  // The root may arrive with a rectangle, so one is added only when it is missing.
  if (!root.GetComponent<engine::RectTransform>()) root.AddComponent<engine::RectTransform>();
  auto* canvas = root.AddComponent<engine::Canvas>();
  canvas->sortingOrder = sortingOrder;
  canvas->overrideSorting = true;
  return canvas;
}

engine::RectTransform* MakeRect(const std::string& name, engine::GameObject& parent,
                                glm::vec2 position, glm::vec2 size) {
  engine::GameObject* g = engine::GameObject::Create(name, parent.transform());
  auto* rt = g->AddComponent<engine::RectTransform>();
  rt->SetSizeDelta(size);
  // The anchors are left at their defaults, and the centre-based positions rely on that.
  rt->SetAnchoredPosition(position);
  return rt;
}

engine::Text* MakeLabel(const std::string& name, engine::GameObject& parent, glm::vec2 position,
                        const std::string& text) {
  auto* label =
      MakeRect(name, parent, position, kLabelSize)->gameObject()->AddComponent<engine::Text>();
  label->text = text;
  // A label lying over a button must not catch the press meant for it.
  label->raycastTarget = false;
  return label;
}

engine::Image* MakeImage(const std::string& name, engine::GameObject& parent, glm::vec2 position,
                         glm::vec2 size) {
  return MakeRect(name, parent, position, size)->gameObject()->AddComponent<engine::Image>();
}

engine::Button* MakeButton(const std::string& name, engine::GameObject& parent, glm::vec2 position,
                           engine::Component* target, const std::string& method) {
  engine::GameObject* g = MakeRect(name, parent, position, kButtonSize)->gameObject();
  g->AddComponent<engine::Image>();
  auto* button = g->AddComponent<engine::Button>();
  button->onClick.AddListener(engine::Ref<engine::Component>(target), method);
  return button;
}

}  // namespace scenes
