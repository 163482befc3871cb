#include "engine/ui/UiDump.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {
std::string Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\n')
      out += "\\n";
    else if (c == '"')
      out += "\\\"";
    else
      out += c;
  }
  return out + "\"";
}

void Visit(GameObject* g, std::string& out) {
  if (!g->activeInHierarchy() || g->IsDestroying()) return;
  const std::string& name = g->name();
  auto* canvas = g->GetComponent<Canvas>();
  if (canvas && canvas->isRootCanvas() && canvas->isShown()) out += "Canvas " + name + "\n";
  Canvas* on = g->GetComponentInParent<Canvas>();
  if (on && on->isShown() && CanvasGroup::EffectiveAlpha(g->transform()) > 0.f) {
    for (const auto& c : g->components()) {
      Component* comp = c.get();
      if (!comp->enabled() || comp->IsDestroying()) continue;
      if (auto* t = dynamic_cast<engine::Text*>(comp)) {
        if (!t->text.empty()) out += "Text " + name + " " + Quoted(t->text) + "\n";
      } else if (auto* b = dynamic_cast<Button*>(comp)) {
        out +=
            "Button " + name + (b->IsInteractable() ? " interactable" : " not interactable") + "\n";
      } else if (auto* s = dynamic_cast<Slider*>(comp)) {
        out += "Slider " + name + " " + Number(s->value()) + "\n";
      } else if (auto* tg = dynamic_cast<Toggle*>(comp)) {
        out += "Toggle " + name + (tg->isOn() ? " on" : " off") + "\n";
      } else if (auto* sb = dynamic_cast<Scrollbar*>(comp)) {
        out += "Scrollbar " + name + " " + Number(sb->value()) + "\n";
      } else if (auto* f = dynamic_cast<InputField*>(comp)) {
        out += "InputField " + name + " " + Quoted(f->text()) + "\n";
      } else if (auto* d = dynamic_cast<Dropdown*>(comp)) {
        int v = d->value();
        std::string caption =
            v >= 0 && v < static_cast<int>(d->options().size()) ? d->options()[v].text : "";
        out += "Dropdown " + name + " " + std::to_string(v) + " " + Quoted(caption) + "\n";
      } else if (auto* im = dynamic_cast<Image*>(comp)) {
        if (im->type == Image::Type::Filled)
          out += "Image " + name + " fill " + Number(im->fillAmount()) + "\n";
      }
    }
  }
  for (Transform* child : g->transform()->children()) Visit(child->gameObject(), out);
}
}  // namespace

std::string UiDump::Text() {
  std::string out;
  for (Scene* s : Runtime::Get().scenesInSearchOrder())
    for (GameObject* root : s->GetRootGameObjects()) Visit(root, out);
  return out;
}

}  // namespace engine
