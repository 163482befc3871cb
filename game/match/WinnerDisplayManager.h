#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class MonsterController;
class PlayersProfileForWinnerDisplay;

// The result screens: the team-match scoreboard with its winner and the bots' difficulty for
// the next team match, and the campaign result panel.
class WinnerDisplayManager : public engine::Component {
 public:
  static engine::Ref<WinnerDisplayManager> _instance;
  static WinnerDisplayManager* GetInstance();

  static constexpr int kSoldierRows = 4;
  static constexpr int kTotalRow = 4;

  // Four soldiers and the team's total at index 4.
  std::vector<engine::Ref<PlayersProfileForWinnerDisplay>> PlayersList, EnemiesList;
  engine::Ref<engine::GameObject> PlayersObject;
  engine::Ref<engine::Image> VictoryImageBG;
  std::string VictorySprite, DefeatSprite;
  engine::Ref<engine::Text> VictoryText;
  engine::Ref<engine::GameObject> WinnersPanel4Vs4;
  engine::Ref<engine::GameObject> LevelFinishedDisplay;
  engine::Ref<engine::GameObject> AchievementPanel;
  engine::Ref<engine::GameObject> GameWinnerDisplayPanel;
  int StarForThisLevel = 0;
  bool isUserATopRankedPlayer = false;
  std::vector<engine::Ref<MonsterController>> PlayersTeam, OpponentsTeam;
  engine::Ref<engine::Text> PlayersTeamTotalKills, OpponentsTeamTotalKills;
  bool _hasPlayersTeamWin = false;

  void Start() override;

  void DisplayWinner();
  void LevelSuccessDisplay();
  void LevelFailedDisplay();
  void OpenAchievementPanel();

  const engine::MethodTable* Methods() const override;

 private:
  struct TeamSums {
    int kills = 0;
    int deaths = 0;
    int headShots = 0;
  };
  TeamSums FillTeam(std::vector<engine::Ref<engine::GameObject>>& team,
                    const std::vector<engine::Ref<PlayersProfileForWinnerDisplay>>& rows,
                    const engine::Ref<engine::Text>& totalKills, int userKills);
  void WinnerDeclaration();
  void RaiseDifficulty();
  void LowerDifficulty();
};
