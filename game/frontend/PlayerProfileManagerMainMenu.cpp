/*
 * Fills the profile panel from the saved player record and draws the chart of recent matches.
 * Start prepares the row anchors and buttons, starts LoadStats and builds the chart at once, since
 * the chart reads its own file and does not need the record. LoadStats waits for the record, then
 * Fill writes the fixed texts and bars and calls SetRow for the statistic rows. SaveDailyRecord is
 * static and works without a panel; it writes the file that BuildChart reads.
 */
#include "frontend/PlayerProfileManagerMainMenu.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "core/ButtonClickAudioPlayerMainMenu.h"
#include "core/CountryToLanguageMapper.h"
#include "core/ExtentionMethods.h"
#include "core/FileManagerMainMenu.h"
#include "core/PersonalInfoMainMenu.h"
#include "core/PlayerManagerMainMenu.h"
#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "frontend/Graph.h"
#include "frontend/ProfileImageHolderMainMenu.h"

engine::Ref<PlayerProfileManagerMainMenu> PlayerProfileManagerMainMenu::_instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { PlayerProfileManagerMainMenu::_instance = nullptr; });

using Queue = std::deque<DayRecord>;

void Click() {
  if (auto* audio = ButtonClickAudioPlayerMainMenu::GetInstance()) audio->PlayAudio();
}

// Panels are optional, as are the texts and bars in the helpers below; an unset reference is
// skipped.
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

void SetFill(const engine::Ref<engine::Image>& bar, float value) {
  if (bar) bar->SetFillAmount(value);
}

// A copy of a statistic text: same parent, look and size, `below` its model's row.
engine::Text* CopyText(const engine::Text& model, const engine::Text& previous, float gap) {
  engine::GameObject* object =
      engine::GameObject::Create(model.name(), model.transform()->parent());
  auto* rect = object->AddComponent<engine::RectTransform>();
  // Stays 0 when the model has no rect, so the gap alone then separates the rows.
  float height = 0.f;
  if (auto* modelRect = model.GetComponent<engine::RectTransform>()) {
    rect->SetAnchors(modelRect->anchorMin(), modelRect->anchorMax());
    rect->SetPivot(modelRect->pivot());
    rect->SetSizeDelta(modelRect->sizeDelta());
    height = modelRect->rect().height;
  }
  glm::vec2 position{0.f};
  if (auto* previousRect = previous.GetComponent<engine::RectTransform>())
    position = previousRect->anchoredPosition();
  // The offset starts from the previous row, not the model, so rows stack downwards: previous y
  // -50, gap 10 and height 30 give -90.
  rect->SetAnchoredPosition({position.x, position.y - (gap + height)});
  auto* text = object->AddComponent<engine::Text>();
  text->font = model.font;
  text->fontSize = model.fontSize;
  text->fontStyle = model.fontStyle;
  text->alignment = model.alignment;
  text->color = model.color;
  text->supportRichText = false;
  return text;
}
}  // namespace

PlayerProfileManagerMainMenu* PlayerProfileManagerMainMenu::GetInstance() {
  return engine::CachedInstance(_instance);
}

void PlayerProfileManagerMainMenu::Awake() {
  _instance = this;
}

void PlayerProfileManagerMainMenu::Start() {
  // The anchors must be set before LoadStats can fill the panel: SetRow adds no row without them.
  // The first new row goes below the total games row.
  PrevKey = TotalGameText;
  if (TotalGameText) TotalGameText->text = CountryToLanguageMapper::Localized(TotalGameText->text);
  PrevValue = TotalGameCount;
  StatsUIReference.clear();
  StartCoroutine(LoadStats());

  auto bind = [](const engine::Ref<engine::Button>& button, engine::Ref<engine::GameObject> panel,
                 bool show) {
    if (!button) return;
    // The panel reference is captured by value because the listener outlives this call and the
    // lambda's parameters.
    button->onClick.AddListener([panel, show] {
      Click();
      Show(panel, show);
    });
  };
  bind(EditUserNameButton, EditUserNamePanel, true);
  bind(EditImageButton, EditAvatarPanel, true);
  bind(BackButton, ProfilePanel, false);
  BuildChart();
}

void PlayerProfileManagerMainMenu::EditNameClicked() {
  Show(EditUserNamePanel, true);
}

engine::Coroutine PlayerProfileManagerMainMenu::LoadStats() {
  // Checks once per frame, with no time limit, until the manager exists, has finished loading and
  // holds a record.
  for (;;) {
    auto* players = PlayerManagerMainMenu::GetInstance();
    if (players && players->IsLoaded && players->PlayerSavedInfo) break;
    co_await engine::NextFrame{};
  }
  // Read again after the wait: the record may have been replaced meanwhile.
  auto record = PlayerManagerMainMenu::GetInstance()->PlayerSavedInfo;
  Fill(*record);
}

float PlayerProfileManagerMainMenu::HeadShotShare(const PersonalInfoMainMenu& p) {
  if (p.TotalKills == 0) return 0.f;
  // 30 headshots in 120 kills give 25; 5 in 4 kills would give 125 and are capped at 100.
  return std::min(static_cast<float>(p.TotalHeadShot) / static_cast<float>(p.TotalKills) * 100.f,
                  100.f);
}

std::string PlayerProfileManagerMainMenu::KillDeathString(float ratio) {
  // An infinite or undefined ratio, as a division by zero deaths can give, is shown as "0".
  if (!std::isfinite(ratio)) return "0";
  // nearbyint follows the thread's rounding mode, so half-to-even is set for this one call and the
  // caller's mode is put back.
  const int previous = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double tenths = std::nearbyint(static_cast<double>(ratio) * 10.0);
  std::fesetround(previous);
  char buffer[64];
  // Whole values lose the decimal: 3.0 gives 30 tenths and "3". 2.25 gives 22.5 tenths, rounded to
  // 22, so "2.2", while 2.75 gives "2.8".
  if (std::fmod(tenths, 10.0) == 0.0)
    std::snprintf(buffer, sizeof buffer, "%.0f", tenths / 10.0);
  else
    std::snprintf(buffer, sizeof buffer, "%.1f", tenths / 10.0);
  return buffer;
}

// Expects a loaded record. It can be called again: rows that exist are updated in place through
// SetRow.
void PlayerProfileManagerMainMenu::Fill(const PersonalInfoMainMenu& p) {
  using X = ExtentionMethods;
  if (ProfileImage) {
    if (auto* holder = ProfileImageHolderMainMenu::GetInstance())
      ProfileImage->sprite = holder->CurrentImage();
  }
  SetText(UserName, p.UserName.value_or(""));
  SetText(TotalGameCount, X::MinimizeInt(p.TotalGame));

  const float share = HeadShotShare(p);
  // Bars take a fraction from 0 to 1, so a rating of 7 out of 10 fills 0.7 and a win percentage of
  // 40 fills 0.4.
  SetFill(Rating, p.PlayerRating / 10.f);
  // This bar is always full; only its text carries the ratio.
  SetFill(KillDeathRatio, 1.f);
  SetFill(WinLossPercentage, p.WinPercentage / 100.f);
  SetFill(HeadShotPercentage, share / 100.f);

  SetText(RatingText, X::AdjustDecimalCount(p.PlayerRating, 3, 1));
  SetText(KillDeathText, KillDeathString(p.KillToDeathRatio));
  SetText(WinLossText, X::AdjustDecimalCount(p.WinPercentage, 3, 1) + "%");
  SetText(HeadShotPercentText, X::AdjustDecimalCount(share, 3, 1) + "%");
  SetText(CashText, X::MinimizeInt(p.TotalCash));
  SetText(GoldText, X::MinimizeInt(p.TotalGold));

  SetRow("TOTAL WINS", X::MinimizeInt(p.TotalWins));
  SetRow("TOTAL KILLS", X::MinimizeInt(p.TotalKills));
  SetRow("TOTAL DEATH", X::MinimizeInt(p.TotalDeaths));
  SetRow("TOTAL BULLETS FIRED", X::MinimizeInt(p.TotalBulletFires));
  SetRow("TOTAL HEADSHOTS", X::MinimizeInt(p.TotalHeadShot));
  SetRow("TOTAL GRENADES FIRED", X::MinimizeInt(p.TotalGrenades));
  SetRow("KILL PER DEATH", X::AdjustDecimalCount(p.KillToDeathRatio, 3, 1));
  SetRow("TOTAL CASH", X::AdjustDecimalCount(static_cast<float>(p.TotalCash), 4, 1));
  SetRow("TOTAL GOLD", X::AdjustDecimalCount(static_cast<float>(p.TotalGold), 4, 1));
}

// Rows are keyed by the localized label, so two terms with the same translation would share one
// row. A known label only gets a new value; a new one gets a copied pair of texts.
void PlayerProfileManagerMainMenu::SetRow(const std::string& term, const std::string& valueText) {
  const std::string label = CountryToLanguageMapper::Localized(term);
  if (auto it = StatsUIReference.find(label); it != StatsUIReference.end()) {
    SetText(it->second, valueText);
    return;
  }
  if (!TotalGameText || !TotalGameCount || !PrevKey || !PrevValue) return;
  engine::Text* key = CopyText(*TotalGameText, *PrevKey, TextOffsetY);
  key->text = label;
  engine::Text* value = CopyText(*TotalGameCount, *PrevValue, TextOffsetY);
  value->text = valueText;
  // The new pair becomes the anchor for the next row; without this, all new rows would land on the
  // same spot.
  PrevKey = key;
  PrevValue = value;
  StatsUIReference[label] = value;
}

void PlayerProfileManagerMainMenu::BuildChart() {
  if (HeadshotIndexImage) HeadshotIndexImage->color = HeadShotColor;
  if (KillsIndexImage) KillsIndexImage->color = KillsColor;

  float version = 0.f;
  const bool read = FileManagerMainMenu::GetInstance().DeserializeAndGetData(
      _dailyRecord, version, std::string(StatsDataPath));
  Graph* graph = Graph::GetInstance();
  // A line needs two points, so a single record counts as no data, just like a failed read or a
  // missing graph.
  if (!read || _dailyRecord.size() < 2 || !graph) {
    Show(NoDataAvailabe, true);
    return;
  }
  Show(NoDataAvailabe, false);
  int most = 0;
  for (const auto& r : _dailyRecord) most = std::max(most, r.Kills);
  // Both lines get the same maximum, taken from the kills, so their heights can be compared. When
  // no match has a kill, 10 replaces 0 as the top of the scale.
  const float max = most <= 0 ? 10.f : static_cast<float>(most);
  const DayRecord& first = _dailyRecord.front();
  // The first record creates each line at x = 1; the returned ids let the loop add points to the
  // right line.
  const int kills =
      graph->CreateNewGraph({1.f, static_cast<float>(first.Kills)}, KillsColor, 0.f, 0.f, max);
  const int headshots = graph->CreateNewGraph({1.f, static_cast<float>(first.Headshots)},
                                              HeadShotColor, 0.f, 0.f, max);
  for (std::size_t i = 1; i < _dailyRecord.size(); ++i) {
    // Record 1 goes to x = 2, continuing from the first point at x = 1.
    const float x = static_cast<float>(i + 1);
    graph->AddPoint(kills, {x, static_cast<float>(_dailyRecord[i].Kills)});
    graph->AddPoint(headshots, {x, static_cast<float>(_dailyRecord[i].Headshots)});
  }
}

void PlayerProfileManagerMainMenu::SaveDailyRecord(int headshots, int kills) {
  auto& files = FileManagerMainMenu::GetInstance();
  const std::string path(StatsDataPath);
  Queue queue;
  float version = 0.f;
  // An unreadable file is set aside by the save below, before the new queue takes its name.
  if (!files.DeserializeAndGetData(queue, version, path)) queue.clear();
  while (queue.size() >= kKeptRecords) queue.pop_front();
  // The loop above leaves at most 10 records, so this one makes at most 11, with the oldest at the
  // front. DayRecord takes kills first, the reverse of this method's parameters.
  queue.push_back(DayRecord{kills, headshots});
  files.SerializeAndSave(queue, path, 1.0f);
}
