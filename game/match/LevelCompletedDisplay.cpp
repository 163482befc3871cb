/*
 * Fills the campaign result panel and strikes its stars. OnEnable hides the statistics rows;
 * LevelCompletedSuccessfully or LevelFailed then goes through ShowResult, which sets the title and
 * picture, has FillStatistics write the figures and show the rows that suit the mission type, and
 * sends the finish event. The stars and sounds are separate entry points reached by name through
 * the method table. The figures come from the clock, the level manager, the level record and the
 * user's controller, and a missing source gives zero or leaves its text alone.
 */
#include "match/LevelCompletedDisplay.h"

#include <cstddef>

#include "combat/MonsterController.h"
#include "engine/Engine.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/LevelDesigner.h"
#include "match/LevelManagerGamePlay.h"
#include "match/Timer.h"
#include "match/UIManagerGameplay.h"
#include "missions/RescueHostessLevel.h"
#include "platform/Services.h"
#include "platform/localization/ILocalization.h"
#include "services/FireBaseEventsManagerTorvik.h"

engine::Ref<LevelCompletedDisplay> LevelCompletedDisplay::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { LevelCompletedDisplay::Instance = nullptr; });

// The English caption is itself the lookup term, so rewording one at a call site also changes the
// translation it asks for.
std::string Localized(const char* term) {
  return platform::Services::Get<platform::ILocalization>().GetTranslation(term);
}

// Switches the parent object, so the row's label and background go with the figure.
void ShowRow(const engine::Ref<engine::Text>& text, bool shown) {
  if (!text) return;
  if (engine::Transform* row = text->transform()->parent()) row->gameObject()->SetActive(shown);
}

void Put(const engine::Ref<engine::Text>& text, std::string value) {
  if (text) text->text = std::move(value);
}

// Pads the seconds of a clock reading: 5 becomes "05", 12 stays "12".
std::string TwoDigits(int seconds) {
  return (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

const MonsterController* User() {
  auto* hud = UIManagerGameplay::GetInstance();
  return hud ? hud->Player.get() : nullptr;
}

// The record's own number wins over the requested one. A made-up record carries 0, so the title
// then shows 0 while the finish event still sends the requested number.
int LevelNumber() {
  const auto& record = LevelDesigner::CurrentLevelDetails;
  return record ? record->ThisLevelNumber : LevelDesigner::CurrentLevelNumberValue;
}
}  // namespace

LevelCompletedDisplay* LevelCompletedDisplay::GetInstance() {
  if (Instance) return Instance.get();
  return engine::FindObjectOfType<LevelCompletedDisplay>();
}

const engine::MethodTable* LevelCompletedDisplay::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("StarsStrikeInTime", &LevelCompletedDisplay::StarsStrikeInTime)
          .Add("PlayStrikeSound", &LevelCompletedDisplay::PlayStrikeSound)
          .Add("PlayPrintSound", &LevelCompletedDisplay::PlayPrintSound);
  return &table;
}

// The panel must be enabled before a result is shown; enabling it afterwards would hide the rows
// again.
void LevelCompletedDisplay::OnEnable() {
  for (const auto* text : {&TotalAvailableTime, &TotalTakenTime, &TotalKills, &TotalEnemies,
                           &TotalHeadShots, &TotalDeaths, &HostagesKilled})
    ShowRow(*text, false);
}

void LevelCompletedDisplay::LevelCompletedSuccessfully() {
  ShowResult(true);
}

void LevelCompletedDisplay::LevelFailed() {
  ShowResult(false);
}

void LevelCompletedDisplay::ShowResult(bool won) {
  const int level = LevelNumber();
  Put(CurrentLevel, Localized("LEVEL") + ": " + std::to_string(level));
  const bool tutorial = level == 1;
  if (won) {
    Put(SuccessOrFailed,
        Localized(tutorial ? "SNIPER TUTORIAL COMPLETED" : "MISSION ACCOMPLISHED"));
  } else {
    Put(SuccessOrFailed, Localized(tutorial ? "SNIPER TUTORIAL FAILED" : "MISSION FAILED"));
    if (SuccessOrFailed) SuccessOrFailed->color = glm::vec4(1.f, 0.f, 0.f, 1.f);
  }
  if (SuccessBG) SuccessBG->sprite = won ? VictoryImage : FailedImage;
  FillStatistics();
  const MonsterController* user = User();
  // This event takes the kills from the user's controller, while the panel's row takes them from
  // the level manager, so the two are separate counters.
  FireBaseEventsManagerTorvik::LevelGameFinished(LevelDesigner::CurrentLevelNumberValue,
                                                 user ? user->TotalKills : 0);
}

void LevelCompletedDisplay::FillStatistics() {
  const auto* clock = Timer::GetInstance();
  const auto* level = LevelManagerGamePlay::GetInstance();
  const auto& record = LevelDesigner::CurrentLevelDetails;
  const std::string& type = LevelDesigner::CurrentLevelType;
  const MonsterController* user = User();

  if (clock) {
    Put(TotalAvailableTime, ": " + std::to_string(clock->ThisLevelTotalMinuteTime) + ":" +
                                TwoDigits(clock->ThisLevelTotalTimeSeconds));
    int minutes = 0, seconds = 0;
    clock->TotalTimeTaken(minutes, seconds);
    Put(TotalTakenTime, ": " + std::to_string(minutes) + ":" + TwoDigits(seconds));
  }
  Put(TotalKills, ": " + std::to_string(level ? level->TotalKillsThisLevel : 0));
  int enemies = 0;
  // Explosion missions count tents as their targets, so the total comes from another field of the
  // record.
  if (record) enemies = type == "explosionMode" ? record->NumberOfTents : record->NumberOfEnemies;
  Put(TotalEnemies, ": " + std::to_string(enemies));
  Put(TotalHeadShots, ": " + std::to_string(user ? user->TotalHeadShots : 0));
  int deadHostages = 0;
  if (type == "rescuehostessmode") {
    if (const auto* rescue = RescueHostessLevel::GetInstance())
      deadHostages = rescue->TotalDeadHostages;
    Put(HostagesKilled, std::to_string(deadHostages));
  }

  // The type is matched by exact string against what LevelDesigner stored. A type that fits no
  // branch leaves each row hidden, though its texts have been written.
  if (type == "SniperMode" || type == "explosionMode") {
    for (const auto* text :
         {&TotalAvailableTime, &TotalTakenTime, &TotalKills, &TotalEnemies, &TotalHeadShots})
      ShowRow(*text, true);
  } else if (type == "safeguardMode") {
    for (const auto* text : {&TotalEnemies, &TotalKills, &TotalHeadShots}) ShowRow(*text, true);
  } else if (type == "rescuehostessmode") {
    for (const auto* text : {&TotalAvailableTime, &TotalTakenTime, &TotalKills, &TotalHeadShots})
      ShowRow(*text, true);
    // Shown only when a hostage has died; with no rescue level object the count stays 0 and the
    // row stays hidden.
    ShowRow(HostagesKilled, deadHostages > 0);
  }
}

void LevelCompletedDisplay::StarsStrikeInTime() {
  StartCoroutine(StrikeStars());
}

engine::Coroutine LevelCompletedDisplay::StrikeStars() {
  const auto* clock = Timer::GetInstance();
  const int stars = clock ? clock->RatingForLevelCalculator() : 0;
  // Stored before the first star appears, so the rating doesn't depend on the animation running to
  // its end. Without a clock it is 0.
  if (auto* level = LevelManagerGamePlay::GetInstance()) level->StarsThisLevel = stars;
  // Three stars light up at 0, 0.6 and 1.2 s. A rating above the number of images only adds waits,
  // as the index is checked first.
  for (int i = 0; i < stars; ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (index < StarsToStrike.size() && StarsToStrike[index])
      StarsToStrike[index]->gameObject()->SetActive(true);
    co_await engine::WaitForSeconds{kStarInterval};
  }
}

void LevelCompletedDisplay::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
  auto* source = GetComponent<engine::AudioSource>();
  if (source && clip) source->PlayOneShot(clip);
}

void LevelCompletedDisplay::PlayStrikeSound() {
  PlayOnce(StrikeSound);
}
void LevelCompletedDisplay::PlayPrintSound() {
  PlayOnce(PrintSound);
}
