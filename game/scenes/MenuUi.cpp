/*
 * Assembles menu widgets under a given parent and keeps the buttons apart with a running cell
 * counter. Button creates an object and hands it to MakeButton, which takes a cell through
 * TakeNextCell; PlaceInCell and GiveCells draw on the same counter. The counter belongs to the
 * MenuUi instance and only goes up, so one instance has to serve a whole scene or cells repeat.
 * Labels, pictures, bars and scrollers take no cell.
 */
#include "scenes/MenuUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/presentation/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {
// With the anchors on the parent's opposite corners, the size delta is added to the parent's size,
// so zero makes the rectangle as large as the parent.
engine::RectTransform* Stretch(engine::GameObject& g) {
  auto* rt = g.AddComponent<engine::RectTransform>();
  rt->SetAnchors({0.f, 0.f}, {1.f, 1.f});
  rt->SetSizeDelta({0.f, 0.f});
  rt->SetAnchoredPosition({0.f, 0.f});
  return rt;
}
// A fixed 10 x 10 rectangle anchored at the parent's bottom-left corner, for the widgets that take
// no cell.
engine::RectTransform* Small(engine::GameObject& g) {
  auto* rt = g.AddComponent<engine::RectTransform>();
  rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
  rt->SetSizeDelta({10.f, 10.f});
  return rt;
}
}  // namespace

engine::GameObject* MenuUi::Canvas(const std::string& name) {
  engine::GameObject* g = engine::GameObject::Create(name);
  auto* rt = g->AddComponent<engine::RectTransform>();
  rt->SetSizeDelta(
      {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)});
  g->AddComponent<engine::Canvas>()->RefreshGeometry();
  return g;
}

engine::GameObject* MenuUi::Panel(engine::Transform* parent, const std::string& name, bool active) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  Stretch(*g);
  if (!active) g->SetActive(false);
  return g;
}

engine::Button* MenuUi::Button(engine::Transform* parent, const std::string& name) {
  return MakeButton(*engine::GameObject::Create(name, parent));
}

engine::Button* MenuUi::MakeButton(engine::GameObject& g) {
  TakeNextCell(*g.AddComponent<engine::RectTransform>());
  g.AddComponent<engine::Image>();
  return g.AddComponent<engine::Button>();
}

void MenuUi::PlaceInCell(engine::GameObject& g) {
  auto* rt = g.GetComponent<engine::RectTransform>();
  // An existing rectangle is reused and moved; a new one is added only when there is none.
  TakeNextCell(rt ? *rt : *g.AddComponent<engine::RectTransform>());
}

void MenuUi::GiveCells(engine::GameObject& root) {
  // Passing true includes inactive objects, so buttons on hidden panels get cells as well. Each
  // call uses up new cells, even for buttons that already had one.
  for (engine::Button* b : root.GetComponentsInChildren<engine::Button>(true))
    if (auto* rt = b->gameObject()->GetComponent<engine::RectTransform>()) TakeNextCell(*rt);
}

void MenuUi::TakeNextCell(engine::RectTransform& rt) {
  // Cells fill the screen column by column from the bottom-left corner, the same cell in
  // screen space whatever the parent panel.
  const int rows = static_cast<int>(static_cast<float>(engine::Screen::height) / kCellHeight);
  // At a height of 1080 there are 18 rows, so cell 19 falls in column 1, row 1, centred at x 180,
  // y 90. The screen must be at least one cell high, because the counter is divided by the row
  // count.
  const int cell = _nextCell++;
  const float x = (static_cast<float>(cell / rows) + 0.5f) * kCellWidth;
  const float y = (static_cast<float>(cell % rows) + 0.5f) * kCellHeight;
  rt.SetAnchors({0.f, 0.f}, {0.f, 0.f});
  // Four pixels less than the cell each way, 116 x 56, leaves a gap between neighbours.
  rt.SetSizeDelta({kCellWidth - 4.f, kCellHeight - 4.f});
  rt.SetAnchoredPosition({x, y});
}

engine::Button* MenuUi::Button(engine::Transform* parent, const std::string& name,
                               engine::Component* target, const std::string& method) {
  engine::Button* b = Button(parent, name);
  // The method is bound by its name, so renaming it on the target means changing the string at the
  // caller.
  b->onClick.AddListener(engine::Ref<engine::Component>(target), method);
  return b;
}

engine::Text* MenuUi::Label(engine::Transform* parent, const std::string& name,
                            const std::string& text) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  Small(*g);
  auto* t = g->AddComponent<engine::Text>();
  t->raycastTarget = false;
  t->text = text;
  return t;
}

engine::Image* MenuUi::Picture(engine::Transform* parent, const std::string& name) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  Small(*g);
  auto* image = g->AddComponent<engine::Image>();
  image->raycastTarget = false;
  return image;
}

engine::Slider* MenuUi::Bar(engine::Transform* parent, const std::string& name, float max) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  Small(*g);
  auto* s = g->AddComponent<engine::Slider>();
  s->SetMaxValue(max);
  s->interactable = false;
  return s;
}

engine::Scrollbar* MenuUi::Scroller(engine::Transform* parent, const std::string& name) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  Small(*g);
  auto* s = g->AddComponent<engine::Scrollbar>();
  s->interactable = false;
  return s;
}
