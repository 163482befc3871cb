/*
 * Decides after a match whether to ask for a review and runs the platform's two asynchronous
 * steps, request and launch. CheckForRateUsAndShowAd takes the game count from the player's
 * profile and leaves the periodic case to ShouldAsk. ReviewFlow then waits frame by frame for
 * answers that the callbacks put in a shared FlowState. Success stores a lasting flag that ends
 * the periodic asking, while failure passes the next game's number to RemoteConfigValues.
 * AskReviewManually starts the same flow without any of these checks.
 */
#include "services/InAppReviewManager.h"

#include <limits>
#include <memory>

#include "core/Debugger.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "engine/Engine.h"
#include "engine/storage/Prefs.h"
#include "platform/IReachability.h"
#include "platform/Services.h"
#include "services/RemoteConfigValues.h"

engine::Ref<InAppReviewManager> InAppReviewManager::Instance;
bool InAppReviewManager::_thisGameCounted = false;
bool InAppReviewManager::_hasAskedReview = false;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  InAppReviewManager::Instance = nullptr;
  InAppReviewManager::_thisGameCounted = false;
  InAppReviewManager::_hasAskedReview = false;
});

bool Online() {
  // A failing reachability query counts as offline, which can only suppress the periodic ask.
  try {
    return platform::Services::Get<platform::IReachability>().IsReachable();
  } catch (...) {
    return false;
  }
}

// One flow's answers, shared with the platform's callbacks: a manager gone meanwhile leaves
// them to be dropped.
struct FlowState {
  bool answered = false;
  platform::ReviewErrorCode error = platform::ReviewErrorCode::NoError;
  platform::ReviewInfo info;
};
}  // namespace

InAppReviewManager* InAppReviewManager::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<InAppReviewManager>();
  return Instance.get();
}

void InAppReviewManager::Start() {
  Instance = this;
  // The flag is static, so a reloaded scene does not count again. The stored counter grows by one
  // per process and stops at the largest int, while the member keeps the value read.
  if (_thisGameCounted) return;
  _totalgamesPlayed = engine::Prefs::GetInt(kGamesKey, 0);
  if (_totalgamesPlayed < std::numeric_limits<int>::max())
    engine::Prefs::SetInt(kGamesKey, static_cast<int>(_totalgamesPlayed + 1));
  _thisGameCounted = true;
}

void InAppReviewManager::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

bool InAppReviewManager::ShouldAsk(std::int64_t games, std::int64_t configured, bool online,
                                   bool shownBefore) {
  // The configured game wins before any other test: with 5 configured, game 5 asks even offline.
  // Otherwise the count must be above 10 and divisible by 12, so 12, 24 and 36 qualify and 18 does
  // not, and then only online and not shown before.
  if (games == configured) return true;
  if (games <= kAfter || games % kEvery != 0) return false;
  return online && !shownBefore;
}

void InAppReviewManager::CheckForRateUsAndShowAd() {
  auto* data = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance();
  if (!data || !data->PlayerSavedInfo) return;
  _totalgamesPlayed = data->PlayerSavedInfo->TotalGame;
  const std::int64_t n = _totalgamesPlayed;
  const std::int64_t configured = RemoteConfigValues::AskForReviewAtLevel;
  // The network is asked only where it decides.
  bool ask = n == configured;
  if (!ask && n > kAfter && n % kEvery == 0)
    ask = ShouldAsk(n, configured, Online(), engine::Prefs::GetInt(_hasAskedBefore, 0) == 1);
  if (!ask || _hasAskedReview) return;
  // Set before the flow starts, so another call while the answers are still pending cannot open a
  // second one.
  _hasAskedReview = true;
  StartCoroutine(ReviewFlow());
}

void InAppReviewManager::AskReviewManually() {
  StartCoroutine(ReviewFlow());
}

engine::Coroutine InAppReviewManager::ReviewFlow() {
  using platform::ReviewErrorCode;
  auto state = std::make_shared<FlowState>();
  bool failed = false;
  try {
    platform::Services::Get<platform::IInAppReview>().RequestReviewFlow(
        [state](ReviewErrorCode error, platform::ReviewInfo info) {
          state->answered = true;
          state->error = error;
          state->info = info;
        });
  } catch (...) {
    failed = true;
  }
  if (!failed) {
    while (!state->answered) co_await engine::NextFrame{};
    failed = state->error != ReviewErrorCode::NoError;
  }
  if (!failed) {
    _playReviewInfo = state->info;
    // The state is reused for the launch. Without this reset the wait below would see the first
    // step's answer and end at once.
    state->answered = false;
    try {
      platform::Services::Get<platform::IInAppReview>().LaunchReviewFlow(
          _playReviewInfo, [state](ReviewErrorCode error) {
            state->answered = true;
            state->error = error;
          });
      while (!state->answered) co_await engine::NextFrame{};
      failed = state->error != ReviewErrorCode::NoError;
    } catch (...) {
      failed = true;
    }
    _playReviewInfo = {};
  }
  if (!failed) {
    engine::Prefs::SetInt(_hasAskedBefore, 1);
    co_return;
  }
  Debugger::Log("the review flow failed; it is asked again next game");
  // The sum is made in 64 bits and then clamped: 23 gives 24, and 2147483647 stays 2147483647
  // instead of overflowing.
  const std::int64_t next = _totalgamesPlayed + 1;
  RemoteConfigValues::AskReviewFailed(static_cast<int>(
      next > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : next));
}

const engine::MethodTable* InAppReviewManager::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("AskReviewManually", &InAppReviewManager::AskReviewManually)
          .Add("CheckForRateUsAndShowAd", &InAppReviewManager::CheckForRateUsAndShowAd);
  return &table;
}
