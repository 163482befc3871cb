/*
 * Declares the message panel and keeps its texts as members, while typing and blinking come from
 * Typewriter.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "missions/Typewriter.h"

// Types one of four pre-match messages, chosen by the saved games count, then shows the next
// button and keeps the cursor blinking.
class InformationTextAnimation : public Typewriter {
 public:
  engine::Ref<engine::GameObject> WelcomeText, NextButton;
  std::vector<std::string> DialoguesList;

  // Used for a count of 1, the same count that shows WelcomeText.
  std::string _generalText =
      "Welcome Captain! \nWe have heard a lot about you. \nTime to find out if you are really "
      "that good. ";
  std::string _drumText =
      "Good going Captain! \nExplosive TIN BARRELS are placed in various areas of battlefield. "
      "\nMake sure you shoot those tanks for explosion. \nHave Fun! ";
  std::string _healthText =
      "Officers in army headquarter have been really impressed with your progress. \nThis time "
      "they have decided to help you with FIRST AID KITS. \nFind and use them in battlefield. ";
  // Also the fallback for a count of 0 or above 3.
  std::string _grendeText =
      "Alright, enough of mucking around. \nTime to kill enemies with GRENADES. \nAre you up for "
      "it? ";

  void OnEnable() override;
  void OnDisable() override;
  // Taken by value so the coroutine owns its text while suspended.
  engine::Coroutine PlayTextAnimation(std::string s);
  // The result refers to one of the strings above, so it is valid only while this component lives.
  const std::string& MessageFor(std::uint32_t gamesCount) const;

 private:
  engine::Coroutine ChooseAndType();
};
