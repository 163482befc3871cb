/*
 * Hands out soldier names for a match and times the matchmaking screen from first reveal to match
 * start. Start empties the lists of the previous match, loads fresh name pools and starts one
 * delayed reveal per card. Cards draw names from the pools and report back when revealed, and the
 * report that completes the count starts the closing delay. The drawn names are static, so
 * NameForSoldier can still answer after this screen is switched off.
 */
#include "frontend/MatchMakingNameFetcher.h"

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/presentation/AudioSource.h"
#include "frontend/MatchMakingSoldierManager.h"
#include "match/HealthObjectsGetter.h"
#include "match/MapObjectGettter.h"
#include "platform/Services.h"
#include "platform/localization/ILocalization.h"

std::vector<std::string> MatchMakingNameFetcher::FriendsNames;
std::vector<std::string> MatchMakingNameFetcher::OpponentsNames;
engine::Ref<MatchMakingNameFetcher> MatchMakingNameFetcher::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  MatchMakingNameFetcher::FriendsNames.clear();
  MatchMakingNameFetcher::OpponentsNames.clear();
  MatchMakingNameFetcher::Instance = nullptr;
});
}  // namespace

MatchMakingNameFetcher* MatchMakingNameFetcher::GetInstance() {
  return engine::CachedInstance(Instance);
}

void MatchMakingNameFetcher::Start() {
  _opponentsNames.clear();
  _friendsNames.clear();
  // The static lists outlive the component, so without clearing them old names would be returned
  // by NameForSoldier and counted in the "Player" fallback.
  FriendsNames.clear();
  OpponentsNames.clear();
  std::string code = platform::Services::Get<platform::ILocalization>().CurrentLanguage().code;
  auto pools = Constants::NamePools(code);
  _friendsNames = std::move(pools.first);
  _opponentsNames = std::move(pools.second);
  _thisAudio = GetComponent<engine::AudioSource>();
  for (auto& card : SoldiersScript)
    StartCoroutine(Reveal(card, engine::Random::Range(kMinRevealDelay, kMaxRevealDelay)));
}

// The card is passed by value, so the coroutine holds its own reference through the delay. The
// sound plays just before the card opens.
engine::Coroutine MatchMakingNameFetcher::Reveal(engine::Ref<MatchMakingSoldierManager> card,
                                                 float delay) {
  co_await engine::WaitForSeconds{delay};
  if (_thisAudio) _thisAudio->Play();
  if (card) card->ShowThisSoldier();
}

std::string MatchMakingNameFetcher::Draw(std::vector<std::string>& pool,
                                         std::vector<std::string>& drawn) {
  std::string name;
  if (pool.empty()) {
    // Counts both sides before this name is added: after 3 friends and 2 opponents the result is
    // "Player 6", and the next fallback is "Player 7".
    name = "Player " + std::to_string(FriendsNames.size() + OpponentsNames.size() + 1);
  } else {
    auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
    // Moving the name out and erasing its slot is what prevents a second draw of that entry. The
    // upper bound of Range is exclusive, so the index stays inside the pool.
    name = std::move(pool[at]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  drawn.push_back(name);
  return name;
}

std::string MatchMakingNameFetcher::GetNextPlayersName() {
  return Draw(_friendsNames, FriendsNames);
}

std::string MatchMakingNameFetcher::GetNextOpponentsName() {
  return Draw(_opponentsNames, OpponentsNames);
}

// Opponents are stored from 0, hence the shift by 3: index 4 reads OpponentsNames[1]. If that was
// not drawn, the result is "Player 5".
std::string MatchMakingNameFetcher::NameForSoldier(int index) {
  if (index >= 0 && index < 3 && static_cast<std::size_t>(index) < FriendsNames.size())
    return FriendsNames[static_cast<std::size_t>(index)];
  if (index >= 3 && static_cast<std::size_t>(index - 3) < OpponentsNames.size())
    return OpponentsNames[static_cast<std::size_t>(index - 3)];
  return "Player " + std::to_string(index + 1);
}

void MatchMakingNameFetcher::CheckIfAllSoldiersShown() {
  // Counts reports, not distinct cards. With seven cards the first six calls return early and the
  // seventh starts the closing delay.
  ++_totalSoldiersShown;
  // A card revealed twice must not start the match twice.
  if (_matchSetShown || _totalSoldiersShown < static_cast<int>(SoldiersScript.size())) return;
  _matchSetShown = true;
  StartCoroutine(ShowMatchSet());
}

engine::Coroutine MatchMakingNameFetcher::ShowMatchSet() {
  co_await engine::WaitForSeconds{kMatchSetDelay};
  engine::Transform* parent = transform()->parent();
  // Children are numbered from 0, so at least two must exist before child 1 is fetched.
  if (parent && parent->childCount() > 1) parent->GetChild(1)->gameObject()->SetActive(true);
  if (auto* objects = MapObjectGettter::GetInstance()) objects->gameObject()->SetActive(true);
  if (auto* kits = HealthObjectsGetter::GetInstance()) kits->gameObject()->SetActive(true);
  // Comes last, once the objects that take over have been switched on.
  gameObject()->SetActive(false);
}
