#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "core/DayRecord.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct PersonalInfoMainMenu;

// The profile panel: the saved record's statistics, one row per statistic, and a chart of the
// kills and headshots of the last matches, kept in "Data/StatsData".
class PlayerProfileManagerMainMenu : public engine::Component {
 public:
  static constexpr std::string_view StatsDataPath = PlayerConstantDataMainMenu::STATSDATA;
  static constexpr std::size_t kKeptRecords = 11;

  static engine::Ref<PlayerProfileManagerMainMenu> _instance;
  static PlayerProfileManagerMainMenu* GetInstance();

  glm::vec4 HeadShotColor{1.f}, KillsColor{1.f};
  engine::Ref<engine::Image> HeadshotIndexImage, KillsIndexImage;
  engine::Ref<engine::Text> TotalGameText, TotalGameCount;
  float TextOffsetY = 0.f;
  engine::Ref<engine::Text> UserName;
  engine::Ref<engine::Image> Rating, KillDeathRatio, WinLossPercentage, HeadShotPercentage;
  engine::Ref<engine::Text> RatingText, WinLossText, KillDeathText, HeadShotPercentText;
  engine::Ref<engine::Image> ProfileImage;
  engine::Ref<engine::Text> CashText, GoldText;
  engine::Ref<engine::Button> EditUserNameButton, EditImageButton, BackButton;
  engine::Ref<engine::GameObject> EditUserNamePanel, EditAvatarPanel, ProfilePanel;
  engine::Ref<engine::GameObject> NoDataAvailabe;

  std::map<std::string, engine::Ref<engine::Text>> StatsUIReference;
  engine::Ref<engine::Text> PrevKey, PrevValue;
  std::deque<DayRecord> _dailyRecord;

  void Awake() override;
  void Start() override;

  // Appends one finished match, keeping the last 11.
  static void SaveDailyRecord(int headshots, int kills);
  engine::Coroutine LoadStats();
  void EditNameClicked();

  // The kill-per-death ratio as shown: one decimal, a half to the even neighbour, shortest form.
  static std::string KillDeathString(float ratio);
  // The headshot share in percent, 0 without kills, at most 100.
  static float HeadShotShare(const PersonalInfoMainMenu& p);

 private:
  void Fill(const PersonalInfoMainMenu& p);
  void SetRow(const std::string& term, const std::string& valueText);
  void BuildChart();
};
