/*
 * Checks how remote settings are fetched, layered and converted. A fetch ends later on the real
 * clock and raises FetchCompleted once; from then on a getter tries the fetched values, then the
 * defaults, then the caller's fallback. The local service reads its values from remote_config.json
 * in the data directory, so tests write that file before they fetch. RemoteConfigSet is tested
 * alone for its type conversions, and the fake for its scripted completion. The fixtures collect
 * each completion result in a vector, so both the outcome and the number of completions can be
 * compared.
 */
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/LocalRemoteConfig.h"
#include "platform/RemoteConfigSet.h"
#include "platform/Services.h"
#include "platform/testing/FakeRemoteConfig.h"
#include "support/EngineFixture.h"

using platform::IRemoteConfig;
using platform::LocalRemoteConfig;
using platform::RemoteConfigSet;
using platform::fakes::FakeRemoteConfig;

namespace {

// Holds one value of each readable type: integer, bool, text and real. Several tests take 45 as
// the sign that the defaults answered, so a file or script under test should use another number.
const nlohmann::json kDefaults = {{"CheckInternetAfterLevel", 45},
                                  {"InternetNeededFor4v4", true},
                                  {"FlagImageLink", "Default"},
                                  {"Ratio", 0.5}};

class RemoteConfigTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    config = std::make_shared<LocalRemoteConfig>();
    // The listener captures the fixture, so it must not be raised after the fixture is gone.
    config->FetchCompleted().Add([this](bool ok) { completions.push_back(ok); });
    config->SetDefaults(kDefaults);
  }
  void TearDown() override {
    // Released before the engine fixture is torn down, the reverse of the order in SetUp.
    config.reset();
    EngineFixture::TearDown();
  }
  void WriteFile(const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the text is on disk before a
    // fetch can read it.
    std::ofstream(dataDir() + "/remote_config.json") << text;
  }
  void Fetch() {
    config->FetchConfigs({}, {});
    // Runs slightly past the delay so that the completion has been raised when this returns.
    RunRealSeconds(LocalRemoteConfig::kFetchSeconds + 0.1f);
  }

  std::shared_ptr<LocalRemoteConfig> config;
  std::vector<bool> completions;
};

TEST_F(RemoteConfigTest, IsTheDefaultService) {
  EXPECT_NE(dynamic_cast<LocalRemoteConfig*>(&platform::Services::Get<IRemoteConfig>()), nullptr);
}

TEST_F(RemoteConfigTest, FetchCompletesOnceAfterItsDelayOnTheRealClock) {
  WriteFile(R"({"CheckInternetAfterLevel": 30})");
  // With game time stopped, the fetch can complete only if its delay is counted on the real clock.
  engine::Time::timeScale = 0.f;
  config->FetchConfigs({}, {});
  config->FetchConfigs({}, {});  // joins the fetch under way
  RunRealSeconds(LocalRemoteConfig::kFetchSeconds - 0.1f);
  EXPECT_TRUE(completions.empty());
  EXPECT_EQ(config->GetInt("CheckInternetAfterLevel", 45), 45);  // defaults until it completes
  // Goes from 0.1 s before the delay to 0.1 s after it.
  RunRealSeconds(0.2f);
  EXPECT_EQ(completions, std::vector<bool>{true});
  EXPECT_EQ(config->GetInt("CheckInternetAfterLevel", 45), 30);
  RunRealSeconds(5.f);
  // A second completion here would mean that the joined call had started a fetch of its own.
  EXPECT_EQ(completions.size(), 1u);
}

TEST_F(RemoteConfigTest, FileValuesOverDefaultsOverFallback) {
  // "InternetNeededFor4v4" is a bool setting given a text that reads as neither true nor false, to
  // test a value that is present but unusable.
  WriteFile(R"({"CheckInternetAfterLevel": 12, "ShowInitStory": true,
                "LatestAppVersion": "2.0", "Ratio": 0.75, "InternetNeededFor4v4": "oops"})");
  Fetch();
  EXPECT_EQ(completions, std::vector<bool>{true});
  EXPECT_EQ(config->GetInt("CheckInternetAfterLevel", 45), 12);
  EXPECT_TRUE(config->GetBool("ShowInitStory", false));
  EXPECT_EQ(config->GetString("LatestAppVersion", "1.0"), "2.0");
  EXPECT_DOUBLE_EQ(config->GetDouble("Ratio"), 0.75);
  // An unreadable remote value loses to the default set.
  EXPECT_TRUE(config->GetBool("InternetNeededFor4v4", false));
  // Missing from the file: the default set.
  EXPECT_EQ(config->GetString("FlagImageLink", "x"), "Default");
  // Missing from both: the caller's fallback, else the type's zero.
  EXPECT_EQ(config->GetInt("AskReviewAtLevel", 2), 2);
  EXPECT_EQ(config->GetInt("AskReviewAtLevel"), 0);
  EXPECT_FALSE(config->GetBool("AskForAppUpdate"));
  EXPECT_EQ(config->GetString("HomeBgLink"), "");
  EXPECT_DOUBLE_EQ(config->GetDouble("Missing"), 0.0);
}

// One state of the settings file and whether a fetch that finds it counts as successful.
struct FileCase {
  const char* name;
  const char* content;  // null: no file
  bool success;
};
// GoogleTest finds this overload by argument lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const FileCase& c, std::ostream* os) {
  *os << c.name;
}
class RemoteConfigFile : public RemoteConfigTest, public ::testing::WithParamInterface<FileCase> {};

// Without usable values the defaults answer; only a damaged file is a failed fetch.
TEST_P(RemoteConfigFile, ServesTheDefaults) {
  if (GetParam().content) WriteFile(GetParam().content);
  Fetch();
  // An absent file counts as a success, the same as an empty object; an empty file is not valid
  // JSON and fails.
  EXPECT_EQ(completions, std::vector<bool>{GetParam().success});
  // The fallback of 1 differs from the default of 45, so the default set must be what answered.
  EXPECT_EQ(config->GetInt("CheckInternetAfterLevel", 1), 45);
  EXPECT_TRUE(config->GetBool("InternetNeededFor4v4"));
  EXPECT_EQ(config->GetString("FlagImageLink"), "Default");
  // The log names the file exactly when the fetch failed, so an absent file leaves no such
  // message.
  EXPECT_EQ(engine::Log::Contains("remote_config.json"), !GetParam().success);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RemoteConfigFile,
    ::testing::Values(FileCase{"Absent", nullptr, true}, FileCase{"EmptyObject", "{}", true},
                      FileCase{"Truncated", R"({"CheckInternetAfterLevel": 3)", false},
                      FileCase{"Empty", "", false}, FileCase{"NotAnObject", "[1, 2, 3]", false},
                      FileCase{"Binary", "\xff\xfe\x00garbage", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, NoConnectionIsAFailedFetchWithDefaults) {
  // The file is valid and holds 12, so the 45 read below shows that being offline kept it from
  // being used.
  WriteFile(R"({"CheckInternetAfterLevel": 12})");
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  Fetch();
  EXPECT_EQ(completions, std::vector<bool>{false});
  EXPECT_EQ(config->GetInt("CheckInternetAfterLevel"), 45);
}

TEST_F(RemoteConfigTest, ADamagedSecondFetchDropsTheFirstValues) {
  WriteFile(R"({"CheckInternetAfterLevel": 12})");
  Fetch();
  WriteFile("{oops");
  Fetch();
  EXPECT_EQ(completions, (std::vector<bool>{true, false}));
  // Neither 12 from the first fetch nor anything from the damaged file remains. The fake below
  // differs: its failed fetch keeps the earlier values.
  EXPECT_EQ(config->GetInt("CheckInternetAfterLevel"), 45);
}

// Copying or walking a document recurses; a hostile depth must be a failed read, not a crash.
TEST_F(RemoteConfigTest, ADeeplyNestedFileIsAFailedFetch) {
  WriteFile(R"({"CheckInternetAfterLevel": 12})");
  Fetch();
  const int depth = 1'000'000;
  // The document is well formed and its 7 comes before the nesting, so reading 45 afterwards
  // proves that the file was rejected whole.
  WriteFile(R"({"CheckInternetAfterLevel": 7, "deep": )" + std::string(depth, '[') +
            std::string(depth, ']') + "}");
  Fetch();
  EXPECT_EQ(completions, (std::vector<bool>{true, false}));
  EXPECT_EQ(config->GetInt("CheckInternetAfterLevel"), 45);
  // Brackets inside texts are not nesting.
  WriteFile(R"({"CheckInternetAfterLevel": 9, "FlagImageLink": ")" + std::string(1000, '[') +
            R"(\"[{"})");
  // The text also holds an escaped quote followed by more brackets. A depth check that took that
  // quote for the end of the text would count them as nesting.
  Fetch();
  EXPECT_EQ(completions.back(), true);
  EXPECT_EQ(config->GetInt("CheckInternetAfterLevel"), 9);
}

TEST(RemoteConfigSetConversions, ReadEachTypeAsTheMainstreamClientsDo) {
  RemoteConfigSet set;
  set.SetFetched({{"t", "TRUE"},
                  {"zero", 0},
                  {"off", "off"},
                  {"real", 45.9},
                  {"negReal", -2.5},
                  {"text12", "12"},
                  {"text12x", "12x"},
                  {"huge", 1e12},
                  {"bigInt", 4000000000LL},
                  {"pi", "3.25"},
                  {"inf", "inf"},
                  {"n", 3},
                  {"flag", true},
                  {"list", {1, 2}},
                  {"nothing", nullptr}});
  // The words for true and false are read without regard to case.
  EXPECT_TRUE(set.GetBool("t", false));
  EXPECT_FALSE(set.GetBool("zero", true));
  EXPECT_FALSE(set.GetBool("off", true));
  EXPECT_TRUE(set.GetBool("text12x", true));  // unreadable: the fallback
  EXPECT_FALSE(set.GetBool("text12x", false));
  // Reals are cut toward zero, not rounded: 45.9 gives 45 and -2.5 gives -2.
  EXPECT_EQ(set.GetInt("real", 0), 45);
  EXPECT_EQ(set.GetInt("negReal", 0), -2);
  EXPECT_EQ(set.GetInt("text12", 0), 12);
  // The whole text has to be a number; the leading 12 of "12x" is not taken.
  EXPECT_EQ(set.GetInt("text12x", 7), 7);
  // 1e12 and 4000000000 are both above 2147483647, the largest 32-bit int, so the fallback answers
  // instead of a wrapped value.
  EXPECT_EQ(set.GetInt("huge", 7), 7);
  EXPECT_EQ(set.GetInt("bigInt", 7), 7);
  EXPECT_EQ(set.GetInt("list", 7), 7);
  EXPECT_DOUBLE_EQ(set.GetDouble("pi", 0), 3.25);
  // Common number parsers accept "inf", so a value that is not finite has to be refused
  // separately.
  EXPECT_DOUBLE_EQ(set.GetDouble("inf", 1), 1);
  EXPECT_DOUBLE_EQ(set.GetDouble("n", 0), 3);
  // Numbers and bools have a text form; null and lists have none and give the fallback.
  EXPECT_EQ(set.GetString("n", ""), "3");
  EXPECT_EQ(set.GetString("flag", ""), "true");
  EXPECT_EQ(set.GetString("nothing", "fb"), "fb");
  EXPECT_EQ(set.GetString("list", "fb"), "fb");
  // A default set that is not an object must still leave an object behind for later lookups.
  set.SetDefaults("not an object");
  EXPECT_TRUE(set.defaults().is_object());
}

class FakeRemoteConfigTest : public testing_support::EngineFixture {
 protected:
  FakeRemoteConfig config;
  std::vector<bool> completions;
  void SetUp() override {
    EngineFixture::SetUp();
    config.FetchCompleted().Add([this](bool ok) { completions.push_back(ok); });
    config.SetDefaults(kDefaults);
  }
};

TEST_F(FakeRemoteConfigTest, CompletesOnDemandWithTheScriptedValues) {
  // With no fetch under way there is nothing to complete, and the call says so by returning false.
  EXPECT_FALSE(config.CompleteFetch());
  config.values = {{"CheckInternetAfterLevel", 20}};
  config.FetchConfigs({{"user", "u"}}, {});
  // No delay was set, so passing time alone never completes the fetch.
  RunRealSeconds(10.f);
  EXPECT_TRUE(completions.empty());
  EXPECT_TRUE(config.CompleteFetch());
  EXPECT_EQ(completions, std::vector<bool>{true});
  IRemoteConfig& c = config;
  EXPECT_EQ(c.GetInt("CheckInternetAfterLevel", 45), 20);
  EXPECT_EQ(c.GetString("FlagImageLink"), "Default");
  EXPECT_EQ(config.fetchCount, 1);
  EXPECT_EQ(config.userAttributes.at("user"), "u");
  // The recorder keeps the key but not the fallback of 45 that was passed with it.
  EXPECT_EQ(config.recorder.Last("GetInt")->args,
            std::vector<std::string>{"CheckInternetAfterLevel"});
}

TEST_F(FakeRemoteConfigTest, AFailedFetchKeepsWhatWasThereAndAnswersAfterItsDelay) {
  config.values = {{"CheckInternetAfterLevel", 20}};
  config.FetchConfigs({}, {});
  config.CompleteFetch();
  config.succeed = false;
  // The new script must not leak through: the failed fetch leaves 20 in place, not 99.
  config.values = {{"CheckInternetAfterLevel", 99}};
  config.delaySeconds = 2.f;
  engine::Time::timeScale = 0.f;
  config.FetchConfigs({}, {});
  RunRealSeconds(1.9f);
  EXPECT_EQ(completions, std::vector<bool>{true});
  // 1.9 s was short of the 2 s delay; this step brings the total to 2.1 s.
  RunRealSeconds(0.2f);
  EXPECT_EQ(completions, (std::vector<bool>{true, false}));
  EXPECT_EQ(config.GetInt("CheckInternetAfterLevel"), 20);
}

TEST_F(FakeRemoteConfigTest, ThrowsWhenTold) {
  config.recorder.FailOn("FetchConfigs");
  config.recorder.FailOn("GetBool");
  EXPECT_THROW(config.FetchConfigs({}, {}), std::runtime_error);
  // The throw comes before the fetch is marked as started, so no later completion is owed.
  EXPECT_FALSE(config.isFetching());
  EXPECT_THROW(config.GetBool("InternetNeededFor4v4"), std::runtime_error);
  // Failures are set by method name, so getters that were not named go on working.
  EXPECT_NO_THROW(config.GetInt("CheckInternetAfterLevel"));
}

}  // namespace
