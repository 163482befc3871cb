#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

class PlayReport;

// The menu roads beyond the match, taken as a player takes them by pressing the game's own
// buttons by object name: the language on the home before the first match, and after the last
// match the panels asked for, in order. What each panel shows is reported before and after the
// player's change (balances, the upgrade step, the name, the control's place, the settings), so
// a later run over the same folder shows what was kept.
class MenuTour {
 public:
  // The panels a tour can visit, as `--visit` names them.
  static const std::vector<std::string>& Panels();
  // Why the visits or the language cannot apply (empty when they can). The skin offer follows
  // a won campaign level only.
  static std::string Check(const std::vector<std::string>& visits, const std::string& language,
                           bool campaignWin);
  // The language's name as its panel button shows it ("Hindi" for "hindi" or "hi"); empty for
  // a language the game does not have.
  static std::string LanguageName(const std::string& option);

  MenuTour(std::vector<std::string> visits, std::string language, PlayReport& report,
           std::FILE* out);
  ~MenuTour();
  MenuTour(const MenuTour&) = delete;
  MenuTour& operator=(const MenuTour&) = delete;

  bool HasVisits() const { return !visits_.empty(); }
  // On the home before the mode is chosen: picks the language. True once done (or none asked).
  // Call once per frame.
  bool BeforeMatch();
  // After the last match, from the screen the match led to: every visit in turn. True once all
  // are done or the road has stopped. Call once per frame.
  bool AfterMatch();
  // Call each frame of a match: once its touch controls are up, reports where the saved
  // layout put them (the first match only).
  void InMatch();
  // Why the tour stopped; empty while it goes on.
  const std::string& Failure() const { return failure_; }
  const std::vector<std::string>& Presses() const { return presses_; }

 private:
  // One step of a visit: done when `run` returns true; the tour gives up on a step that is
  // not done within the patience of a player.
  struct Step {
    std::string what;
    std::function<bool()> run;
  };
  using Script = std::vector<Step>;

  bool RunScript(Script& script, std::size_t& at, float& since);
  void AddVisit(const std::string& visit);
  void AddLanguage(Script& script);
  void AddHome();
  void AddArsenal();
  void AddCatalogue();
  void AddOffers();
  void AddSkins();
  void AddProfile();
  void AddLayout();
  void AddSettings();

  // Steps made of presses and waits.
  Step PressStep(std::string name);
  Step WaitStep(float seconds);
  Step SayStep(std::function<std::string()> line);
  bool Press(const std::string& name);
  // True once the object has been shown for a player's reading time.
  bool Read(const std::string& name);
  void Say(const std::string& line);

  std::vector<std::string> visits_;
  std::string language_;
  PlayReport& report_;
  std::FILE* out_;
  Script before_, after_;
  std::size_t beforeAt_ = 0, afterAt_ = 0;
  float beforeSince_ = -1.f, afterSince_ = -1.f, nextLook_ = 0.f, waitUntil_ = -1.f;
  std::string failure_;
  std::vector<std::string> presses_;
  std::vector<std::pair<std::string, float>> firstSeen_;
  // What a visit read before the player's change, to report it with the change.
  std::string gun_, stepBefore_, cashBefore_, goldBefore_, stockBefore_, nameBefore_;
  std::string pressedUpgrade_;
  int avatarBefore_ = -1;
  glm::vec2 dragFrom_{0.f};
  float controlsSeen_ = -1.f;
  bool matchReported_ = false, languageKept_ = false;
};
