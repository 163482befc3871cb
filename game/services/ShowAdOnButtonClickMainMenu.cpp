#include "services/ShowAdOnButtonClickMainMenu.h"

#include "engine/Engine.h"
#include "services/RemoteConfigValues.h"

bool ShowAdOnButtonClickMainMenu::ShowAdBeforeGameStart = true;

namespace {
const bool registered = engine::ProcessStatics::Register(
    [] { ShowAdOnButtonClickMainMenu::ShowAdBeforeGameStart = true; });
}  // namespace

void ShowAdOnButtonClickMainMenu::ShowAdBeforeGame() {
  if (ShowAdBeforeGameStart && RemoteConfigValues::ShowAdBeforeGameStarts &&
      engine::Prefs::GetInt(IsThisVeryFirstGame, 0) == 0)
    engine::Prefs::SetInt(IsThisVeryFirstGame, 1);
}

const engine::MethodTable* ShowAdOnButtonClickMainMenu::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("ShowAdBeforeGame", &ShowAdOnButtonClickMainMenu::ShowAdBeforeGame);
  return &table;
}
