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

// The dump as the canvas trees stand: what a walk finds there is listed once, and read again
// only when they change (see Runtime::canvasTreeEpoch). What may change without the trees
// changing (texts, values, the groups' alphas) is read at every dump.
struct Step {
  GameObject* object;
  int fade;  // the entry of `fades` that gives the alpha reaching the object, or -1 for 1
  bool canvasLine;
  bool texts;  // has a text to print (else only widgets)
};
// An object with groups, below the one of `above` (-1: none).
struct Fade {
  GameObject* object;
  int above;
};
std::vector<Step> steps;
std::vector<Fade> fades;
std::vector<float> alphas;

// What the objects above pass down, so no widget climbs to its root: whether a canvas holds
// it, whether every canvas on the way up is enabled, and the nearest object with groups (whose
// alphas reach it).
struct Above {
  bool canvas = false;
  bool shown = true;
  int fade = -1;
};

void List(GameObject* g, Above above) {
  if (!g->activeInHierarchy() || g->IsDestroying()) return;
  // One pass over the components: the object's first canvas (the one a child's look-up would
  // find), whether it has groups (they multiply from the object up, and one that ignores its
  // parents ends the climb) and whether it has anything to print.
  Canvas* canvas = nullptr;
  bool grouped = false, printable = false, texts = false;
  for (const auto& c : g->components()) {
    Component* comp = c.get();
    const unsigned char kind = KindOf(comp);
    if (kind & (kTextKind | kWidgetKind)) printable = true;
    if (kind & kTextKind) texts = true;
    if (!kind || comp->IsFreed()) continue;
    if ((kind & kCanvasKind) && !canvas) canvas = ComponentCast<Canvas>(comp);
    if (kind & kGroupKind) grouped = true;
  }
  Above here = above;
  if (canvas) {
    here.canvas = true;
    here.shown = above.shown && canvas->enabled();
    if (!above.canvas && here.shown) steps.push_back({g, -1, true, false});
  }
  if (grouped) {
    fades.push_back({g, above.fade});
    here.fade = static_cast<int>(fades.size()) - 1;
  }
  if (printable && here.canvas && here.shown) steps.push_back({g, here.fade, false, texts});
  for (Transform* child : g->transform()->children()) List(child->gameObject(), here);
}

// The alpha each listed object with groups passes down, parents first (the listing's order).
void ReadFades() {
  alphas.resize(fades.size());
  for (std::size_t i = 0; i < fades.size(); ++i) {
    float own = 1.f;
    bool ignoreParents = false;
    for (const auto& c : fades[i].object->components()) {
      Component* comp = c.get();
      if (!(KindOf(comp) & kGroupKind) || comp->IsFreed()) continue;
      auto* group = ComponentCast<CanvasGroup>(comp);
      if (group->enabled()) {
        own *= Mathf::Clamp01(group->alpha);
        if (group->ignoreParentGroups) ignoreParents = true;
      }
    }
    const int above = fades[i].above;
    alphas[i] = ignoreParents ? own : own * (above < 0 ? 1.f : alphas[above]);
  }
}
}  // namespace

std::string UiDump::Text() {
  std::string out;
  Append(out);
  return out;
}

void UiDump::Append(std::string& out, bool screensAndTexts) {
  // Scenes in search order, roots in their scene's order; only trees that hold a canvas print
  // anything.
  static std::uint64_t listed = 0;
  const auto& roots = Canvas::TreeRoots();
  if (listed != Runtime::canvasTreeEpoch()) {
    steps.clear();
    fades.clear();
    for (GameObject* root : roots) List(root, Above{});
    listed = Runtime::canvasTreeEpoch();
  }
  ReadFades();
  for (const Step& s : steps) {
    if (s.canvasLine) {
      Line(out, "Canvas", s.object->name());
      out += '\n';
    } else if ((s.texts || !screensAndTexts) && (s.fade < 0 || alphas[s.fade] > 0.f)) {
      Widgets(s.object, out, screensAndTexts);
    }
  }
}

}  // namespace engine
