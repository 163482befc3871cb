// The panels of the home a tour visits: what each shows before the player's change, the
// change made with the panel's own buttons, and what it shows after.
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "MenuPilot.h"
#include "MenuTour.h"
#include "MenuTourScreen.h"
#include "core/ImageID.h"
#include "engine/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"

namespace {
// The name the pilot gives the player, and where it drags the jump button to on the layout
// editor (screen pixels): a free place left of the shoot controls.
constexpr const char* kPilotName = "Tour Pilot";
constexpr glm::vec2 kJumpTarget{1500.f, 700.f};
// Long enough for an upgrade's bars to run and for a purchase or a video reward to land.
constexpr float kUpgradeShow = 2.5f;
constexpr float kSettle = 1.f;

// Reads the gun's skins off its shown panel. If several "UsingSkin" marks were up, the highest
// number would win, and "?" stays when none is. A lock that isn't shown reads as "open", which is
// also what a hidden panel would give, so call this only while the gun's panel is on the screen.
std::string SkinState(const std::string& gun) {
  std::string inUse = "?";
  for (int i = 0; i < 3; ++i)
    if (tour::Shown(gun + "UsingSkin" + std::to_string(i))) inUse = std::to_string(i);
  auto lock = [&](int i) {
    return tour::Shown(gun + "Skin" + std::to_string(i) + "Lock") ? "locked" : "open";
  };
  return "skin " + inUse + " in use (skin 1 " + lock(1) + ", skin 2 " + lock(2) + ")";
}

// The graphics button the screen shows as chosen: the one that cannot be pressed.
std::string ChosenOf(std::initializer_list<const char*> buttons) {
  // The first button in the given order that is shown but not pressable wins. Hidden buttons are
  // passed over, so "none" means either that the tab isn't up or that every shown button can still
  // be pressed.
  for (const char* b : buttons)
    if (tour::Shown(b) && !tour::Pressable(b)) return b;
  return "none";
}

// The labels carry no gun name, so this describes whichever gun the catalogue has selected at the
// moment of the call. A label that isn't shown leaves its place empty in the line.
std::string GunDetails() {
  return tour::TextOf("GunsName") + ": impact " + tour::TextOf("ImpactText") + ", range " +
         tour::TextOf("RangeText") + ", handling " + tour::TextOf("HandlingText") + ", accuracy " +
         tour::TextOf("AccuracyText");
}

// `slot` is the common prefix of one reward's widgets: "Combi1" reads Combi1Text, Combi1Image and,
// only while it is shown, Combi1GunImage. Without a gun picture, or with one that has no sprite,
// the bracketed part is left out.
std::string Reward(const char* slot) {
  const std::string s(slot);
  std::string gun = tour::Shown(s + "GunImage") ? tour::SpriteOf(s + "GunImage") : "";
  return tour::TextOf(s + "Text") + " " + tour::SpriteOf(s + "Image") +
         (gun.empty() ? "" : " (" + gun + ")");
}
}  // namespace

// Only queues steps on `after_`; nothing is read or pressed until the script runs. Since the steps
// run at different times, they hand values on through members: the panel step fills `gun_`,
// `stepBefore_` and the balances, and the upgrade steps and the report use them. Changing the
// order of the pushes changes what those members hold.
void MenuTour::AddArsenal() {
  after_.push_back(PressStep("ShopButton"));
  // The carousel opens on the panel of the gun in use.
  after_.push_back(
      {"the arsenal's gun panel", [this] {
         // The step is run again until it returns true, so a gun found on an earlier try must not
         // linger once its panel has gone.
         gun_.clear();
         for (const char* gun : {"Scar", "AR15", "Sniper"})
           if (tour::Shown(std::string(gun) + "Panel")) gun_ = gun;
         if (gun_.empty() || !Read(gun_ + "ImpactText")) return false;
         stepBefore_ = tour::TextOf(gun_ + "ImpactText");
         cashBefore_ = tour::TextOf("ArsenalCash");
         goldBefore_ = tour::TextOf("ArsenalGold");
         // With neither the cash nor the gold button shown there is no next step to price, and the
         // two value labels are not read.
         const bool top =
             !tour::Shown(gun_ + "UpgradeCashButton") && !tour::Shown(gun_ + "UpgradeGoldButton");
         Say("Arsenal: the " + gun_ + " panel at " + stepBefore_ + ", " + SkinState(gun_) +
             (top ? "; fully upgraded"
                  : "; next step for " + tour::TextOf(gun_ + "UpgradeCashValue") + " cash or " +
                        tour::TextOf(gun_ + "UpgradeGoldValue") + " gold") +
             "; cash " + cashBefore_ + ", gold " + goldBefore_);
         return true;
       }});
  after_.push_back({"upgrade the gun", [this] {
                      // Stays empty when no upgrade is pressed. The landing step and the report
                      // both take that as "no upgrade", so it has to be cleared before the buttons
                      // are tried.
                      pressedUpgrade_.clear();
                      const struct {
                        const char* button;
                        const char* how;
                      } ways[] = {{"UpgradeCashButton", "cash"},
                                  {"UpgradeGoldButton", "gold"},
                                  {"UpgradeVideoButton", "a video"}};
                      bool offered = false;
                      // Tries cash, then gold, then the video, and stops at the first press that
                      // succeeds. `offered` separates two failures: a button is shown but can't be
                      // pressed yet, so the step tries again, or no button is shown at all, so the
                      // gun has nothing more to buy and the step is done.
                      for (const auto& w : ways) {
                        offered = offered || tour::Shown(gun_ + w.button);
                        if (Press(gun_ + w.button)) {
                          pressedUpgrade_ = w.how;
                          return true;
                        }
                      }
                      return !offered;
                    }});
  // A video upgrade lands when the video ends; the bars then run to the next step.
  after_.push_back({"the upgrade lands", [this] {
                      // The upgrade counts as landed once the impact label differs from the text
                      // read before the press. Without a press there is nothing to wait for, and
                      // the step passes at once.
                      return pressedUpgrade_.empty() ||
                             tour::TextOf(gun_ + "ImpactText") != stepBefore_;
                    }});
  after_.push_back(WaitStep(kUpgradeShow));
  after_.push_back(SayStep([this] {
    if (pressedUpgrade_.empty()) return "Arsenal: the " + gun_ + " takes no more upgrades";
    return "Arsenal: the " + gun_ + " upgraded with " + pressedUpgrade_ + ": " + stepBefore_ +
           " -> " + tour::TextOf(gun_ + "ImpactText") + "; cash " + cashBefore_ + " -> " +
           tour::TextOf("ArsenalCash") + ", gold " + goldBefore_ + " -> " +
           tour::TextOf("ArsenalGold");
  }));
  // An item: the grenade panel, the last of the carousel.
  after_.push_back({"the grenade panel", [this] {
                      // Each look that doesn't find the grenade panel presses "next" and returns
                      // false, so the carousel moves on until the panel comes up. Whether a press
                      // was taken doesn't matter here, as the next look tries again.
                      if (tour::Shown("GrenadePanel")) return Read("GrenadeStock");
                      Press("ArsenalNextButton");
                      return false;
                    }});
  after_.push_back({"buy a grenade", [this] {
                      // Read on every try just before the press, so the values kept are those of
                      // the try that bought the grenade. `pressedUpgrade_` is reused for the way
                      // of paying, and the ad mark must be read before the purchase can change it.
                      stockBefore_ = tour::TextOf("GrenadeStock");
                      cashBefore_ = tour::TextOf("ArsenalCash");
                      goldBefore_ = tour::TextOf("ArsenalGold");
                      pressedUpgrade_ = tour::Shown("GrenadeAdMark") ? "a video" : "cash";
                      return Press("GrenadeBuyButton");
                    }});
  after_.push_back(WaitStep(kSettle));
  after_.push_back(SayStep([this] {
    return "Arsenal: a grenade bought with " + pressedUpgrade_ + ": " + stockBefore_ + " -> " +
           tour::TextOf("GrenadeStock") + " in stock; cash " + cashBefore_ + " -> " +
           tour::TextOf("ArsenalCash") + ", gold " + goldBefore_ + " -> " +
           tour::TextOf("ArsenalGold");
  }));
  after_.push_back(PressStep("ArsenalBackButton"));
}

// Both categories are read through the same labels. The wait after the category button gives them
// time to change; without it the second line could repeat the rifle's details.
void MenuTour::AddCatalogue() {
  after_.push_back(PressStep("ArsenalPanelButton"));
  after_.push_back({"the gun catalogue", [this] {
                      if (!Read("GunsName")) return false;
                      Say("Gun catalogue, rifles: " + GunDetails());
                      return true;
                    }});
  after_.push_back(PressStep("SniperCategoriePressed"));
  after_.push_back(WaitStep(kSettle));
  after_.push_back(SayStep([] { return "Gun catalogue, snipers: " + GunDetails(); }));
  after_.push_back(PressStep("BackButtonPressed"));
}

void MenuTour::AddOffers() {
  after_.push_back({"the reward packages", [this] {
                      // The balances are taken before the button is pressed and refreshed on every
                      // try, so the later "before -> after" line covers the whole visit to the
                      // packages.
                      cashBefore_ = tour::TextOf("CashText");
                      goldBefore_ = tour::TextOf("GoldText");
                      return Read("AdsButton") && Press("AdsButton");
                    }});
  after_.push_back(PressStep("AdPackage0"));
  after_.push_back({"the package's rewards", [this] {
                      if (!Read("RewardEarnedPanel")) return false;
                      Say("Offers: a reward package watched: " + Reward("Combi1") + ", " +
                          Reward("Combi2") + "; cash " + cashBefore_ + " -> " +
                          tour::TextOf("CashText") + ", gold " + goldBefore_ + " -> " +
                          tour::TextOf("GoldText"));
                      return true;
                    }});
  // The special offer's rewards are read under the same "Combi" names, and a lookup returns the
  // first shown match. Closing this panel and the packages first keeps these rewards from being
  // reported twice.
  after_.push_back(PressStep("OkRewardEarnedButton"));
  after_.push_back(PressStep("AdsBackButton"));
  after_.push_back({"the special offer", [this] {
                      cashBefore_ = tour::TextOf("CashText");
                      goldBefore_ = tour::TextOf("GoldText");
                      return Read("PasoButton") && Press("PasoButton");
                    }});
  after_.push_back(PressStep("PasoWatchButton"));
  after_.push_back({"the special offer's rewards", [this] {
                      if (!Read("PasoRewardEarnedPanel")) return false;
                      Say("Offers: the special offer watched: " + Reward("Combi1") + ", " +
                          Reward("Combi2") + "; cash " + cashBefore_ + " -> " +
                          tour::TextOf("CashText") + ", gold " + goldBefore_ + " -> " +
                          tour::TextOf("GoldText"));
                      return true;
                    }});
  after_.push_back(PressStep("PasoOkRewardEarnedButton"));
}

void MenuTour::AddProfile() {
  after_.push_back({"open the profile", [this] {
                      // Opening and reading take separate looks: while the panel is hidden the
                      // step presses the profile button and returns false, and a later look finds
                      // the panel and reads it.
                      if (!tour::Shown("PlayerProfile")) {
                        if (Read("ProfileButton")) Press("ProfileButton");
                        return false;
                      }
                      if (!Read("UserName")) return false;
                      nameBefore_ = tour::TextOf("UserName");
                      const std::string avatar = tour::SpriteOf("ProfileImage");
                      // The pictures are named by their number: "avatar_3".
                      const std::size_t digits = avatar.find_last_not_of("0123456789") + 1;
                      // `digits` is where the trailing number starts. In "avatar_3" the last
                      // character that isn't a digit is at index 6, so `digits` is 7, below the
                      // size of 8, and the number is 3. A name with no number at its end gives
                      // `digits` equal to the size, and the avatar counts as 0.
                      avatarBefore_ =
                          digits < avatar.size() ? std::atoi(avatar.c_str() + digits) : 0;
                      Say("Profile: name \"" + nameBefore_ + "\", avatar " + avatar);
                      return true;
                    }});
  after_.push_back(PressStep("EditUserNameButton"));
  after_.push_back({"type the name", [this] {
                      // Works over several looks: tap the field to focus it, type once it has the
                      // focus, and finish when its text equals the pilot's name. The lookups are
                      // repeated each time, so no pointer is kept from one look to the next.
                      engine::GameObject* input = tour::ShownObject("UserNameInput");
                      auto* field = input ? input->GetComponent<engine::InputField>() : nullptr;
                      auto* rect = input ? input->GetComponent<engine::RectTransform>() : nullptr;
                      if (!field || !rect || !Read("UserNameInput")) return false;
                      if (field->text() == kPilotName) return true;
                      // A tap starts the edit; the keyboard's text arrives with the next frame.
                      if (!field->isFocused()) {
                        engine::UiDriver::TapAt(tour::ScreenCenter(*rect));
                        return false;
                      }
                      // Typing only into an empty field keeps a repeated look from adding the name
                      // a second time.
                      if (field->text().empty()) engine::InputDriver::TypeText(kPilotName);
                      return false;
                    }});
  after_.push_back(PressStep("UserNameChangeButton"));
  after_.push_back(PressStep("EditImageButton"));
  after_.push_back({"pick the next avatar", [this] {
                      if (!Read("EditAvatarPanel")) return false;
                      // Each avatar's button carries its picture's number.
                      const std::vector<engine::Button*> avatars =
                          tour::ShownButtons("AvatarButton");
                      if (avatars.empty()) return false;
                      // The picture after the current one, wrapping at the number of buttons
                      // shown: with 8 avatars, 3 leads to 4 and 7 leads back to 0. This expects
                      // the pictures to be numbered from 0 without gaps, since a number no button
                      // carries leaves the step unfinished.
                      const int next = (avatarBefore_ + 1) % static_cast<int>(avatars.size());
                      for (engine::Button* b : avatars) {
                        auto* id = b->GetComponent<ImageID>();
                        // All the avatar buttons share one object name, so the choice goes by
                        // picture number and the tap goes to that button's own centre. A press by
                        // name couldn't tell them apart, which is also why the press is recorded
                        // here by hand.
                        if (!id || id->ImgId != next) continue;
                        engine::UiDriver::TapAt(engine::UiDriver::ScreenCenter(b));
                        presses_.push_back("AvatarButton " + std::to_string(next));
                        return true;
                      }
                      return false;
                    }});
  after_.push_back(PressStep("CancelButton"));
  after_.push_back(WaitStep(kSettle));
  after_.push_back({"the profile", [this] {
                      if (!Read("TotalGameCount")) return false;
                      Say("Profile: name \"" + nameBefore_ + "\" -> \"" + tour::TextOf("UserName") +
                          "\", avatar avatar_" + std::to_string(avatarBefore_) + " -> " +
                          tour::SpriteOf("ProfileImage"));
                      MenuPilot::PrintProfile(out_);
                      return true;
                    }});
  after_.push_back(PressStep("BackButton"));
}

void MenuTour::AddLayout() {
  after_.push_back(PressStep("SettingsButton"));
  after_.push_back(PressStep("CustomizeControls"));
  // Down on the button, two moves, up, a look apart each, as a finger drags.
  after_.push_back({"touch the jump button", [this] {
                      engine::GameObject* jump = tour::ShownObject("LayoutJump");
                      auto* rect = jump ? jump->GetComponent<engine::RectTransform>() : nullptr;
                      if (!rect || !Read("ControlsLayoutPanel")) return false;
                      Say("Layout editor: " + tour::ControlsAt({"LayoutJump"}));
                      // The centre is kept for the halfway move. The pointer is placed before the
                      // button goes down, so that the press lands on the control, and it stays
                      // down through the next two steps.
                      dragFrom_ = tour::ScreenCenter(*rect);
                      engine::InputDriver::SetMousePosition(dragFrom_);
                      engine::InputDriver::PressMouseButton(0);
                      presses_.push_back("drag LayoutJump");
                      return true;
                    }});
  after_.push_back({"drag the jump button", [this] {
                      // Halfway between the start and the target: from (1700, 300) towards (1500,
                      // 700) the pointer goes to (1600, 500).
                      engine::InputDriver::SetMousePosition((dragFrom_ + kJumpTarget) * 0.5f);
                      return true;
                    }});
  after_.push_back({"drag the jump button on", [] {
                      engine::InputDriver::SetMousePosition(kJumpTarget);
                      return true;
                    }});
  after_.push_back({"lift the finger", [] {
                      engine::InputDriver::ReleaseMouseButton(0);
                      return true;
                    }});
  after_.push_back(WaitStep(kSettle));
  after_.push_back({"save the layout", [this] {
                      // The position is read before the save press, while the button is still
                      // shown; afterwards the lookup could give "none shown".
                      const std::string at = tour::ControlsAt({"LayoutJump"});
                      if (!Read("SaveLayout") || !Press("SaveLayout")) return false;
                      Say("Layout editor: moved and saved, " + at);
                      return true;
                    }});
  after_.push_back(PressStep("SettingsOkay"));
}

void MenuTour::AddSettings() {
  after_.push_back(PressStep("SettingsButton"));
  after_.push_back(PressStep("MediaTab"));
  after_.push_back(
      {"change the graphics", [this] {
         if (!Read("LowGraphics")) return false;
         stepBefore_ = ChosenOf({"LowGraphics", "MidGraphics", "HighGraphics", "UltraGraphics"});
         Say("Settings: graphics " + stepBefore_ + ", frame rate " +
             ChosenOf({"FpsLow", "FpsMedium", "FpsHigh", "FpsUltra"}));
         // The chosen button can't be pressed, so a player already on low graphics presses nothing
         // and the report reads "LowGraphics -> LowGraphics". The step ends either way, and the
         // line after the wait tells whether the change took.
         if (stepBefore_ != "LowGraphics") Press("LowGraphics");
         return true;
       }});
  after_.push_back(WaitStep(kSettle));
  after_.push_back(SayStep([this] {
    return "Settings: graphics " + stepBefore_ + " -> " +
           ChosenOf({"LowGraphics", "MidGraphics", "HighGraphics", "UltraGraphics"});
  }));
  after_.push_back(PressStep("SettingsOkay"));
}
