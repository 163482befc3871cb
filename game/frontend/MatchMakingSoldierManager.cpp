/*
 * Prepares one soldier card behind a loading panel and opens it when told to. Start hides the body
 * and picks weapon and equipment at random, then TakeName fetches the name and sets the cloth at
 * the end of the frame. ShowThisSoldier later swaps the panel for the soldier and reports to the
 * name screen, which counts the cards.
 */
#include "frontend/MatchMakingSoldierManager.h"

#include "engine/Engine.h"
#include "engine/presentation/Renderer.h"
#include "engine/ui/Text.h"
#include "frontend/MatchMakingNameFetcher.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

std::string MatchMakingSoldierManager::EscapeRichText(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    // Only the opening bracket needs wrapping, because a tag cannot begin without it; the rest of
    // the name passes through unchanged.
    if (c == '<')
      out += "<noparse><</noparse>";
    else
      out += c;
  }
  return out;
}

void MatchMakingSoldierManager::Start() {
  Show(LoadingPanel, true);
  Show(SoldiersBody, false);
  if (SoldiersName) SoldiersName->gameObject()->SetActive(false);
  // A card without weapon models shows none rather than indexing an empty list.
  if (!Weapons.empty()) {
    int pick = engine::Random::Range(0, static_cast<int>(Weapons.size()));
    // Hiding all the models first leaves just the picked one on, whatever state the scene had them
    // in.
    for (auto& w : Weapons) Show(w, false);
    Show(Weapons[static_cast<std::size_t>(pick)], true);
  }
  // Range yields 0 or 1 here, so each item has its own even chance of showing.
  for (auto& e : Equipments) Show(e, engine::Random::Range(0, 2) == 0);
  // After the screen has filled its name pools in its own start.
  StartCoroutine(TakeName());
}

engine::Coroutine MatchMakingSoldierManager::TakeName() {
  co_await engine::WaitForEndOfFrame{};
  bool mate = ThisPlayersTeam == Team::PlayersTeam;
  // A screen assigned to the card takes precedence over the shared one. With neither, the card
  // keeps the name it already holds.
  MatchMakingNameFetcher* screen =
      NameFetcher ? NameFetcher.get() : MatchMakingNameFetcher::GetInstance();
  if (screen)
    ThisSoldiersName = mate ? screen->GetNextPlayersName() : screen->GetNextOpponentsName();
  if (ClothesMeshRenderer)
    ClothesMeshRenderer->SetSharedMaterial(mate ? BlueClothSprite : WhiteClothSprite);
  // Only the label gets the escaped form; ThisSoldiersName keeps the plain name.
  if (SoldiersName) SoldiersName->text = EscapeRichText(ThisSoldiersName);
}

void MatchMakingSoldierManager::ShowThisSoldier() {
  Show(LoadingPanel, false);
  Show(SoldiersBody, true);
  if (SoldiersName) SoldiersName->gameObject()->SetActive(true);
  MatchMakingNameFetcher* screen =
      NameFetcher ? NameFetcher.get() : MatchMakingNameFetcher::GetInstance();
  // The screen waits for this report from its cards before it opens the match.
  if (screen) screen->CheckIfAllSoldiersShown();
}
