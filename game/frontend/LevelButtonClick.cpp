/*
 * Binds one campaign level button to its record in the level table and paints it as locked or
 * playable. Start looks the record up, finds the icon pictures by their place in the hierarchy,
 * then fills label, icon and caption and, where allowed, hooks up the click. A click writes the
 * level number, map part, difficulty values and record into shared match state before it hands
 * over to the chapter screen, which opens the gun choice.
 */
#include "frontend/LevelButtonClick.h"

#include <string>

#include "core/CountryToLanguageMapper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/presentation/Animator.h"
#include "engine/storage/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/LevelSelectionPanelManager.h"
#include "frontend/LevelsListManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/LevelDifficultyManager.h"
#include "match/MapPartsManager.h"

namespace {
using Mode = LevelDetailsForCampaign::LevelMode;

// Gives null for a missing parent or too few children, so callers treat an incomplete hierarchy as
// an absent picture. Only the upper bound is checked; child must not be negative.
engine::Image* ImageAt(engine::Transform* t, int child) {
  if (!t || child >= t->childCount()) return nullptr;
  return t->GetChild(child)->GetComponent<engine::Image>();
}

const char* ModeTerm(Mode mode) {
  switch (mode) {
    case Mode::SniperMode:
      return "SNIPER";
    case Mode::Hostess:
      return "HOSTAGE RESCUE";
    case Mode::SafeGuard:
      return "SAFEGUARD BASE";
    case Mode::FireMode:
      return "SHELTER DEMOLISH";
    case Mode::BombDefuse:
      return "BOMB DEFUSAL";
  }
  return "";
}
}  // namespace

void LevelButtonClick::Start() {
  LevelsListManager* table = LevelsListManager::GetInstance();
  _thisLevelDetails = table ? table->LevelAt(ThisLevelNumber) : nullptr;
  engine::Transform* t = transform();
  // The count is checked here because GetChild(1) runs before ImageAt can test its parent.
  if (t->childCount() > 1) IconImage = ImageAt(t->GetChild(1), 1);
  // The blindfold hangs under the icon, so the icon has to be found first.
  if (IconImage) BlindFold = ImageAt(IconImage->transform(), 0);

  if (LevelText) {
    LevelText->text =
        CountryToLanguageMapper::Localized("LEVEL") + "-" + std::to_string(ThisLevelNumber);
    if (IconImage) LevelText->color = IconImage->color;
  }

  LevelSelectionPanelManager* screen = LevelSelectionPanelManager::GetInstance();
  // A level the table has no record of shows as locked and cannot be played.
  const bool known = static_cast<bool>(_thisLevelDetails);
  if (!known)
    engine::Log::Error("LevelButtonClick: no record for level " + std::to_string(ThisLevelNumber));
  const bool unlocked = IsThisChapterUnlocked && known;
  std::string logo = screen ? screen->LockedLogo : std::string();
  const char* term = "LOCKED";
  // Hidden first, so that only an unlocked hostage level shows it again below.
  if (BlindFold) BlindFold->gameObject()->SetActive(false);
  if (unlocked) {
    const Mode mode = _thisLevelDetails->ModeForThisLevel;
    term = ModeTerm(mode);
    if (screen) logo = screen->LogoOf(mode);
    if (mode == Mode::Hostess && BlindFold) BlindFold->gameObject()->SetActive(true);
  }
  if (IconImage) IconImage->sprite = logo;
  if (LevelDetailText) LevelDetailText->text = CountryToLanguageMapper::Localized(term);

  // Clicking is decided apart from the locked look: IsThisChapterUnlocked is not asked, so a
  // development build can start a level that is captioned as locked, provided it has a record.
  if (known && (IsEnabled || engine::Application::isDevelopmentBuild()))
    if (auto* button = GetComponent<engine::Button>())
      button->onClick.AddListener([self = engine::Ref<LevelButtonClick>(this)] {
        if (self) self->LevelButtonClicked(self->ThisLevelNumber);
      });
}

// Looks the record up by the number passed in, not through _thisLevelDetails, so a call by name
// may start another level. Without a record it returns before any shared state is written, and the
// earlier choice stays.
void LevelButtonClick::LevelButtonClicked(int number) {
  LevelsListManager* table = LevelsListManager::GetInstance();
  LevelDetailsForCampaign* record = table ? table->LevelAt(number) : nullptr;
  if (!record) {
    engine::Log::Error("LevelButtonClick: no record for level " + std::to_string(number));
    return;
  }
  LevelDesigner::CurrentLevelNumberValue = number;
  MapPartsManager::_mapPart = 1;
  if (LevelDifficultyManager* difficulty = LevelDifficultyManager::GetInstance())
    difficulty->SetLevelsDifficultyValues(*record);
  LevelDesigner::CurrentLevelDetails = record;
  if (LevelSelectionPanelManager* screen = LevelSelectionPanelManager::GetInstance())
    screen->CheckInternetConnectionAndStartLevel(number);
}

void LevelButtonClick::SetColor(const engine::Color& color) {
  for (const auto& image : ImagesToChangeColor)
    if (image) image->color = {color.r, color.g, color.b, color.a};
}

const engine::MethodTable* LevelButtonClick::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("LevelButtonClicked", &LevelButtonClick::LevelButtonClicked);
  return &table;
}
