/*
 * Finds live UI objects by name and turns them into what the tour reports: texts, sprites, buttons
 * and screen positions. The lookups go through ShownObject or ShownButtons, which skip inactive
 * and dying objects, so a hidden panel reads as empty. Nothing is cached; each call walks the
 * scenes again.
 */
#include "MenuTourScreen.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace tour {

engine::GameObject* ShownObject(const std::string& name) {
  for (engine::Scene* s : engine::Runtime::Get().scenesInSearchOrder())
    for (const auto& g : s->objects())
      if (g->name() == name && g->activeInHierarchy() && !g->IsDestroying()) return g.get();
  return nullptr;
}

bool Shown(const std::string& name) {
  return ShownObject(name) != nullptr;
}

// Several shown objects may share the name; one usable button among them is enough.
bool Pressable(const std::string& name) {
  for (engine::Button* b : ShownButtons(name))
    if (b->isActiveAndEnabled() && b->interactable) return true;
  return false;
}

std::string TextOf(const std::string& name) {
  engine::GameObject* g = ShownObject(name);
  auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
  return t ? t->text : std::string();
}

std::string SpriteOf(const std::string& name) {
  engine::GameObject* g = ShownObject(name);
  auto* image = g ? g->GetComponent<engine::Image>() : nullptr;
  return image ? image->sprite : std::string();
}

std::vector<engine::Button*> ShownButtons(const std::string& name) {
  std::vector<engine::Button*> found;
  for (engine::Scene* s : engine::Runtime::Get().scenesInSearchOrder())
    for (const auto& g : s->objects())
      if (g->name() == name && g->activeInHierarchy() && !g->IsDestroying())
        if (auto* b = g->GetComponent<engine::Button>()) found.push_back(b);
  return found;
}

glm::vec2 ScreenCenter(const engine::RectTransform& rect) {
  // The canvas is brought up to date first, so that a widget moved or laid out in this frame gives
  // its present place.
  engine::Canvas::RefreshRootOf(&rect);
  const glm::vec3 world = rect.transform()->TransformPoint({rect.rect().center(), 0.f});
  auto* canvas = rect.GetComponentInParent<engine::Canvas>();
  return engine::RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr,
                                                          world);
}

std::string ControlsAt(std::initializer_list<const char*> names) {
  std::string out;
  for (const char* name : names) {
    engine::GameObject* g = ShownObject(name);
    auto* rect = g ? g->GetComponent<engine::RectTransform>() : nullptr;
    // A hidden name is left out, so the list may be shorter than the request.
    if (!rect) continue;
    const glm::vec2 at = ScreenCenter(*rect);
    if (!out.empty()) out += ", ";
    // Rounded to whole pixels: (1499.6, 700.2) prints as "(1500, 700)".
    out += std::string(name) + " at (" + std::to_string(std::lround(at.x)) + ", " +
           std::to_string(std::lround(at.y)) + ")";
  }
  return out.empty() ? "none shown" : out;
}

std::string ShownPreview() {
  // The first shown preview in this order decides.
  for (const char* gun : {"Scar", "AR15", "Sniper"})
    if (Shown(std::string(gun) + "Preview")) return gun;
  return "no gun";
}

}  // namespace tour
