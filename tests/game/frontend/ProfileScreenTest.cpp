/*
 * Tests the player's profile: the stored recent matches, the chart and statistics drawn from them
 * and from the saved profile, the avatar picker and the name editor. Match records pass through
 * the real save files, so a test that needs particular records writes them first and then calls
 * OpenProfile, which builds the menu by hand and runs two frames. Later checks read the live
 * components, the preferences or the files again. Static helpers such as the ratio text and the
 * default names are called without a scene.
 */
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/FileManagerMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "core/PlayerEditorData.h"
#include "core/PlayerManagerMainMenu.h"
#include "engine/Engine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "frontend/DefaultValuesMainMenu.h"
#include "frontend/EditUserName.h"
#include "frontend/Graph.h"
#include "frontend/PlayerProfileManagerMainMenu.h"
#include "frontend/ProfileImageHolderMainMenu.h"
#include "frontend/ProfileImagePanelMainMenu.h"
#include "frontend/ProfileScreenEditorData.h"
#include "support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;
using Profile = PlayerProfileManagerMainMenu;

namespace {

class ProfileScreen : public testing_support::EngineFixture {
 protected:
  // The assertion inside a void helper ends just the helper when it fails. The calling test
  // carries on, with the failure recorded.
  static void WriteRecords(const std::vector<DayRecord>& records) {
    std::deque<DayRecord> queue(records.begin(), records.end());
    ASSERT_TRUE(FileManagerMainMenu::GetInstance().SerializeAndSave(
        queue, std::string(Profile::StatsDataPath), 1.0f));
  }
  static std::deque<DayRecord> ReadRecords() {
    std::deque<DayRecord> queue;
    float version = 0.f;
    FileManagerMainMenu::GetInstance().DeserializeAndGetData(queue, version,
                                                             std::string(Profile::StatsDataPath));
    return queue;
  }

  // The menu with the player data, the profile panel and its chart, the avatar holder and
  // picker, and the name editor.
  void OpenProfile(const PersonalInfoMainMenu* record = nullptr) {
    // A null record leaves the stored profile as it is. A given one is written before the scene is
    // built, so that it is on disk when the components start.
    if (record) {
      ASSERT_TRUE(FileManagerMainMenu::GetInstance().SerializeAndSave(
          *record, std::string(PlayerConstantDataMainMenu::PERSONALINFOPATH), 1.0f));
    }
    LoadScene("menu", [](Scene&) {
      GameObject* data = GameObject::Create("PersistentData");
      auto* player = data->AddComponent<FetchingAndUpdatingPlayerManagerMainMenu>();
      PlayerEditorData::Load().Apply(*player);
      GameObject::Create("PlayerManager")->AddComponent<PlayerManagerMainMenu>();
      auto* holder = GameObject::Create("Avatars")->AddComponent<ProfileImageHolderMainMenu>();
      // Eight pictures, matching the eight avatar buttons that the statistics test expects the
      // picker to make from its single slot.
      for (int i = 0; i < 8; ++i) holder->Images.push_back("avatar" + std::to_string(i));

      GameObject* panel = GameObject::Create("ProfilePanel");
      panel->AddComponent<RectTransform>();
      GameObject* chart = GameObject::Create("Graph", panel->transform());
      chart->AddComponent<RectTransform>()->SetSizeDelta({800.f, 400.f});
      auto* graph = chart->AddComponent<Graph>();
      // The height of 10 is a starting scale. The chart test expects it to give way to the highest
      // stored value, 8 in its first case, and to stay at 10 when each record is zero.
      graph->Max = {12.f, 10.f};
      auto* profile = panel->AddComponent<PlayerProfileManagerMainMenu>();
      // Each text is 30 high. Together with the TextOffsetY of 10 set below, that makes a row
      // pitch of 40, on which the expected row positions rest.
      auto text = [panel](const char* name, float y) {
        GameObject* g = GameObject::Create(name, panel->transform());
        g->AddComponent<RectTransform>()->SetAnchoredPosition({0.f, y});
        g->GetComponent<RectTransform>()->SetSizeDelta({200.f, 30.f});
        return g->AddComponent<Text>();
      };
      // This label and the count beside it, both at height 100, form the first row. Further rows
      // are expected below it under the same two object names, which is what RowTexts counts.
      profile->TotalGameText = text("TotalGameText", 100.f);
      profile->TotalGameText->text = "TOTAL GAMES";
      profile->TotalGameCount = text("TotalGameCount", 100.f);
      profile->TextOffsetY = 10.f;
      profile->UserName = text("UserName", 0.f);
      profile->KillDeathText = text("KillDeath", 0.f);
      profile->HeadShotPercentText = text("HeadShotPercent", 0.f);
      profile->ProfileImage = GameObject::Create("ProfileImage")->AddComponent<engine::Image>();
      profile->NoDataAvailabe = GameObject::Create("NoData", panel->transform());

      GameObject* editor = GameObject::Create("EditUserNamePanel");
      auto* edit = editor->AddComponent<EditUserName>();
      edit->UserNameInput =
          GameObject::Create("Input", editor->transform())->AddComponent<InputField>();
      GameObject* change = GameObject::Create("Change", editor->transform());
      change->AddComponent<engine::Image>();
      edit->UserNameChangeButton = change->AddComponent<Button>();
      // The label has to stay the button's first child, because the name editor test fetches it
      // with GetChild(0).
      GameObject::Create("Label", change->transform())->AddComponent<Text>();
      profile->EditUserNamePanel = editor;

      GameObject* picker = GameObject::Create("Picker");
      picker->AddComponent<RectTransform>();
      GameObject* slot = GameObject::Create("Slot", picker->transform());
      slot->AddComponent<RectTransform>();
      auto* highlight = slot->AddComponent<engine::Image>();
      GameObject* button = GameObject::Create("AvatarButton", slot->transform());
      button->AddComponent<engine::Image>();
      button->AddComponent<Button>();
      picker->AddComponent<ProfileImagePanelMainMenu>()->SelectedBackground = highlight;
    });
    RunFrames(2);
  }
  Profile* profile() { return Profile::GetInstance(); }
  // Rows made below the first one: label and value texts, by creation.
  int RowTexts() {
    // Counts the panel's children by exact name and takes off the two texts of the first row. Nine
    // added rows therefore give 20 - 2 = 18.
    int n = 0;
    Transform* panel = profile()->transform();
    for (int i = 0; i < panel->childCount(); ++i) {
      const std::string& name = panel->GetChild(i)->gameObject()->name();
      if (name == "TotalGameText" || name == "TotalGameCount") ++n;
    }
    return n - 2;
  }
};

TEST_F(ProfileScreen, RecentMatchesKeepTheLastEleven) {
  for (int i = 1; i <= 12; ++i) {
    // The arguments run opposite to the record's fields: the first becomes the second field and
    // the second becomes the kills. The call with i = 2 is thus stored as {12, 2}.
    Profile::SaveDailyRecord(i, 10 + i);
    // Sizes 10 and 11 on these saves pin the limit: the eleventh record must still be added
    // without a loss, and the twelfth pushes out the oldest, leaving i = 2 in front.
    if (i == 10) {
      EXPECT_EQ(ReadRecords().size(), 10u);
    }
    if (i == 11) {
      EXPECT_EQ(ReadRecords().size(), 11u);
    }
  }
  auto records = ReadRecords();
  ASSERT_EQ(records.size(), 11u);
  EXPECT_EQ(records.front(), (DayRecord{12, 2}));
  EXPECT_EQ(records.back(), (DayRecord{22, 12}));

  // A file already over the limit must be cut to size by one save. Fifteen records plus the new
  // one make 16, the five oldest go, and the record with 5 kills comes first. Removing a single
  // record per save would leave 15.
  std::vector<DayRecord> fifteen;
  for (int i = 0; i < 15; ++i) fifteen.push_back({i, 0});
  WriteRecords(fifteen);
  Profile::SaveDailyRecord(7, 99);
  records = ReadRecords();
  ASSERT_EQ(records.size(), 11u);
  EXPECT_EQ(records.front().Kills, 5);
  EXPECT_EQ(records.back(), (DayRecord{99, 7}));
}

TEST_F(ProfileScreen, UnreadableRecentMatchesFileIsSetAside) {
  const std::string path = FileManagerMainMenu::GetInstance().AttachPersistentDataPath(
      std::string(Profile::StatsDataPath));
  // Raw text is written straight to the resolved path, bypassing the serializer, so that the next
  // save meets a file it can't parse. That save must keep the old bytes under a new name and begin
  // a list holding just the new record.
  ASSERT_TRUE(AtomicFile::WriteText(path, "not a save file"));
  Profile::SaveDailyRecord(1, 3);
  EXPECT_EQ(AtomicFile::ReadText(path + ".damaged"), "not a save file");
  EXPECT_EQ(ReadRecords(), (std::deque<DayRecord>{{3, 1}}));

  // A second unreadable file must not overwrite the first one set aside, so it gets a numbered
  // name and both texts remain readable.
  ASSERT_TRUE(AtomicFile::WriteText(path, "again"));
  Profile::SaveDailyRecord(1, 3);
  EXPECT_EQ(AtomicFile::ReadText(path + ".damaged"), "not a save file");
  EXPECT_EQ(AtomicFile::ReadText(path + ".damaged.1"), "again");
}

TEST_F(ProfileScreen, ChartOfKillsAndHeadshots) {
  // Three matches in two series, kills and headshots, make 3 * 2 = 6 dots. The highest value among
  // them, 8, becomes the top of the chart.
  WriteRecords({{4, 1}, {8, 2}, {2, 0}});
  OpenProfile();
  Graph* graph = Graph::GetInstance();
  ASSERT_EQ(graph->GraphItem.size(), 2u);
  EXPECT_EQ(graph->Max.y, 8.f);
  EXPECT_FALSE(profile()->NoDataAvailabe->activeSelf());
  int dots = 0;
  for (int i = 0; i < graph->transform()->childCount(); ++i)
    dots += graph->transform()->GetChild(i)->gameObject()->name() == "circleImage";
  EXPECT_EQ(dots, 6);

  // With nothing but zeros the highest value is 0, which is no usable scale, so the configured 10
  // has to remain.
  WriteRecords({{0, 0}, {0, 0}});
  OpenProfile();
  EXPECT_EQ(Graph::GetInstance()->Max.y, 10.f);

  // One record is a single point and gives no line to draw, so the notice appears and no series is
  // made.
  WriteRecords({{5, 1}});
  OpenProfile();
  EXPECT_TRUE(profile()->NoDataAvailabe->activeSelf());
  EXPECT_TRUE(Graph::GetInstance()->GraphItem.empty());
}

TEST_F(ProfileScreen, StatisticTextsAndRows) {
  EXPECT_EQ(Profile::KillDeathString(2.f), "2");
  // Both 1.25 and 1.75 are exact in binary and lie halfway between two tenths. They go to the even
  // digit, 1.2 and 1.8, whereas rounding halves up would turn the first into 1.3.
  EXPECT_EQ(Profile::KillDeathString(1.25f), "1.2");
  EXPECT_EQ(Profile::KillDeathString(1.75f), "1.8");
  EXPECT_EQ(Profile::KillDeathString(0.f), "0");
  PersonalInfoMainMenu p;
  // The three cases are no kills, which must give 0 and not a division by zero; 30 of 20, which
  // would be 150 and is capped at 100; and the plain 5 of 20, which is 25.
  for (auto [headshots, kills, share] :
       {std::tuple{7u, 0u, 0.f}, std::tuple{30u, 20u, 100.f}, std::tuple{5u, 20u, 25.f}}) {
    p.TotalHeadShot = headshots;
    p.TotalKills = kills;
    EXPECT_EQ(Profile::HeadShotShare(p), share);
  }

  OpenProfile();
  PersonalInfoMainMenu& info =
      *FetchingAndUpdatingPlayerManagerMainMenu::GetInstance()->PlayerSavedInfo;
  // Markup in a name has to reach the text field unchanged, neither stripped nor escaped.
  info.UserName = "<b>x</b>";
  info.KillToDeathRatio = 1.25f;
  info.TotalKills = 20;
  info.TotalHeadShot = 5;
  // No frame runs between starting the coroutine and the checks, so the texts must be filled
  // before its first wait.
  profile()->StartCoroutine(profile()->LoadStats());
  EXPECT_EQ(profile()->UserName->text, "<b>x</b>");
  EXPECT_EQ(profile()->KillDeathText->text, "1.2");
  EXPECT_EQ(profile()->HeadShotPercentText->text, "25%");
  EXPECT_EQ(RowTexts(), 18);
  EXPECT_EQ(profile()->StatsUIReference.size(), 9u);
  auto* kills = profile()->StatsUIReference["TOTAL KILLS"].get();
  ASSERT_NE(kills, nullptr);
  EXPECT_EQ(kills->text, "20");
  // Second row: one row height (30) and the gap (10) below the first.
  EXPECT_EQ(kills->GetComponent<RectTransform>()->anchoredPosition().y, 100.f - 2 * 40.f);

  // Two avatar changes refresh the values in the same rows.
  auto* picker = FindObjectOfType<ProfileImagePanelMainMenu>();
  ASSERT_EQ(picker->AvatarButtons.size(), 8u);
  // Changed in memory after the rows were filled, so the 40 can appear only through a refresh. The
  // pointer taken earlier shows that the same text object is updated, and the unchanged count of
  // 18 shows that no second set of rows was made.
  FetchingAndUpdatingPlayerManagerMainMenu::GetInstance()->PlayerSavedInfo->TotalKills = 40;
  picker->ButtonClicked(picker->AvatarButtons[3].get());
  RunFrames(1);
  picker->ButtonClicked(picker->AvatarButtons[5].get());
  RunFrames(1);
  EXPECT_EQ(RowTexts(), 18);
  EXPECT_EQ(kills->text, "40");
  EXPECT_EQ(profile()->ProfileImage->sprite, "avatar5");
  // The choice must outlive the session, so the index is also checked in the preferences. The
  // highlight has to leave button 3 when it moves to button 5.
  EXPECT_EQ(Prefs::GetInt(ProfileImageHolderMainMenu::ProfileImageIndexPrefs), 5);
  EXPECT_TRUE(picker->SelectedBackgrounds[5]->enabled());
  EXPECT_FALSE(picker->SelectedBackgrounds[3]->enabled());
}

TEST_F(ProfileScreen, StoredAvatarOutsideThePicturesGivesTheFirst) {
  // Valid indices run from 0 to 7. The bad one is stored before the scene opens, since the picture
  // is picked during startup.
  Prefs::SetInt(ProfileImageHolderMainMenu::ProfileImageIndexPrefs, 99);
  OpenProfile();
  EXPECT_EQ(profile()->ProfileImage->sprite, "avatar0");
  EXPECT_TRUE(FindObjectOfType<ProfileImagePanelMainMenu>()->SelectedBackgrounds[0]->enabled());
}

TEST_F(ProfileScreen, NameEditorCountsUtf16Units) {
  OpenProfile();
  auto* editor = FindObjectOfType<EditUserName>();
  auto* button = editor->UserNameChangeButton.get();
  auto* label = button->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
  // Reads the name back from disk, so a change made just in memory would not count. A profile
  // without a name gives the empty string.
  auto saved = [] {
    PersonalInfoMainMenu info;
    float version = 0.f;
    FileManagerMainMenu::GetInstance().DeserializeAndGetData(
        info, version, std::string(PlayerConstantDataMainMenu::PERSONALINFOPATH));
    return info.UserName.value_or("");
  };
  const std::string devanagari =
      "\xE0\xA4\x95\xE0\xA4\x96\xE0\xA4\x97\xE0\xA4\x98\xE0\xA4\x99"
      "\xE0\xA4\x9A\xE0\xA4\x9B";  // 7 letters, 21 bytes
  // Four bytes in UTF-8 but two units in UTF-16, as the character lies outside the basic plane.
  // One is therefore too short although it has four bytes, and two together make four units and
  // are saved.
  const std::string emoji = "\xF0\x9F\x98\x80";
  struct Case {
    std::string name;
    // The two flags differ for three units: "abc" enables the button, yet nothing is saved. Four
    // to twenty units pass both checks and 21 fails both. The seven Devanagari letters pass
    // although their 21 bytes would exceed a limit counted in bytes.
    bool usable, saved;
  } cases[] = {{std::string(20, 'a'), true, true},
               {std::string(21, 'a'), false, false},
               {"abc", true, false},
               {"<b>x</b>", true, true},
               {devanagari, true, true},
               {emoji, false, false},
               {emoji + emoji, true, true},
               {"", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A successful save closes the panel, so each case has to open it again before its frames can
    // update the button.
    editor->gameObject()->SetActive(true);
    const std::string before = saved();
    editor->UserNameInput->SetText(c.name);
    // Reset to opaque, so that a faded label must come from this case and not from the one before.
    label->color.a = 1.f;
    RunFrames(3);
    EXPECT_EQ(button->interactable, c.usable);
    EXPECT_EQ(label->color.a, c.usable ? 1.f : 0.125f);
    // Called directly, even when the button is disabled, because the method has to refuse a bad
    // name on its own.
    editor->ChangeUserName();
    EXPECT_EQ(saved(), c.saved ? c.name : before);
    EXPECT_EQ(editor->gameObject()->activeSelf(), !c.saved);
  }
}

TEST_F(ProfileScreen, DefaultNames) {
  EXPECT_EQ(DefaultValuesMainMenu::BoyFirstNames.size(), 22u);
  EXPECT_EQ(DefaultValuesMainMenu::GirlFristNames.size(), 15u);
  EXPECT_EQ(DefaultValuesMainMenu::LastNames.size(), 5u);
  // Queued draws replace chance: 0 picks the first entry of the first names and 4 the last of the
  // five surnames. The order matters, as the first name is drawn before the surname.
  Random::Queue({0.0, 4.0});
  const std::string name = DefaultValuesMainMenu::GetFullName(false);
  EXPECT_EQ(name, DefaultValuesMainMenu::GirlFristNames.front() + " " +
                      DefaultValuesMainMenu::LastNames.back());
}

}  // namespace

namespace {

// Needs no scene: it loads the real data file and checks it against the values that OpenProfile
// sets by hand, eight avatars and a chart reaching 12 by 10.
class ProfileScreenData : public testing_support::EngineFixture {};

TEST_F(ProfileScreenData, ShippedValues) {
  const ProfileScreenEditorData d = ProfileScreenEditorData::Load();
  EXPECT_EQ(d.avatars.size(), 8u);
  EXPECT_EQ(d.chartMin, glm::vec2(0.f, 0.f));
  EXPECT_EQ(d.chartMax, glm::vec2(12.f, 10.f));
  EXPECT_EQ(d.totalAnimationTime, 2.f);
  // Correct values alone could also come from built-in defaults, so the log must hold no message
  // naming the data file either.
  EXPECT_FALSE(Log::Contains("profile_screen.json"));
}

}  // namespace
