/*
 * Draws the kill counter and a row of life icons. SetTotalLives fills LivesImages from the
 * template, and AddNewDeath uses that list as a stack, greying the last icon and dropping it.
 */
#include "match/LivesAndKillsInLevelIndication.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

engine::Ref<LivesAndKillsInLevelIndication> LivesAndKillsInLevelIndication::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { LivesAndKillsInLevelIndication::Instance = nullptr; });
}  // namespace

LivesAndKillsInLevelIndication* LivesAndKillsInLevelIndication::GetInstance() {
  return engine::CachedInstance(Instance);
}

void LivesAndKillsInLevelIndication::AddNewKill(int kills, int killsNeeded) {
  if (TotalKillsByKillsNeeded)
    TotalKillsByKillsNeeded->text = std::to_string(kills) + "/" + std::to_string(killsNeeded);
}

// The copy joins the template's parent, so it lands in the same row. Returns null without a
// template.
engine::Image* LivesAndKillsInLevelIndication::CopyLife() {
  if (!LifeImage) return nullptr;
  engine::GameObject* icon =
      engine::GameObject::Create(LifeImage->gameObject()->name(), LifeImage->transform()->parent());
  auto* image = icon->AddComponent<engine::Image>();
  image->sprite = LifeImage->sprite;
  image->color = LifeImage->color;
  return image;
}

// The template counts as the first life, so 3 lives make two copies; 0 or 1 makes none. Icons are
// appended without clearing, so the list should be empty beforehand.
void LivesAndKillsInLevelIndication::SetTotalLives(int lives) {
  if (!LifeImage) return;
  LivesImages.emplace_back(LifeImage.get());
  for (int i = 1; i < lives; ++i)
    if (engine::Image* copy = CopyLife()) LivesImages.emplace_back(copy);
}

// The yellow icon is not added to LivesImages, so AddNewDeath does not grey it.
void LivesAndKillsInLevelIndication::AddNewLife() {
  if (engine::Image* copy = CopyLife())
    copy->color = {255.f / 255.f, 235.f / 255.f, 4.f / 255.f, 1.f};
}

void LivesAndKillsInLevelIndication::AddNewDeath() {
  // Deaths beyond the tracked lives change nothing.
  if (LivesImages.empty()) return;
  // The entry is popped even if its image is gone, which keeps the count in step with the deaths.
  if (LivesImages.back()) LivesImages.back()->color = {0.5f, 0.5f, 0.5f, 1.f};
  LivesImages.pop_back();
}
