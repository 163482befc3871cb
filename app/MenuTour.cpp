/*
 * Walks the menus around a match from two scripts of named steps, both built in the constructor:
 * the language change goes into before_, the panel visits into after_. BeforeMatch and AfterMatch
 * each advance their own script through RunScript, which tries the current step at intervals until
 * it returns true. Both share the look timer, the first-seen times and failure_, so one script
 * should finish before the other starts. InMatch stands apart and reports the touch controls once.
 * Check vets the options beforehand, because the constructor reports no bad ones.
 */
#include "MenuTour.h"

#include <algorithm>
#include <cctype>

#include "MenuTourScreen.h"
#include "PlayReport.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/presentation/Screen.h"
#include "engine/ui/UiDriver.h"
#include "platform/Services.h"
#include "platform/localization/ILocalization.h"

namespace {
// How often the screen is looked at, how long a player reads before pressing on, and how long
// a player waits for a step before giving up (real seconds: a rewarded video runs 30).
constexpr float kLookInterval = 0.25f;
constexpr float kReadTime = 1.f;
constexpr float kPatience = 45.f;

std::string Lower(std::string s) {
  // The unsigned char parameter matters: tolower is undefined for negative values, which the bytes
  // of a non-ASCII language name can be where char is signed.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

const std::vector<std::string>& MenuTour::Panels() {
  static const std::vector<std::string> panels = {"arsenal", "offers", "skins",
                                                  "profile", "layout", "settings"};
  return panels;
}

// Matches the option by name or code, ignoring case, and returns the list's own spelling, which
// AddLanguage needs for the button's name and for its exact comparison with the current language.
// Empty when nothing matches.
std::string MenuTour::LanguageName(const std::string& option) {
  const std::string wanted = Lower(option);
  for (const platform::LanguageInfo& l :
       platform::Services::Get<platform::ILocalization>().GetLanguages())
    if (Lower(l.name) == wanted || Lower(l.code) == wanted) return l.name;
  return {};
}

// Returns the message for the first bad option, or an empty string when all are good.
std::string MenuTour::Check(const std::vector<std::string>& visits, const std::string& language,
                            bool campaignWin) {
  const auto& panels = Panels();
  for (auto v = visits.begin(); v != visits.end(); ++v) {
    // Searches just the names before v; find returns v itself when there is no earlier one. With
    // offers, profile, offers, the third stops at the first and is refused.
    if (std::find(visits.begin(), v, *v) != v) return "--visit names each panel once";
  }
  for (const std::string& v : visits) {
    if (std::find(panels.begin(), panels.end(), v) == panels.end())
      return "--visit takes arsenal, offers, skins, profile, layout and settings, not \"" + v +
             "\"";
    if (v == "skins" && !campaignWin)
      return "the skin offer follows a won campaign level; use --visit skins with --mode "
             "campaign and without --lose";
  }
  if (!language.empty() && LanguageName(language).empty()) {
    std::string names;
    for (const platform::LanguageInfo& l :
         platform::Services::Get<platform::ILocalization>().GetLanguages())
      names += (names.empty() ? "" : ", ") + Lower(l.name);
    return "--language takes " + names + ", not \"" + language + "\"";
  }
  return {};
}

// Skins go first wherever they were named, and the way home is added once, before the first other
// visit: offers, skins, arsenal runs as skins, home, offers, arsenal. The steps capture this, so
// the tour must stay at one address while they run.
MenuTour::MenuTour(std::vector<std::string> visits, std::string language, PlayReport& report,
                   std::FILE* out)
    : visits_(std::move(visits)), language_(LanguageName(language)), report_(report), out_(out) {
  if (!language_.empty()) AddLanguage(before_);
  // The skin offer is the screen the won level leads to; the rest is reached from the home.
  if (std::find(visits_.begin(), visits_.end(), "skins") != visits_.end()) AddSkins();
  bool home = false;
  for (const std::string& v : visits_) {
    if (v == "skins") continue;
    if (!home) AddHome();
    home = true;
    AddVisit(v);
  }
}

MenuTour::~MenuTour() = default;

void MenuTour::AddVisit(const std::string& visit) {
  if (visit == "arsenal") {
    AddArsenal();
    AddCatalogue();
  } else if (visit == "offers") {
    AddOffers();
  } else if (visit == "profile") {
    AddProfile();
  } else if (visit == "layout") {
    AddLayout();
  } else if (visit == "settings") {
    AddSettings();
  }
}

bool MenuTour::BeforeMatch() {
  if (!failure_.empty()) return false;
  return RunScript(before_, beforeAt_, beforeSince_);
}

bool MenuTour::AfterMatch() {
  // A failed tour counts as finished here, so a caller waiting for true is not held up.
  if (!failure_.empty()) return true;
  return RunScript(after_, afterAt_, afterSince_);
}

// Moves at most one step per look. The position and start time are the caller's, passed by
// reference, so each script keeps its own progress; an empty script is done at once.
bool MenuTour::RunScript(Script& script, std::size_t& at, float& since) {
  if (at >= script.size()) return true;
  const float now = engine::Time::unscaledTime;
  if (now + 1e-4f < nextLook_) return false;
  nextLook_ = now + kLookInterval;
  // A negative start time means no look has been taken yet, so patience runs from the first look,
  // not from construction.
  if (since < 0.f) since = now;
  if (script[at].run()) {
    ++at;
    since = now;
    // The next step must read its screen for a full kReadTime, even if the same object was already
    // up.
    firstSeen_.clear();
    return at >= script.size();
  }
  // Patience is per step and checked after the try, so a late success still counts. A step begun
  // at 10 s fails at the first look past 55 s.
  if (now - since > kPatience) {
    failure_ = "the tour stopped at \"" + script[at].what + "\"";
    return true;
  }
  return false;
}

// The first sight starts the clock and gives false; hiding the object forgets it, so the time
// starts over. Seen at 5 s, it counts as read from 6 s.
bool MenuTour::Read(const std::string& name) {
  auto it = std::find_if(firstSeen_.begin(), firstSeen_.end(),
                         [&](const auto& seen) { return seen.first == name; });
  if (!tour::Shown(name)) {
    if (it != firstSeen_.end()) firstSeen_.erase(it);
    return false;
  }
  if (it == firstSeen_.end()) {
    firstSeen_.emplace_back(name, engine::Time::unscaledTime);
    return false;
  }
  return engine::Time::unscaledTime - it->second >= kReadTime;
}

bool MenuTour::Press(const std::string& name) {
  // Only accepted presses are recorded. firstSeen_ is left alone, so a step that returns false may
  // press a name still shown again at the next look.
  if (!tour::Pressable(name) || !engine::UiDriver::Press(name)) return false;
  presses_.push_back(name);
  return true;
}

void MenuTour::Say(const std::string& line) {
  report_.Say(line);
}

MenuTour::Step MenuTour::PressStep(std::string name) {
  return {"press " + name, [this, name] { return Read(name) && Press(name); }};
}

// waitUntil_ serves every wait step: negative means none is running, and it is reset at the end
// for the next one. A wait longer than kPatience would stop the tour.
MenuTour::Step MenuTour::WaitStep(float seconds) {
  return {"wait", [this, seconds] {
            const float now = engine::Time::unscaledTime;
            if (waitUntil_ < 0.f) waitUntil_ = now + seconds;
            if (now + 1e-4f < waitUntil_) return false;
            waitUntil_ = -1.f;
            return true;
          }};
}

// The line is composed when the step runs, not when the script is built, so it can tell what the
// screen shows then.
MenuTour::Step MenuTour::SayStep(std::function<std::string()> line) {
  return {"report", [this, line] {
            Say(line());
            return true;
          }};
}

void MenuTour::AddLanguage(Script& script) {
  const std::string button = "Language_" + language_;
  // The first start shows the language panel by itself; later the settings open it.
  script.push_back({"open the language panel", [this] {
                      auto& localization = platform::Services::Get<platform::ILocalization>();
                      if (localization.CurrentLanguage().name == language_) {
                        Say("Language: " + language_ + " (already chosen)");
                        // Lets the three steps that follow pass at once; they would otherwise wait
                        // for panels that were not opened.
                        languageKept_ = true;
                        return true;
                      }
                      if (tour::Shown("LanguageSetPanel")) return true;
                      // The consent gate is not pressed here; the step waits for it to go, and
                      // that time counts against kPatience.
                      if (tour::Shown("AcceptPressed")) return false;
                      if (!tour::Shown("SettingsPanel")) {
                        if (Read("SettingsButton")) Press("SettingsButton");
                        return false;
                      }
                      if (Read("LanguageSettingsButton")) Press("LanguageSettingsButton");
                      return false;
                    }});
  for (const std::string& press : {button, std::string("LanguageNextButton")})
    script.push_back({"press " + press,
                      [this, press] { return languageKept_ || (Read(press) && Press(press)); }});
  script.push_back(
      {"close the settings", [this] {
         if (languageKept_) return true;
         // The settings are closed first if they are up. The report then names both the wanted and
         // the current language, so a difference shows in the line but does not stop the tour.
         if (tour::Shown("SettingsPanel")) {
           if (Read("SettingsOkay")) Press("SettingsOkay");
           return false;
         }
         Say("Language: " + language_ + " chosen on the language panel; now " +
             platform::Services::Get<platform::ILocalization>().CurrentLanguage().name);
         return true;
       }});
}

// A single step that looks afresh each time and presses the way out of whichever screen is up, so
// it works from several starting points. In other scenes it just waits.
void MenuTour::AddHome() {
  // From the screen the last match led to, back to the home with nothing over it.
  after_.push_back({"go to the home", [this] {
                      engine::Scene* active = engine::SceneManager::GetActiveScene();
                      const std::string scene = active ? active->name() : "";
                      if (scene == Constants::GameStarterScene) {
                        if (Read("BackButtonPressed")) Press("BackButtonPressed");
                        return false;
                      }
                      if (scene == Constants::SkinUnlockScene) {
                        if (Read("SkinNotNowButton")) Press("SkinNotNowButton");
                        return false;
                      }
                      if (scene != Constants::MainMenuScene) return false;
                      if (tour::Shown("AcceptPressed")) {
                        if (Read("AcceptPressed")) Press("AcceptPressed");
                        return false;
                      }
                      if (tour::Shown("PlayerProfile")) {
                        if (Read("BackButton")) Press("BackButton");
                        return false;
                      }
                      // The team-match button is only read, not pressed: having it on screen for
                      // the reading time is the sign that the home is reached.
                      return Read("FourVsFourPressed");
                    }});
}

void MenuTour::AddSkins() {
  after_.push_back({"the skin offer", [this] {
                      engine::Scene* active = engine::SceneManager::GetActiveScene();
                      if (!active || active->name() != Constants::SkinUnlockScene) return false;
                      if (!Read("SkinUnlockButton")) return false;
                      // The offer's texts are taken before the press; the next step reads the
                      // header again together with the success text.
                      Say("Skin offer: " + tour::TextOf("SkinHeaderText") + ", " +
                          tour::TextOf("SkinText") + "; the " + tour::ShownPreview() + " is shown");
                      return Press("SkinUnlockButton");
                    }});
  after_.push_back({"the skin unlocked", [this] {
                      if (!tour::Shown("SuccessfulText")) return false;
                      Say("Skin offer: " + tour::TextOf("SkinHeaderText") + " " +
                          tour::TextOf("SuccessfulText"));
                      return true;
                    }});
}

void MenuTour::InMatch() {
  // Read once the controls have been up for a player's reading time: the layout is applied
  // as they start.
  if (matchReported_ || !tour::Shown("JumpButton")) return;
  // Timed apart from Read and the look interval. The clock starts at the first sight of the jump
  // button and is not restarted if the button hides.
  if (controlsSeen_ < 0.f) controlsSeen_ = engine::Time::unscaledTime;
  if (engine::Time::unscaledTime - controlsSeen_ < kReadTime) return;
  matchReported_ = true;
  Say("Touch controls in the match, on a " + std::to_string(engine::Screen::width) + "x" +
      std::to_string(engine::Screen::height) +
      " screen: " + tour::ControlsAt({"JumpButton", "ShootButton", "JoyPad"}));
}
