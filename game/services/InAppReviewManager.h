#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "platform/IInAppReview.h"

// Starts the platform's in-app review after a match: at the remotely configured game, and at
// every twelfth game while online and never launched before; at most once per process.
class InAppReviewManager : public engine::Component {
 public:
  static constexpr std::string_view kGamesKey = "totalgamesforreview";
  static constexpr int kEvery = 12;
  static constexpr int kAfter = 10;

  static engine::Ref<InAppReviewManager> Instance;
  static InAppReviewManager* GetInstance();
  static bool _thisGameCounted;
  static bool _hasAskedReview;

  platform::ReviewInfo _playReviewInfo;
  std::int64_t _totalgamesPlayed = 0;
  const std::string _hasAskedBefore = "hasIARShownBefore";

  void Start() override;
  void OnDestroy() override;

  // After each match, when the result's achievement panel opens. Without a profile, nothing.
  void CheckForRateUsAndShowAd();
  void AskReviewManually();
  // The decision alone, in 64 bits: the game count against the configured game (maybe below 1).
  static bool ShouldAsk(std::int64_t games, std::int64_t configured, bool online, bool shownBefore);

  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine ReviewFlow();
};
