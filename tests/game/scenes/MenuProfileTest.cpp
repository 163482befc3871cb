/*
 * Saves a profile record and recent matches to disk, opens the main menu and reads back what the
 * profile screen, its chart, the reminders, the downloaded images and the intro show. Files are
 * written before OpenMainMenu so that the menu finds them. A test then accepts the terms, goes to
 * the screen it needs and runs a few frames before reading widgets by object name. Time comes from
 * the fixture's own clock value, and analytics and notifications go to doubles.
 */
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/DayRecord.h"
#include "core/FileManagerMainMenu.h"
#include "core/PersonalInfoMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/Graph.h"
#include "frontend/PlayerProfileManagerMainMenu.h"
#include "platform/Services.h"
#include "platform/StbImageCodec.h"
#include "platform/testing/CloudFileStoreDouble.h"
#include "platform/testing/FakeAnalytics.h"
#include "platform/testing/NotificationsDouble.h"
#include "platform/testing/WebRequestsDouble.h"
#include "services/FireBaseInitializer.h"
#include "services/FlagImageDownloader.h"
#include "services/HomeBGImageDownloader.h"
#include "services/RemoteConfigValues.h"
#include "support/FrontEndScenes.h"

namespace {
using engine::GameObject;

// Encodes a w by h picture with every byte, alpha included, set to 200. At 8 by 4 that is 8 * 4 *
// 4 = 128 bytes. The cast comes first so that the whole product is worked out as size_t.
std::vector<std::uint8_t> Png(int w, int h) {
  platform::Image image;
  image.width = w;
  image.height = h;
  image.rgba.assign(static_cast<std::size_t>(w) * h * 4u, 200);
  return *platform::StbImageCodec().EncodePng(image);
}

// The main menu as its builder makes it, with the profile's record and recent matches saved.
class MenuProfile : public testing_support::FrontEndScenes {
 protected:
  void SetUp() override {
    FrontEndScenes::SetUp();
    // The clock reads this fixture's field, so engine time stands still at that value unless a
    // test changes it. The lambda holds a pointer to the fixture, which is why TearDown has to
    // take it out again before the fixture is destroyed.
    engine::Clock::Set([this] { return now; });
    analytics = std::make_shared<platform::fakes::FakeAnalytics>();
    platform::Services::Set<platform::IAnalytics>(analytics);
    notifications = std::make_shared<platform::NotificationsDouble>();
    platform::Services::Set<platform::INotifications>(notifications);
  }
  void TearDown() override {
    analytics->AnswerDependencyCheck();
    engine::Clock::Set(nullptr);
    FrontEndScenes::TearDown();
  }
  // Call before OpenMainMenu. The function returns void because ASSERT_TRUE needs it to.
  static void SaveRecord(const PersonalInfoMainMenu& p) {
    ASSERT_TRUE(FileManagerMainMenu::GetInstance().SerializeAndSave(
        p, std::string(PlayerConstantDataMainMenu::PERSONALINFOPATH), 1.0f));
  }
  static void SaveMatches(const std::deque<DayRecord>& matches) {
    ASSERT_TRUE(FileManagerMainMenu::GetInstance().SerializeAndSave(
        matches, std::string(PlayerProfileManagerMainMenu::StatsDataPath), 1.0f));
  }
  static std::string TextOf(const std::string& name) {
    GameObject* g = Find(name);
    auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  // The chart's dots as the points they stand for, per series colour.
  static std::vector<glm::vec2> Dots(const glm::vec4& colour) {
    std::vector<glm::vec2> points;
    Graph* graph = Graph::GetInstance();
    engine::Transform* area = graph->transform();
    for (int i = 0; i < area->childCount(); ++i) {
      GameObject* dot = area->GetChild(i)->gameObject();
      auto* image = dot->GetComponent<engine::Image>();
      if (dot->name() != "circleImage" || !image || image->color != colour) continue;
      const glm::vec2 at = dot->GetComponent<engine::RectTransform>()->anchoredPosition();
      points.push_back(at / graph->_graphwindowSize * graph->Max);
    }
    return points;
  }
  // The size check returns early on a mismatch, which keeps the indexing below in range. The
  // tolerance absorbs the rounding from scaling a value to pixels and back.
  static void ExpectPoints(const std::vector<glm::vec2>& got, const std::vector<glm::vec2>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(got[i].x, want[i].x, 1e-3f) << i;
      EXPECT_NEAR(got[i].y, want[i].y, 1e-3f) << i;
    }
  }
  // Walks the whole subtree, the root included, without looking at the active state, so hidden
  // objects are counted too.
  static int Count(GameObject& root, const std::string& name) {
    int n = root.name() == name ? 1 : 0;
    for (int i = 0; i < root.transform()->childCount(); ++i)
      n += Count(*root.transform()->GetChild(i)->gameObject(), name);
    return n;
  }

  double now = 1.0e6;
  std::shared_ptr<platform::fakes::FakeAnalytics> analytics;
  std::shared_ptr<platform::NotificationsDouble> notifications;
};

TEST_F(MenuProfile, TheProfileShowsTheRecordItsRowsAndTheChartOfRecentMatches) {
  PersonalInfoMainMenu p;
  p.UserName = "Rookie";
  // Twenty kills with five headshots give 5 / 20, the 25% expected below.
  p.TotalGame = 3;
  p.TotalKills = 20;
  p.TotalHeadShot = 5;
  SaveRecord(p);
  // Each entry holds kills, then headshots, oldest first as the chart numbers them. The kills 4,
  // 9, 7 and headshots 1, 3, 1 return as the heights of the dots.
  SaveMatches({{4, 1}, {9, 3}, {7, 1}});
  OpenMainMenu();
  ASSERT_TRUE(Press("AcceptPressed"));
  ASSERT_TRUE(Press("ProfileButton"));
  RunFrames(3);
  ASSERT_TRUE(Shown("PlayerProfile"));
  EXPECT_EQ(TextOf("UserName"), "Rookie");
  EXPECT_EQ(TextOf("TotalGameCount"), "3");
  EXPECT_EQ(TextOf("HeadShotPercentText"), "25%");
  // One row per statistic below the first, each label beside its value.
  GameObject* rows = Find("StatRows");
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(Count(*rows, "TotalGameText"), 10);
  EXPECT_FALSE(Shown("NoDataAvailabe"));

  auto* profile = PlayerProfileManagerMainMenu::GetInstance();
  ASSERT_NE(profile, nullptr);
  // Three dots a series, at match 1, 2, 3, scaled to the most kills.
  ExpectPoints(Dots(profile->KillsColor), {{1.f, 4.f}, {2.f, 9.f}, {3.f, 7.f}});
  ExpectPoints(Dots(profile->HeadShotColor), {{1.f, 1.f}, {2.f, 3.f}, {3.f, 1.f}});
  // The highest value of both series sets the vertical scale, here the 9 kills of the second
  // match; headshots are drawn on that same scale.
  EXPECT_EQ(Graph::GetInstance()->Max.y, 9.f);
  // Three points need two lines to join them, and there are two series: 2 * 2 = 4.
  EXPECT_EQ(Count(*Find("Graph"), "ConnectionLines"), 4);
  EXPECT_EQ(Count(*Find("Graph"), "indexX"), 12);
  EXPECT_EQ(Count(*Find("Graph"), "indexY"), 7);

  // The avatar picker has a button for each of the eight avatars; the name editor saves a name.
  ASSERT_TRUE(Press("EditImageButton"));
  EXPECT_EQ(Count(*Find("EditAvatarPanel"), "AvatarButton"), 8);
  ASSERT_TRUE(Press("CancelButton"));
  EXPECT_FALSE(Shown("EditAvatarPanel"));
  ASSERT_TRUE(Press("EditUserNameButton"));
  ASSERT_TRUE(Shown("EditUserNamePanel"));
  Find("UserNameInput")->GetComponent<engine::InputField>()->SetText("Sharpshooter");
  RunFrames(2);
  ASSERT_TRUE(Press("UserNameChangeButton"));
  RunFrames(2);
  EXPECT_FALSE(Shown("EditUserNamePanel"));
  EXPECT_EQ(TextOf("UserName"), "Sharpshooter");
  ASSERT_TRUE(Press("BackButton"));
  EXPECT_FALSE(Shown("PlayerProfile"));
}

TEST_F(MenuProfile, WithoutRecentMatchesTheChartShowsItsEmptyState) {
  // One saved match rather than none: a single point still counts as too little for a chart, so
  // the empty state shows and no dot is drawn.
  SaveMatches({{4, 1}});
  OpenMainMenu();
  ASSERT_TRUE(Press("AcceptPressed"));
  ASSERT_TRUE(Press("ProfileButton"));
  RunFrames(3);
  EXPECT_TRUE(Shown("NoDataAvailabe"));
  EXPECT_EQ(Count(*Find("Graph"), "circleImage"), 0);
}

TEST_F(MenuProfile, AVisitSchedulesFifteenRemindersOnce) {
  OpenMainMenu();
  const auto scheduled = notifications->ScheduledNotifications();
  ASSERT_EQ(scheduled.size(), 15u);
  // A second visit at the same clock time. A total of 30 would mean that it had added its own set
  // on top of the first.
  OpenMainMenu();
  EXPECT_EQ(notifications->ScheduledNotifications().size(), 15u);
}

TEST_F(MenuProfile, TheHomeShowsTheDownloadedBackgroundAndFlag) {
  auto cloud = std::make_shared<platform::CloudFileStoreDouble>();
  auto web = std::make_shared<platform::WebRequestsDouble>();
  platform::Services::Set<platform::ICloudFileStore>(cloud);
  platform::Services::Set<platform::IWebRequests>(web);
  // Each image takes two scripted steps: folder and name give a URL from the cloud store, and that
  // URL gives the PNG bytes from the web double. The URLs in both steps must match exactly.
  cloud->ScriptUrl("HomeBG", "Spring", "https://bucket/HomeBG/Spring");
  cloud->ScriptUrl("Waving_Flags", "Spring", "https://bucket/Waving_Flags/Spring");
  web->ScriptBody("https://bucket/HomeBG/Spring", Png(8, 4));
  web->ScriptBody("https://bucket/Waving_Flags/Spring", Png(6, 3));
  OpenMainMenu();
  ASSERT_TRUE(Press("AcceptPressed"));
  // Both start hidden, so seeing them later proves that the downloads brought them in.
  EXPECT_FALSE(Shown("HomeCustomBgImage"));
  EXPECT_FALSE(Shown("DandaImage"));
  GameObject* downloaders = Find("ImageDownloaders");
  ASSERT_NE(downloaders, nullptr);
  // Set by hand in place of a Firebase start-up, before either download is asked for.
  FireBaseInitializer::IsInitialized = true;
  downloaders->GetComponent<HomeBGImageDownloader>()->DownloadImage("Spring");
  downloaders->GetComponent<FlagImageDownloader>()->DownloadImage("Spring");
  RunFrames(5);
  ASSERT_TRUE(Shown("HomeCustomBgImage"));
  EXPECT_EQ(Find("HomeCustomBgImage")->GetComponent<engine::Image>()->sprite, "HomeBGSpring");
  // The flag gets up to three seconds, where the background has to be there after five frames.
  EXPECT_TRUE(RunUntil([] { return Shown("DandaImage"); }, 3.f));
}

TEST_F(MenuProfile, TheIntroStartsTheFirstCampaignLevel) {
  OpenMainMenu();
  // As the remote setting asks, once fetched.
  RemoteConfigValues::ShowInitialStory = true;
  ASSERT_TRUE(Press("AcceptPressed"));
  ASSERT_TRUE(Shown("IntroPanel"));
  // With the setting on, accepting the terms leads to the intro and keeps the home canvas hidden
  // until start is pressed.
  EXPECT_FALSE(Shown("UICanvas"));
  ASSERT_TRUE(Press("StartPressed"));
  EXPECT_TRUE(Shown("UICanvas"));
  // The canvas is back right after the press, but the scene change needs some frames to take
  // effect.
  RunFrames(3);
  EXPECT_EQ(ActiveScene(), "GameStarter");
}

}  // namespace
