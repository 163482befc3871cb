#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
class Text;
}  // namespace engine

class MatchMakingNameFetcher;

// One soldier card of the matchmaking screen: a spinner until its reveal, then the soldier with
// a random weapon and equipment, its team's cloth and its drawn name.
class MatchMakingSoldierManager : public engine::Component {
 public:
  enum class Team { OpponentsTeam = 0, PlayersTeam = 1 };

  Team ThisPlayersTeam = Team::OpponentsTeam;
  engine::Ref<MatchMakingNameFetcher> NameFetcher;
  engine::Ref<engine::GameObject> LoadingPanel;
  engine::Ref<engine::GameObject> SoldiersBody;
  engine::Ref<engine::Text> SoldiersName;
  std::vector<engine::Ref<engine::GameObject>> Weapons;
  std::vector<engine::Ref<engine::GameObject>> Equipments;
  engine::Ref<engine::Renderer> ClothesMeshRenderer;
  std::shared_ptr<engine::Material> BlueClothSprite;
  std::shared_ptr<engine::Material> WhiteClothSprite;
  std::shared_ptr<engine::Material> BrownClothSprite;  // not used
  std::string ThisSoldiersName;

  void Start() override;
  void ShowThisSoldier();

  // The name as rich text shows it literally: each '<' is wrapped so no tag inside a name is
  // ever read as markup.
  static std::string EscapeRichText(std::string_view name);

 private:
  engine::Coroutine TakeName();
};
