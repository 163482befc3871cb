#pragma once

class ButtonPresser;

// The screens after a match or level, pressed on as a player reads them: a look at the
// scoreboard and the level result, the doubling of the rewards asked for once (when they are
// worth a video), continue once the doubling is paid or refused and its popup read, then the
// unlock progress and, after a campaign level, the team match's announcement.
class EndScreenPresser {
 public:
  // Call at the pilot's press checks while the match is finished.
  void Press(ButtonPresser& buttons, bool askDoubling);

 private:
  bool doublingAsked_ = false, continued_ = false;
};
