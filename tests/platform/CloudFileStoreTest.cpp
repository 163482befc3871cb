/*
 * Tests how a folder and a file name become a download address, first with the local store and
 * then with its scripted double. The local store answers through a callback after a short delay,
 * so the tests must run time forward before they look at the result. Its base may be a web address
 * or a folder under the data root, and bad input comes back as a failed answer. The double lets
 * other tests choose each answer and when it arrives.
 */
#include <optional>
#include <string>
#include <thread>

#include "platform/LocalCloudFileStore.h"
#include "platform/LocalWebRequests.h"
#include "platform/PlatformSettings.h"
#include "platform/testing/CloudFileStoreDouble.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class LocalCloudFileStoreTest : public testing_support::EngineFixture {
 protected:
  // Some cases point the data root at the test's folder; the next test gets the shipped one.
  void SetUp() override {
    EngineFixture::SetUp();
    shippedRoot_ = engine::Application::dataRoot();
  }
  void TearDown() override {
    engine::Application::SetDataRoot(shippedRoot_);
    EngineFixture::TearDown();
  }
  // Returns an empty optional if no answer came. The callback writes to a local variable, so the
  // wait must outlast the delay; an answer after the return would write to a dead object.
  std::optional<CloudUrlAnswer> Ask(LocalCloudFileStore& store, const std::string& folder,
                                    const std::string& name) {
    std::optional<CloudUrlAnswer> got;
    store.GetDownloadUrl(folder, name, [&](const CloudUrlAnswer& a) { got = a; });
    RunSeconds(LocalCloudFileStore::kAnswerDelaySeconds + 0.05f);
    return got;
  }

 private:
  std::string shippedRoot_;
};

TEST_F(LocalCloudFileStoreTest, AnswersAfterItsDelayWithTheAddressUnderTheBase) {
  LocalCloudFileStore store("https://cdn.example.com/bucket/");
  std::optional<CloudUrlAnswer> got;
  store.GetDownloadUrl("HomeBG", "Spring", [&](const CloudUrlAnswer& a) { got = a; });
  // Nothing at 0.08 seconds but an answer by 0.12, which brackets the delay from both sides.
  RunSeconds(0.08f);
  EXPECT_FALSE(got.has_value());
  RunSeconds(0.04f);
  ASSERT_TRUE(got.has_value());
  EXPECT_TRUE(got->ok());
  // The slash that ends the base is not doubled.
  EXPECT_EQ(got->url, "https://cdn.example.com/bucket/HomeBG/Spring");

  auto spaced = Ask(store, "Waving_Flags", "Spring Sale&1");
  ASSERT_TRUE(spaced.has_value());
  // Characters inside a name are percent-encoded, the space as %20 and the ampersand as %26, while
  // the slashes between the parts stay.
  EXPECT_EQ(spaced->url, "https://cdn.example.com/bucket/Waving_Flags/Spring%20Sale%261");
}

TEST_F(LocalCloudFileStoreTest, AnswerFollowsTheRealClockWhileTheGameIsPaused) {
  LocalCloudFileStore store("https://cdn.example.com");
  // A time scale of zero stops game time, so only real time can bring the answer.
  engine::Time::timeScale = 0.f;
  std::optional<CloudUrlAnswer> got;
  store.GetDownloadUrl("HomeBG", "Spring", [&](const CloudUrlAnswer& a) { got = a; });
  RunRealSeconds(0.12f);
  EXPECT_TRUE(got.has_value());
}

TEST_F(LocalCloudFileStoreTest, BadReferencesAndMissingConfigurationFail) {
  LocalCloudFileStore store("https://cdn.example.com");
  // Empty names, dot names, separators and control characters are all refused. The last entry
  // passes its length, because a plain literal would end at the zero byte and arrive as "a".
  for (const std::string& name : std::vector<std::string>{"", ".", "..", "a/b", "..\\x",
                                                          "line\nbreak", std::string("a\0b", 3)}) {
    SCOPED_TRACE(name);
    auto got = Ask(store, "HomeBG", name);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->status, CloudUrlAnswer::Status::Failed);
    EXPECT_TRUE(got->url.empty());
  }
  // The folder part is checked too, not just the name.
  auto badFolder = Ask(store, "../secrets", "Spring");
  ASSERT_TRUE(badFolder.has_value());
  EXPECT_FALSE(badFolder->ok());

  // An empty base or an unsupported scheme leaves the base empty, yet each request still gets a
  // failed answer, so callers are not left waiting.
  for (std::string base : {"", "ftp://cdn.example.com", "gs://bucket"}) {
    SCOPED_TRACE(base);
    LocalCloudFileStore unusable(base);
    EXPECT_TRUE(unusable.baseUrl().empty());
    auto got = Ask(unusable, "HomeBG", "Spring");
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->ok());
  }
}

TEST_F(LocalCloudFileStoreTest, FolderBaseUnderTheDataRootServesExistingFilesOnly) {
  // Must come before the store is built, since its relative base "cloud" is resolved against the
  // data root.
  engine::Application::SetDataRoot(dataDir());
  ASSERT_TRUE(engine::AtomicFile::WriteText(dataDir() + "/cloud/HomeBG/Spring Sale", "IMAGE"));
  LocalCloudFileStore store("cloud");
  ASSERT_EQ(store.baseUrl().rfind("file://", 0), 0u);

  // With a folder as base the file has to exist, whereas the web base above gives out addresses
  // without looking.
  auto missing = Ask(store, "HomeBG", "Winter");
  ASSERT_TRUE(missing.has_value());
  EXPECT_FALSE(missing->ok());

  auto found = Ask(store, "HomeBG", "Spring Sale");
  ASSERT_TRUE(found.has_value());
  ASSERT_TRUE(found->ok());
  // The address is one the web client can fetch.
  LocalWebRequests web;
  std::optional<WebResponse> body;
  web.Get(found->url, [&](const WebResponse& r) { body = r; });
  // The read finishes in real time, not after a known number of frames. The limit turns a lost
  // answer into a failed check instead of an endless loop, and yielding gives other threads a
  // turn.
  for (int i = 0; i < 2'000'000 && !body; ++i) {
    RunFrames(1);
    std::this_thread::yield();
  }
  ASSERT_TRUE(body.has_value());
  EXPECT_EQ(body->result, WebResult::Success);
  EXPECT_EQ(std::string(body->body.begin(), body->body.end()), "IMAGE");
}

TEST_F(LocalCloudFileStoreTest, TheGameUsesTheBaseFromTheSettingsFile) {
  engine::Application::SetDataRoot(dataDir());
  ASSERT_TRUE(engine::AtomicFile::WriteText(dataDir() + "/settings.json",
                                            R"({"cloudStorageBaseUrl": "https://store.test/b"})"));
  // The new file counts only once the settings are read again, so this has to precede the request
  // for the service.
  PlatformSettings::Reload();
  auto* store = dynamic_cast<LocalCloudFileStore*>(&Services::Get<ICloudFileStore>());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->baseUrl(), "https://store.test/b");
}

class CloudFileStoreDoubleTest : public testing_support::EngineFixture {
 protected:
  CloudFileStoreDouble store;
};

TEST_F(CloudFileStoreDoubleTest, ScriptedAnswersFailuresAndRecords) {
  store.ScriptUrl("HomeBG", "Spring", "https://x/HomeBG/Spring");
  store.ScriptFailure("Waving_Flags", "Spring", CloudUrlAnswer::Status::Cancelled);
  std::vector<CloudUrlAnswer> got;
  auto keep = [&](const CloudUrlAnswer& a) { got.push_back(a); };

  store.GetDownloadUrl("HomeBG", "Spring", keep);
  store.GetDownloadUrl("Waving_Flags", "Spring", keep);
  // This pair was not scripted, and the double answers it with Failed.
  store.GetDownloadUrl("HomeBG", "Other", keep);
  EXPECT_TRUE(got.empty());  // next frame by default
  RunFrames(1);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_TRUE(got[0].ok());
  EXPECT_EQ(got[0].url, "https://x/HomeBG/Spring");
  EXPECT_EQ(got[1].status, CloudUrlAnswer::Status::Cancelled);
  EXPECT_EQ(got[2].status, CloudUrlAnswer::Status::Failed);
  using R = CloudFileStoreDouble::Request;
  // Requests are kept in call order, whatever their answer.
  EXPECT_EQ(
      store.requests(),
      (std::vector<R>{{"HomeBG", "Spring"}, {"Waving_Flags", "Spring"}, {"HomeBG", "Other"}}));

  // On demand, frames alone deliver nothing; ReleaseAll hands out the waiting answer and returns
  // how many there were.
  store.answers.mode = AnswerMode::OnDemand;
  store.GetDownloadUrl("HomeBG", "Spring", keep);
  RunFrames(5);
  EXPECT_EQ(got.size(), 3u);
  EXPECT_EQ(store.answers.ReleaseAll(), 1);
  EXPECT_EQ(got.size(), 4u);

  // Here the error reaches the caller directly, not through the callback.
  store.throwOnRequest = true;
  EXPECT_THROW(store.GetDownloadUrl("HomeBG", "Spring", keep), std::runtime_error);
}

}  // namespace
