#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

class MatchMakingSoldierManager;

// The team match's matchmaking screen: draws the soldiers' names from the language's pools,
// reveals each card after its own delay, and three seconds after the last one switches the
// match set (its parent's child 1) on and itself off.
class MatchMakingNameFetcher : public engine::Component {
 public:
  // The names drawn this match, in draw order; the match start-up names its soldiers by them.
  static std::vector<std::string> FriendsNames;
  static std::vector<std::string> OpponentsNames;
  static engine::Ref<MatchMakingNameFetcher> Instance;
  static MatchMakingNameFetcher* GetInstance();

  static constexpr float kMinRevealDelay = 2.f;
  static constexpr float kMaxRevealDelay = 10.8f;
  static constexpr float kMatchSetDelay = 3.f;

  std::vector<std::string> _friendsNames;
  std::vector<std::string> _opponentsNames;
  std::vector<engine::Ref<MatchMakingSoldierManager>> SoldiersScript;
  int _totalSoldiersShown = 0;
  engine::Ref<engine::AudioSource> _thisAudio;
  engine::Ref<engine::Transform> CameraTransform;  // not read
  engine::Ref<engine::GameObject> WaitingBar;      // not read

  // A name not yet drawn this match; "Player " + n when the pool has run dry, n counting the
  // names drawn so far on both sides, so even those never repeat.
  std::string GetNextPlayersName();
  std::string GetNextOpponentsName();
  void CheckIfAllSoldiersShown();
  // The name of soldier `index` of the start-up (team-mates 0 to 2, opponents 3 to 6); a name
  // that was never drawn reads "Player " + (index + 1).
  static std::string NameForSoldier(int index);

  void Start() override;

 private:
  std::string Draw(std::vector<std::string>& pool, std::vector<std::string>& drawn);
  engine::Coroutine Reveal(engine::Ref<MatchMakingSoldierManager> card, float delay);
  engine::Coroutine ShowMatchSet();
  bool _matchSetShown = false;
};
