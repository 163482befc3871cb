/*
 * Drives the remote-configuration component through a fake client and checks what one answer
 * changes: the static values, their copies in Prefs, the update panel and the requests recorded by
 * two image downloaders. A test installs the fake, opens a menu scene holding all these objects,
 * then hands over the answer and runs a frame so that its effects can be seen. Prefs play the part
 * of the cache between runs, so tests either seed them before the menu opens or read them after
 * the answer. The client has to be installed before the menu, because opening the menu is what
 * starts the fetch.
 */
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "platform/Services.h"
#include "platform/testing/FakeRemoteConfig.h"
#include "services/FlagImageDownloader.h"
#include "services/HomeBGImageDownloader.h"
#include "services/RemoteConfigValues.h"
#include "services/UpdateAppManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Prefs;
using R = RemoteConfigValues;

class RemoteConfig : public testing_support::EngineFixture {
 protected:
  std::shared_ptr<platform::fakes::FakeRemoteConfig> client;
  engine::Ref<GameObject> panel, closeButton;

  // A restart needs this call again: the new run then has its own fake, with a fetch count from
  // zero and no answer.
  void UseFakeClient() {
    client = std::make_shared<platform::fakes::FakeRemoteConfig>();
    platform::Services::Set<platform::IRemoteConfig>(client);
  }
  // The main menu's remote-configuration objects.
  void OpenMenu(const std::string& name = "menu") {
    // The component under test goes on last, when the panel fields are filled and both downloaders
    // exist, so whatever it does on waking can find them.
    LoadScene(name, [this](engine::Scene&) {
      GameObject* root = GameObject::Create("RemoteConfig");
      auto* update = GameObject::Create("UpdateApp")->AddComponent<UpdateAppManager>();
      panel = GameObject::Create("UpdatePanel");
      closeButton = GameObject::Create("UpdatePanelCloseButton", panel->transform());
      // Hidden from the start, so a visible panel later can only be the work of the answer.
      panel->SetActive(false);
      update->UpdatePanel = panel;
      update->UpdatePanelCloseButton = closeButton;
      GameObject::Create("Flag")->AddComponent<FlagImageDownloader>();
      GameObject::Create("HomeBg")->AddComponent<HomeBGImageDownloader>();
      root->AddComponent<R>();
    });
  }
  // The values must be in place before the fetch completes. ASSERT_TRUE leaves only this helper on
  // failure, not the calling test, so the checks after a failed Answer still run.
  void Answer(nlohmann::json values) {
    client->values = std::move(values);
    ASSERT_TRUE(client->CompleteFetch());
    RunFrames(1);
  }
};

TEST_F(RemoteConfig, FirstStartWithoutAnAnswerUsesTheInCodeValues) {
  UseFakeClient();
  EXPECT_EQ(R::AskForReviewAtLevel, 0);  // until the component wakes
  OpenMenu();
  // The fetch stays unanswered through all these frames, so the 45 and the 2 below can only come
  // from the code, not from the client.
  RunFrames(20);
  EXPECT_EQ(R::CheckInternetAfterLevel, 45);
  EXPECT_EQ(R::AskForReviewAtLevel, 2);
  EXPECT_TRUE(R::InternetNeededFor4vs4);
  EXPECT_FALSE(R::ShowInitialStory);
  EXPECT_FALSE(R::ShowAdBeforeGameStarts);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(client->fetchCount, 1);
  // Without an answer no image work starts, not even loading the built-in background.
  EXPECT_TRUE(FlagImageDownloader::GetInstance()->StorageRequests.empty());
  EXPECT_EQ(HomeBGImageDownloader::GetInstancce()->DefaultImageRequests, 0);
}

TEST_F(RemoteConfig, AnAnswerIsCachedForTheNextRunButTheStoryIsNot) {
  UseFakeClient();
  OpenMenu();
  Answer({{"ShowAdBeforeGame", true},
          {"CheckInternetAfterLevel", 30},
          {"ShowInitStory", true},
          {"AskReviewAtLevel", 7},
          {"UpdateCompulsary", true},
          {"InternetNeededFor4v4", false}});
  EXPECT_TRUE(R::ShowAdBeforeGameStarts);
  EXPECT_EQ(R::CheckInternetAfterLevel, 30);
  EXPECT_TRUE(R::ShowInitialStory);
  EXPECT_EQ(R::AskForReviewAtLevel, 7);
  EXPECT_FALSE(R::InternetNeededFor4vs4);
  // The fallback of 1 differs from the expected 0, so a key that was not written would fail here.
  EXPECT_EQ(Prefs::GetInt("InternetNeededFor4v4", 1), 0);

  // Prefs outlive the restart. With no answer in the second run, the values below can only come
  // from what the first run stored.
  SimulateRestart();
  UseFakeClient();  // this run's fetch never answers
  OpenMenu();
  RunFrames(5);
  EXPECT_TRUE(R::ShowAdBeforeGameStarts);
  EXPECT_EQ(R::CheckInternetAfterLevel, 30);
  EXPECT_EQ(R::AskForReviewAtLevel, 7);
  EXPECT_TRUE(R::UpdateAppCompulsory);
  EXPECT_FALSE(R::InternetNeededFor4vs4);
  // The first run was answered with true, so false here shows that this one value is not kept.
  EXPECT_FALSE(R::ShowInitialStory);
}

TEST_F(RemoteConfig, OneFetchPerRunAndOnlyTheFirstAnswerCounts) {
  UseFakeClient();
  OpenMenu();
  // Loading a second menu in the same run must not ask the client again.
  OpenMenu("menu again");
  EXPECT_EQ(client->fetchCount, 1);
  Answer({{"CheckInternetAfterLevel", 10}});
  client->values = {{"CheckInternetAfterLevel", 99}};
  // Raises the completion event a second time by hand, now with 99 waiting in the client. Both the
  // static and the cached value must stay at 10.
  client->FetchCompleted().Raise(true);
  EXPECT_EQ(R::CheckInternetAfterLevel, 10);
  EXPECT_EQ(Prefs::GetInt("CheckInternetAfterLevel", 0), 10);
}

TEST_F(RemoteConfig, AskReviewFailedMovesThePromptAndCachesIt) {
  UseFakeClient();
  OpenMenu();
  R::AskReviewFailed(6);
  EXPECT_EQ(R::AskForReviewAtLevel, 6);
  // The key is the one the remote answer uses, so the moved level takes the place of the cached
  // remote one.
  EXPECT_EQ(Prefs::GetInt("AskReviewAtLevel", 0), 6);
}

// Three inputs, then two expectations. closeShown is compared only when the panel is shown, so in
// the other rows its value has no effect.
struct UpdateCase {
  bool askForUpdate;
  bool sameVersion;
  bool compulsory;
  bool panelShown;
  bool closeShown;
};

class UpdatePrompt : public RemoteConfig, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdatePrompt, ShowsOnlyForAnotherVersionAndLocksWhenCompulsory) {
  const UpdateCase c = GetParam();
  UseFakeClient();
  OpenMenu();
  const std::string version = engine::Application::version();
  Answer({{"AskForAppUpdate", c.askForUpdate},
          {"LatestAppVersion", c.sameVersion ? version : version + ".1"},
          {"UpdateCompulsary", c.compulsory}});
  EXPECT_EQ(panel->activeSelf(), c.panelShown);
  if (c.panelShown) {
    EXPECT_EQ(closeButton->activeSelf(), c.closeShown);
  }
}

// In the third row the update is compulsory, so the panel opens without its close button. In the
// fourth, compulsory alone opens nothing, because asking is switched off.
INSTANTIATE_TEST_SUITE_P(Table, UpdatePrompt,
                         ::testing::Values(UpdateCase{true, true, false, false, false},
                                           UpdateCase{true, false, false, true, true},
                                           UpdateCase{true, false, true, true, false},
                                           UpdateCase{false, false, true, false, false}));

// Versions are compared for being different, not for being newer, so a lower one in the answer
// prompts as well.
TEST_F(RemoteConfig, AnOlderLatestVersionAlsoPrompts) {
  UseFakeClient();
  OpenMenu();
  Answer({{"AskForAppUpdate", true}, {"LatestAppVersion", "0.0.1-older"}});
  EXPECT_TRUE(panel->activeSelf());
  UpdateAppManager::GetInstance()->GoToPlayStore();
  ASSERT_FALSE(engine::Application::openedURLs().empty());
  EXPECT_EQ(engine::Application::openedURLs().back(),
            "market://details?id=" + engine::Application::identifier());
}

struct ImageCase {
  const char* remoteFlag;
  const char* cachedFlag;
  const char* remoteBg;
  const char* cachedBg;
  // Expected: flag loaded from storage / downloaded ("" none); background the same, or
  // "default" for the built-in one.
  const char* flagStorage;
  const char* flagDownload;
  // A prefix tells the two sources apart: "get:Winter" expects Winter from storage, "down:Autumn"
  // expects Autumn to be downloaded.
  const char* bg;
};

class ImageChecks : public RemoteConfig, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(ImageChecks, LoadCachedImagesAndDownloadOnlyNewOnes) {
  const ImageCase c = GetParam();
  UseFakeClient();
  // Both names are seeded before the menu opens, as if an earlier run had left them.
  Prefs::SetString("FlagImageLink", c.cachedFlag);
  Prefs::SetString("HomeBgLink", c.cachedBg);
  OpenMenu();
  Answer({{"FlagImageLink", c.remoteFlag}, {"HomeBgLink", c.remoteBg}});
  auto* flag = FlagImageDownloader::GetInstance();
  auto* bg = HomeBGImageDownloader::GetInstancce();
  // Whole lists are compared, so an extra or repeated request fails as well as a missing one.
  EXPECT_EQ(flag->StorageRequests, std::string(c.flagStorage).empty()
                                       ? std::vector<std::string>{}
                                       : std::vector<std::string>{c.flagStorage});
  EXPECT_EQ(flag->DownloadRequests, std::string(c.flagDownload).empty()
                                        ? std::vector<std::string>{}
                                        : std::vector<std::string>{c.flagDownload});
  const std::string expectBg = c.bg;
  if (expectBg == "default") {
    EXPECT_EQ(bg->DefaultImageRequests, 1);
    EXPECT_TRUE(bg->StorageRequests.empty());
    EXPECT_TRUE(bg->DownloadRequests.empty());
    EXPECT_EQ(Prefs::GetString("HomeBgLink"), c.cachedBg);  // the cached name stays
  } else if (expectBg.rfind("get:", 0) == 0) {
    EXPECT_EQ(bg->StorageRequests, std::vector<std::string>{expectBg.substr(4)});
    EXPECT_TRUE(bg->DownloadRequests.empty());
  } else {
    // Takes every value that is neither "default" nor "get:", and cuts five characters, the length
    // of "down:". A new kind of expectation needs its own branch above.
    EXPECT_EQ(bg->DownloadRequests, std::vector<std::string>{expectBg.substr(5)});
    EXPECT_TRUE(bg->StorageRequests.empty());
  }
}

// The second row shows where the two differ: on a remote "Default" the flag still loads the cached
// Spring, while the background drops the cached Winter for the built-in image.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageChecks,
    ::testing::Values(ImageCase{"Default", "Default", "Default", "Default", "", "", "default"},
                      ImageCase{"Default", "Spring", "Default", "Winter", "Spring", "", "default"},
                      ImageCase{"Spring", "Spring", "Winter", "Winter", "Spring", "", "get:Winter"},
                      ImageCase{"Summer", "Spring", "Autumn", "Winter", "", "Summer",
                                "down:Autumn"}));

TEST_F(RemoteConfig, AnAnswerAfterTheMenuIsGoneStillFillsTheStaticsAndTheCache) {
  UseFakeClient();
  OpenMenu();
  // The update manager goes away with the menu. The answer below asks for an update to another
  // version, which must then pass without a panel to show.
  LoadScene("elsewhere", [](engine::Scene&) {});
  Answer({{"CheckInternetAfterLevel", 12},
          {"AskForAppUpdate", true},
          {"LatestAppVersion", "another"},
          {"FlagImageLink", "Spring"}});
  EXPECT_EQ(R::CheckInternetAfterLevel, 12);
  EXPECT_EQ(Prefs::GetInt("CheckInternetAfterLevel", 0), 12);
  EXPECT_EQ(UpdateAppManager::GetInstance(), nullptr);
}

TEST_F(RemoteConfig, AFailingClientLeavesTheCachedValues) {
  UseFakeClient();
  // 20 differs from the in-code 45, so the check can tell the cached value from the default.
  Prefs::SetInt("CheckInternetAfterLevel", 20);
  client->recorder.FailOn("FetchConfigs");
  OpenMenu();
  RunFrames(3);
  EXPECT_EQ(R::CheckInternetAfterLevel, 20);
}

}  // namespace
