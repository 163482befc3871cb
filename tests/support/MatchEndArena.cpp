/*
 * Extends the soldier match with everything that takes part in ending it. BuildEnd builds the base
 * match, swaps its plain clock for the prefab's, adds the sounds and panels and keeps pointers to
 * their components for the tests. It then leaves the user as the only listed soldier, and AddMate
 * and AddFoe fill up the teams from there, so BuildEnd has to come first.
 */
#include "support/MatchEndArena.h"

#include "core/AudioManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "match/AchievementPanelControler.h"
#include "match/ExtraaTimeManager.h"
#include "match/GameFinishedManager.h"
#include "match/GameModeManager.h"
#include "match/LevelCompletedDisplay.h"
#include "match/Timer.h"
#include "match/VoiceOverManager.h"
#include "match/WinnerDisplayManager.h"
#include "scenes/ClockPrefab.h"
#include "scenes/EndPanelsPrefab.h"

namespace testing_support {

void MatchEndArena::BuildEnd() {
  BuildMatch();
  engine::GameObject* matchRoot = engine::GameObject::Find("Match");
  {
    engine::Runtime::BuildScope hold;
    // The arena's bare clock gives way to the clock prefab's.
    if (auto* bare = matchRoot->GetComponent<Timer>()) engine::DestroyImmediate(bare);
    // Cleared between removing the old clock and creating the new one, so the new clock does not
    // meet a leftover instance.
    Timer::Instance = nullptr;
    engine::GameObject* sounds = engine::GameObject::Create("Sounds", matchRoot->transform());
    sounds->AddComponent<AudioManager>();
    sounds->AddComponent<VoiceOverManager>();
    clock =
        engine::Instantiate(scenes::ClockPrefab(), matchRoot->transform())->GetComponent<Timer>();
    engine::GameObject* panels =
        engine::Instantiate(scenes::EndPanelsPrefab(), matchRoot->transform());
    end = panels->GetComponent<GameFinishedManager>();
    winner = panels->GetComponent<WinnerDisplayManager>();
    offer = panels->GetComponentInChildren<ExtraaTimeManager>(true);
    result = panels->GetComponentInChildren<LevelCompletedDisplay>(true);
    rewards = panels->GetComponentInChildren<AchievementPanelControler>(true);
  }
  auto* modes = GameModeManager::GetInstance();
  // Both lists start over so that their order is known: the user is the single entry, and later
  // mates go in ahead of it.
  modes->PlayersTeam.clear();
  modes->OpponentsTeam.clear();
  modes->PlayersTeam.emplace_back(user->gameObject());
  // Start and the clock's end-of-frame start.
  RunFrames(1);
}

MonsterController* MatchEndArena::AddMate(const std::string& name) {
  // AddBot enters the soldier in the match-wide list only; the team list is filled here.
  MonsterController* mate = AddBot(name, std::string(Constants::PlayersTeam));
  auto& team = GameModeManager::GetInstance()->PlayersTeam;
  // Inserting before the last entry keeps the user at the end: [user] becomes [A, user], then [A,
  // B, user]. The list must not be empty, which the user's entry from BuildEnd ensures.
  team.insert(team.end() - 1, mate->gameObject());
  return mate;
}

MonsterController* MatchEndArena::AddFoe(const std::string& name) {
  MonsterController* foe = AddBot(name, std::string(Constants::OpponentsTeam));
  GameModeManager::GetInstance()->OpponentsTeam.emplace_back(foe->gameObject());
  return foe;
}

}  // namespace testing_support
