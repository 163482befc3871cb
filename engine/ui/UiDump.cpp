#include "engine/ui/UiDump.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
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
void Number(std::string& out, float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  out += buf;
}

void Quoted(std::string& out, const std::string& s) {
  out += '"';
  for (char c : s) {
    if (c == '\n')
      out += "\\n";
    else if (c == '"')
      out += "\\\"";
    else
      out += c;
  }
  out += '"';
}

void Line(std::string& out, const char* kind, const std::string& name) {
  out += kind;
  out += ' ';
  out += name;
}

// What the objects above pass down, so no widget climbs to its root: whether a canvas holds
// it, whether every canvas on the way up is enabled, and the product of the group alphas that
// reach it.
struct Above {
  bool canvas = false;
  bool shown = true;
  float alpha = 1.f;
};

void Widgets(GameObject* g, std::string& out, bool screensAndTexts) {
  const std::string& name = g->name();
  for (const auto& c : g->components()) {
    Component* comp = c.get();
    if (!comp->enabled() || comp->IsDestroying()) continue;
    if (auto* t = dynamic_cast<engine::Text*>(comp)) {
      if (t->text.empty()) continue;
      Line(out, "Text", name);
      out += ' ';
      Quoted(out, t->text);
      out += '\n';
      continue;
    }
    if (screensAndTexts) continue;
    if (auto* b = dynamic_cast<Button*>(comp)) {
      Line(out, "Button", name);
      out += b->IsInteractable() ? " interactable\n" : " not interactable\n";
    } else if (auto* s = dynamic_cast<Slider*>(comp)) {
      Line(out, "Slider", name);
      out += ' ';
      Number(out, s->value());
      out += '\n';
    } else if (auto* tg = dynamic_cast<Toggle*>(comp)) {
      Line(out, "Toggle", name);
      out += tg->isOn() ? " on\n" : " off\n";
    } else if (auto* sb = dynamic_cast<Scrollbar*>(comp)) {
      Line(out, "Scrollbar", name);
      out += ' ';
      Number(out, sb->value());
      out += '\n';
    } else if (auto* f = dynamic_cast<InputField*>(comp)) {
      Line(out, "InputField", name);
      out += ' ';
      Quoted(out, f->text());
      out += '\n';
    } else if (auto* d = dynamic_cast<Dropdown*>(comp)) {
      int v = d->value();
      Line(out, "Dropdown", name);
      out += ' ';
      out += std::to_string(v);
      out += ' ';
      static const std::string kNone;
      Quoted(out,
             v >= 0 && v < static_cast<int>(d->options().size()) ? d->options()[v].text : kNone);
      out += '\n';
    } else if (auto* im = dynamic_cast<Image*>(comp)) {
      if (im->type != Image::Type::Filled) continue;
      Line(out, "Image", name);
      out += " fill ";
      Number(out, im->fillAmount());
      out += '\n';
    }
  }
}

void Visit(GameObject* g, Above above, std::string& out, bool screensAndTexts) {
  if (!g->activeInHierarchy() || g->IsDestroying()) return;
  // The object's first canvas is the one a child's look-up would find.
  auto* canvas = g->GetComponent<Canvas>();
  Above here = above;
  if (canvas) {
    here.canvas = true;
    here.shown = above.shown && canvas->enabled();
    if (!above.canvas && here.shown) {
      Line(out, "Canvas", g->name());
      out += '\n';
    }
  }
  // Groups multiply from the object up, and one that ignores its parents ends the climb.
  float own = 1.f;
  bool ignoreParents = false;
  for (const auto& c : g->components()) {
    if (c->IsFreed()) continue;
    auto* group = ComponentCast<CanvasGroup>(c.get());
    if (!group || !group->enabled()) continue;
    own *= Mathf::Clamp01(group->alpha);
    if (group->ignoreParentGroups) ignoreParents = true;
  }
  here.alpha = ignoreParents ? own : own * above.alpha;
  if (here.canvas && here.shown && here.alpha > 0.f) Widgets(g, out, screensAndTexts);
  for (Transform* child : g->transform()->children())
    Visit(child->gameObject(), here, out, screensAndTexts);
}
}  // namespace

std::string UiDump::Text() {
  std::string out;
  Append(out);
  return out;
}

void UiDump::Append(std::string& out, bool screensAndTexts) {
  // Scenes in search order, roots in creation order, without a list of either.
  auto scan = [&](const Scene* s) {
    for (const auto& g : s->objects())
      if (!g->transform()->parent()) Visit(g.get(), Above{}, out, screensAndTexts);
  };
  Runtime& r = Runtime::Get();
  scan(r.persistentScene());
  for (const auto& s : r.loadedScenes()) scan(s.get());
}

}  // namespace engine
