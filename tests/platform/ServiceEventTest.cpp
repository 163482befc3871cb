/*
 * Checks the listener list behind service callbacks: order of calls, removal by the id that Add
 * returns, and containment of exceptions. The later tests change the list from inside a running
 * listener, where an addition waits for the next Raise but a removal takes effect at once.
 */
#include "platform/ServiceEvent.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

using platform::ServiceEvent;

namespace {

class ServiceEventTest : public testing_support::EngineFixture {};

TEST_F(ServiceEventTest, ListenersHearInTheOrderTheyWereAddedUntilRemoved) {
  ServiceEvent<int> event;
  std::vector<std::string> heard;
  auto first = event.Add([&](const int& v) { heard.push_back("a" + std::to_string(v)); });
  event.Add([&](const int& v) { heard.push_back("b" + std::to_string(v)); });
  event.Raise(1);
  event.Remove(first);
  event.Raise(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "b2"}));
  EXPECT_EQ(event.size(), 1u);
  event.Clear();
  event.Raise(3);
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(ServiceEventTest, AThrowingListenerIsLoggedByNameAndTheOthersStillHear) {
  ServiceEvent<> event("test event");
  int heard = 0;
  event.Add([] { throw std::runtime_error("listener bug"); });
  // An int is not a std::exception, so containing it takes a catch-all handler.
  event.Add([] { throw 7; });
  event.Add([&] { ++heard; });
  EXPECT_NO_THROW(event.Raise());
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(engine::Log::Contains("test event: a listener failed: listener bug"));
}

TEST_F(ServiceEventTest, ListenersAddedDuringARaiseHearOnlyTheNextOne) {
  ServiceEvent<> event;
  int late = 0;
  bool added = false;
  event.Add([&] {
    // Without this guard every Raise would add one more listener.
    if (added) return;
    added = true;
    event.Add([&] { ++late; });
  });
  event.Raise();
  EXPECT_EQ(late, 0);
  event.Raise();
  EXPECT_EQ(late, 1);
}

TEST_F(ServiceEventTest, AListenerRemovedDuringARaiseIsNotCalled) {
  ServiceEvent<> event;
  std::uint64_t second = 0;
  int secondCalls = 0;
  int selfCalls = 0;
  std::uint64_t self = 0;
  // The lambda captures both ids by reference. They are filled in when Add returns, before the
  // first Raise reads them.
  self = event.Add([&] {
    ++selfCalls;
    event.Remove(second);
    event.Remove(self);  // removing the running listener is safe
  });
  second = event.Add([&] { ++secondCalls; });
  event.Raise();
  // The first Raise has already emptied the list, so this one must call nobody.
  event.Raise();
  EXPECT_EQ(selfCalls, 1);
  EXPECT_EQ(secondCalls, 0);
  EXPECT_EQ(event.size(), 0u);
}

}  // namespace
