/*
 * Checks that the local service passes on the engine's reachability and that the double answers
 * from its own value instead. Both are reached through the Services slot, as game code does.
 */
#include <memory>

#include "platform/LocalReachability.h"
#include "platform/testing/ReachabilityDouble.h"
#include "support/EngineFixture.h"

using namespace platform;
using engine::NetworkReachability;

namespace {

class ReachabilityTest : public testing_support::EngineFixture {};

TEST_F(ReachabilityTest, LocalReportsTheApplicationsReachability) {
  IReachability& net = Services::Get<IReachability>();
  ASSERT_NE(dynamic_cast<LocalReachability*>(&net), nullptr);
  struct Case {
    NetworkReachability value;
    bool reachable;
  } cases[] = {{NetworkReachability::NotReachable, false},
               {NetworkReachability::ReachableViaCarrierDataNetwork, true},
               {NetworkReachability::ReachableViaLocalAreaNetwork, true}};
  // The same reference serves all three cases, so the service has to read the engine's state at
  // each query; a value cached on the first pass would fail the second.
  for (const auto& c : cases) {
    engine::Application::SetInternetReachability(c.value);
    EXPECT_EQ(net.internetReachability(), c.value);
    EXPECT_EQ(net.IsReachable(), c.reachable);
  }
}

TEST_F(ReachabilityTest, DoubleIsSetByTheTestCountsQueriesAndThrowsWhenTold) {
  auto net = std::make_shared<ReachabilityDouble>();
  Services::Set<IReachability>(net);
  // The engine is set to connected while the double says not reachable, which proves that the
  // double ignores the engine.
  engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  net->value = NetworkReachability::NotReachable;
  EXPECT_FALSE(Services::Get<IReachability>().IsReachable());
  net->value = NetworkReachability::ReachableViaCarrierDataNetwork;
  EXPECT_TRUE(Services::Get<IReachability>().IsReachable());
  // One query is counted for each IsReachable call, so two calls give 2.
  EXPECT_EQ(net->queries(), 2);
  net->throwOnQuery = true;
  EXPECT_THROW(Services::Get<IReachability>().IsReachable(), std::runtime_error);
}

}  // namespace
