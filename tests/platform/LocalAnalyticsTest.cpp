/*
 * Exercises an analytics service that answers a dependency check on a worker thread and appends
 * each event as one JSON line to a file in the data folder. Tests log events and then read the
 * file back, parsing it line by line. The threading tests pass results from the worker to the test
 * through a promise, atomics or the main-thread queue, and join the checks before their locals go
 * away.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/LocalAnalytics.h"
#include "platform/Services.h"
#include "support/EngineFixture.h"

using platform::AnalyticsParameter;
using platform::DependencyStatus;
using platform::IAnalytics;
using platform::LocalAnalytics;

namespace {

class LocalAnalyticsTest : public testing_support::EngineFixture {
 protected:
  std::string LogPath() const { return dataDir() + "/analytics.jsonl"; }
  std::vector<std::string> Lines() const {
    std::ifstream in(LogPath());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Every line must parse on its own.
  std::vector<nlohmann::json> Records() const {
    // parse throws on malformed text, so one damaged line fails the test that reads it. A missing
    // log simply gives no records.
    std::vector<nlohmann::json> out;
    for (const auto& line : Lines()) out.push_back(nlohmann::json::parse(line));
    return out;
  }
  // A data folder that cannot be created: its parent is a file.
  void BreakDataFolder() {
    std::ofstream(dataDir() + "/plain-file") << "x";
    // Call this before creating the service, as both users do, so that it only ever meets the
    // unusable path.
    engine::Application::SetPersistentDataPath(dataDir() + "/plain-file/data");
  }
};

// What a start-up component does with the answer: remember the thread, hand the value to the
// main thread, and let the test know the worker is done.
struct StartupProbe {
  // These fields are plain, not atomic: the worker writes them before it fulfils the promise, and
  // the test reads them after waiting on the future, which orders the accesses. flagOnMainThread
  // is written only when a frame runs the posted task.
  std::thread::id answeredOn;
  bool appObtained = false;
  bool flagOnMainThread = false;
  std::promise<void> finished;
};

TEST_F(LocalAnalyticsTest, DependencyAnswerArrivesOnAWorkerAndReachesTheGameOnlyThroughTheQueue) {
  // The callback holds a shared reference, so the service outlives the worker's use of it.
  // DefaultApp throws until a check has succeeded.
  auto analytics = std::make_shared<LocalAnalytics>();
  EXPECT_THROW(analytics->DefaultApp(), std::runtime_error);
  StartupProbe probe;
  auto finished = probe.finished.get_future();
  analytics->CheckAndFixDependenciesAsync([&probe, analytics](DependencyStatus status) {
    probe.answeredOn = std::this_thread::get_id();
    if (status == DependencyStatus::Available) {
      analytics->DefaultApp();
      probe.appObtained = true;
      engine::MainThread::Post([&probe] { probe.flagOnMainThread = true; });
    }
    probe.finished.set_value();
  });
  ASSERT_EQ(finished.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_NE(probe.answeredOn, std::this_thread::get_id());
  EXPECT_TRUE(probe.appObtained);
  EXPECT_FALSE(probe.flagOnMainThread);  // not before a frame drains the queue
  RunFrames(1);
  EXPECT_TRUE(probe.flagOnMainThread);
  EXPECT_EQ(analytics->DefaultApp().name, "[DEFAULT]");
  // The future can become ready while the worker is still leaving the callback, so join before
  // probe goes out of scope.
  analytics->JoinChecks();
}

TEST_F(LocalAnalyticsTest, UnusableDataFolderFailsTheCheckAndThereIsNoDefaultApp) {
  BreakDataFolder();
  LocalAnalytics analytics;
  std::atomic<int> answers{0};
  // Starts as Available, the value the test rules out, so a check that never answers can't pass.
  std::atomic<DependencyStatus> answer{DependencyStatus::Available};
  analytics.CheckAndFixDependenciesAsync([&](DependencyStatus s) {
    answer = s;
    ++answers;
  });
  analytics.JoinChecks();
  EXPECT_EQ(answers, 1);
  EXPECT_NE(answer.load(), DependencyStatus::Available);
  EXPECT_THROW(analytics.DefaultApp(), std::runtime_error);
}

TEST_F(LocalAnalyticsTest, ACallbackThatThrowsOnTheWorkerIsContained) {
  LocalAnalytics analytics;
  analytics.CheckAndFixDependenciesAsync(
      [](DependencyStatus) { throw std::runtime_error("oops"); });
  // An empty callback is allowed as well: the check still runs and can be joined.
  analytics.CheckAndFixDependenciesAsync({});
  analytics.JoinChecks();
  EXPECT_TRUE(engine::Log::Contains("oops"));
}

TEST_F(LocalAnalyticsTest, EachEventIsOneParseableLineWithItsParameters) {
  // A fixed clock makes the timestamp predictable, and the half second is exact in binary, so the
  // comparison needs no tolerance.
  engine::Clock::Set([] { return 1700000000.5; });
  LocalAnalytics analytics;
  IAnalytics& a = analytics;
  a.LogEvent("rew_ad_viewed");
  a.LogEvent("count", "n", 7);
  a.LogEvent("ratio", "r", 0.25);
  a.LogEvent("lang", "name", std::string("English"));
  a.LogEvent(IAnalytics::kEventLevelUp, {{IAnalytics::kParameterLevel, 12},
                                         {IAnalytics::kParameterCharacter, "player"},
                                         {"tot_kills", 5}});
  a.LogEvent(IAnalytics::kEventSpendVirtualCurrency,
             {{IAnalytics::kParameterItemName, "Grenade"},
              {IAnalytics::kParameterValue, 150},
              {IAnalytics::kParameterVirtualCurrencyName, "Cash"}});
  engine::Clock::Set(nullptr);

  auto records = Records();
  ASSERT_EQ(records.size(), 6u);
  EXPECT_EQ(records[0]["event"], "rew_ad_viewed");
  EXPECT_TRUE(records[0]["params"].empty());
  EXPECT_EQ(records[0]["timestamp"], 1700000000.5);
  // Parameters form one object keyed by name; the nested braces here read as {"n": 7}. The order
  // of the keys doesn't matter to the comparison.
  EXPECT_EQ(records[1]["params"], (nlohmann::json{{"n", 7}}));
  EXPECT_EQ(records[2]["params"], (nlohmann::json{{"r", 0.25}}));
  EXPECT_EQ(records[3]["params"], (nlohmann::json{{"name", "English"}}));
  EXPECT_EQ(records[4]["event"], "level_up");
  EXPECT_EQ(records[4]["params"],
            (nlohmann::json{{"level", 12}, {"character", "player"}, {"tot_kills", 5}}));
  EXPECT_EQ(records[5]["event"], "spend_virtual_currency");
  EXPECT_EQ(records[5]["params"],
            (nlohmann::json{
                {"item_name", "Grenade"}, {"value", 150}, {"virtual_currency_name", "Cash"}}));
}

TEST_F(LocalAnalyticsTest, EventsAreAppendedAcrossRestarts) {
  platform::Services::Get<IAnalytics>().LogEvent("first");
  SimulateRestart();
  // The service is fetched again because the restart comes in between; the first event must
  // survive in the file.
  platform::Services::Get<IAnalytics>().LogEvent("second");
  auto records = Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1]["event"], "second");
}

TEST_F(LocalAnalyticsTest, ATornLastLineDoesNotSwallowTheNextEvent) {
  // The second record has no closing brace and no newline, as after a crash in mid-write. The next
  // event must start on a line of its own, giving three lines; glued to the torn one, it would be
  // unreadable. Lines are read raw because the torn one can't be parsed.
  std::ofstream(LogPath()) << R"({"event":"first"})"
                           << "\n"
                           << R"({"event":"torn)";
  LocalAnalytics analytics;
  analytics.LogEvent("next", "level", 3);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  auto last = nlohmann::json::parse(lines[2]);
  EXPECT_EQ(last["event"], "next");
  EXPECT_EQ(last["params"]["level"], 3);
}

TEST_F(LocalAnalyticsTest, BrokenTextIsWrittenAsValidJson) {
  LocalAnalytics analytics;
  // The bytes ff and fe never occur in UTF-8, and c3 lacks its second byte. The quote and newline
  // need escaping, or the record would break or split in two. Only the readable prefix is checked,
  // so how the bad bytes are replaced stays open.
  analytics.LogEvent("Map_Selected_\xff\xfe", "name", std::string("a\"b\n\xc3"));
  auto records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["event"].get<std::string>().rfind("Map_Selected_", 0), 0u);
}

TEST_F(LocalAnalyticsTest, AnUnwritableLogNeverThrowsAndIsReportedOnce) {
  BreakDataFolder();
  LocalAnalytics analytics;
  EXPECT_NO_THROW(analytics.LogEvent("a"));
  EXPECT_NO_THROW(analytics.LogEvent("b", "n", 1));
  // Two events fail to be written, but only one log line may mention it.
  int warnings = 0;
  for (const auto& line : engine::Log::Lines())
    if (line.text.find("analytics") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
