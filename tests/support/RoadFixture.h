#pragma once

#include <functional>
#include <memory>

#include "platform/testing/FakeAnalytics.h"
#include "support/EngineFixture.h"

namespace testing_support {

// A road into a match as the game takes it, with the analytics double the menus and the match
// report to. `BootRoad` makes the boot scene: the saved data and its loaders (and whatever `more`
// adds to that scene), the ledger loaded, the scene list registered.
class RoadFixture : public EngineFixture {
 protected:
  void SetUp() override;
  void BootRoad(unsigned seed, const std::function<void()>& more = {});
  // The level table the main menu keeps for a campaign run; called inside `more`.
  static void PlaceLevelList();
  // The main menu a match returns to starts the analytics client's check; answering it lets the
  // waiting callback, which holds the client, go.
  void TearDown() override;

  std::shared_ptr<platform::fakes::FakeAnalytics> analytics;
};

}  // namespace testing_support
