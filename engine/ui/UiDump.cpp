#include "engine/ui/UiDump.h"

#include <cstdint>
#include <cstdio>
#include <vector>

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

// What a component is to the dump, by its concrete class: learnt once per class (as look-ups
// by type are), so the walk over every object asks no cast of the components that say nothing.
enum Kind : unsigned char {
  kCanvasKind = 1,
  kGroupKind = 2,
  kTextKind = 4,
  kWidgetKind = 8,  // a button, slider, toggle, scrollbar, input field, dropdown or image
  kUnknownKind = 0xff,
};

unsigned char Classify(Component* c) {
  unsigned char kind = 0;
  if (ComponentCast<Canvas>(c)) kind |= kCanvasKind;
  if (ComponentCast<CanvasGroup>(c)) kind |= kGroupKind;
  if (ComponentCast<engine::Text>(c)) kind |= kTextKind;
  if (ComponentCast<Button>(c) || ComponentCast<Slider>(c) || ComponentCast<Toggle>(c) ||
      ComponentCast<Scrollbar>(c) || ComponentCast<InputField>(c) || ComponentCast<Dropdown>(c) ||
      ComponentCast<Image>(c))
    kind |= kWidgetKind;
  return kind;
}

unsigned char KindOf(Component* c) {
  // Class numbers last the process, and so does what they are.
  static std::vector<unsigned char> known;
  const int type = c->typeIndex();
  if (type < 0) return Classify(c);
  const auto at = static_cast<std::size_t>(type);
  if (at >= known.size()) known.resize(at + 1, kUnknownKind);
  if (known[at] == kUnknownKind) known[at] = Classify(c);
  return known[at];
}

void Widgets(GameObject* g, std::string& out, bool screensAndTexts) {
  const std::string& name = g->name();
  const unsigned char wanted = screensAndTexts ? kTextKind : kTextKind | kWidgetKind;
  for (const auto& c : g->components()) {
    Component* comp = c.get();
    const unsigned char kind = KindOf(comp);
    if (!(kind & wanted) || !comp->enabled() || comp->IsDestroying()) continue;
    if (auto* t = (kind & kTextKind) ? ComponentCast<engine::Text>(comp) : nullptr) {
      if (t->text.empty()) continue;
      Line(out, "Text", name);
      out += ' ';
      Quoted(out, t->text);
      out += '\n';
      continue;
    }
    if (screensAndTexts) continue;
    if (auto* b = ComponentCast<Button>(comp)) {
      Line(out, "Button", name);
      out += b->IsInteractable() ? " interactable\n" : " not interactable\n";
    } else if (auto* s = ComponentCast<Slider>(comp)) {
      Line(out, "Slider", name);
      out += ' ';
      Number(out, s->value());
      out += '\n';
    } else if (auto* tg = ComponentCast<Toggle>(comp)) {
      Line(out, "Toggle", name);
      out += tg->isOn() ? " on\n" : " off\n";
    } else if (auto* sb = ComponentCast<Scrollbar>(comp)) {
      Line(out, "Scrollbar", name);
      out += ' ';
      Number(out, sb->value());
      out += '\n';
    } else if (auto* f = ComponentCast<InputField>(comp)) {
      Line(out, "InputField", name);
      out += ' ';
      Quoted(out, f->text());
      out += '\n';
    } else if (auto* d = ComponentCast<Dropdown>(comp)) {
      int v = d->value();
      Line(out, "Dropdown", name);
      out += ' ';
      out += std::to_string(v);
      out += ' ';
      static const std::string kNone;
      Quoted(out,
             v >= 0 && v < static_cast<int>(d->options().size()) ? d->options()[v].text : kNone);
      out += '\n';
    } else if (auto* im = ComponentCast<Image>(comp)) {
      if (im->type != Image::Type::Filled) continue;
      Line(out, "Image", name);
      out += " fill ";
      Number(out, im->fillAmount());
      out += '\n';
    }
  }
}

// True when the visit met a canvas.
bool Visit(GameObject* g, Above above, std::string& out, bool screensAndTexts) {
  if (!g->activeInHierarchy() || g->IsDestroying()) return false;
  // One pass over the components: the object's first canvas (the one a child's look-up would
  // find), its groups (they multiply from the object up, and one that ignores its parents ends
  // the climb) and whether it has anything to print.
  Canvas* canvas = nullptr;
  float own = 1.f;
  bool ignoreParents = false, printable = false;
  for (const auto& c : g->components()) {
    Component* comp = c.get();
    const unsigned char kind = KindOf(comp);
    if (kind & (kTextKind | kWidgetKind)) printable = true;
    if (!kind || comp->IsFreed()) continue;
    if ((kind & kCanvasKind) && !canvas) canvas = ComponentCast<Canvas>(comp);
    if (kind & kGroupKind) {
      auto* group = ComponentCast<CanvasGroup>(comp);
      if (group->enabled()) {
        own *= Mathf::Clamp01(group->alpha);
        if (group->ignoreParentGroups) ignoreParents = true;
      }
    }
  }
  Above here = above;
  if (canvas) {
    here.canvas = true;
    here.shown = above.shown && canvas->enabled();
    if (!above.canvas && here.shown) {
      Line(out, "Canvas", g->name());
      out += '\n';
    }
  }
  here.alpha = ignoreParents ? own : own * above.alpha;
  if (printable && here.canvas && here.shown && here.alpha > 0.f) Widgets(g, out, screensAndTexts);
  bool met = canvas != nullptr;
  for (Transform* child : g->transform()->children())
    met = Visit(child->gameObject(), here, out, screensAndTexts) || met;
  return met;
}
}  // namespace

std::string UiDump::Text() {
  std::string out;
  Append(out);
  return out;
}

void UiDump::Append(std::string& out, bool screensAndTexts) {
  // Scenes in search order, roots in creation order. A root whose visit meets no canvas prints
  // nothing, and goes on meeting none until an object or component comes or goes, moves or is
  // (de)activated (see Runtime::lookupEpoch): until then only the roots that met one are
  // visited, and the world's own objects are passed by.
  static std::uint64_t listed = 0;
  static std::vector<GameObject*> roots;
  if (listed == Runtime::lookupEpoch()) {
    for (GameObject* g : roots) Visit(g, Above{}, out, screensAndTexts);
    return;
  }
  roots.clear();
  auto scan = [&](const Scene* s) {
    for (const auto& g : s->objects())
      if (!g->transform()->parent() && Visit(g.get(), Above{}, out, screensAndTexts))
        roots.push_back(g.get());
  };
  Runtime& r = Runtime::Get();
  scan(r.persistentScene());
  for (const auto& s : r.loadedScenes()) scan(s.get());
  listed = Runtime::lookupEpoch();
}

}  // namespace engine
