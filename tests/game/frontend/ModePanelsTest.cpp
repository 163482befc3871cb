/*
 * Checks how the mode panel turns a button press into one chosen game mode, and how it and the
 * back-only panel show the wallet and move between panels. The choice lives in the static
 * GameModeManager::GameMode and in the preferences, while borders and background sprites mirror it
 * on screen. Tests set the static inputs first, then build a panel, show it and call its button
 * methods directly.
 */
#include <string>

#include "core/Constants.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/OfflineGameModeWeaponSelectionManager.h"
#include "frontend/OnlineAndOfflineModeSelection.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "support/EngineFixture.h"

// The mode panel of the pre-match flow and the back-only panel beside it.
namespace {

using engine::GameObject;

// Starts objects switched off, so that finding one active later proves the panel's code turned it
// on.
GameObject* Hidden(const char* name) {
  GameObject* g = GameObject::Create(name);
  g->SetActive(false);
  return g;
}

class ModePanels : public testing_support::EngineFixture {
 protected:
  // The panel is built switched off and handed back that way, so it is not shown until its fields
  // are wired. The caller sets the connection state and then activates it.
  OnlineAndOfflineModeSelection* MakeModePanel() {
    GameObject* panel = Hidden("ModeSelection");
    auto* modes = panel->AddComponent<OnlineAndOfflineModeSelection>();
    modes->OnlineGameModePanel = Hidden("OnlineGameModePanel");
    modes->FourVsFourPanel = Hidden("FourVsFourPanel");
    modes->CampaignPanel = Hidden("CampaignPanel");
    modes->LoadingAfterBackPressed = Hidden("LoadingAfterBackPressed");
    modes->CampaignBorder = Hidden("CampaignBorder");
    modes->FourVs4Border = Hidden("FourVs4Border");
    modes->OfflineBorder = Hidden("OfflineBorder");
    modes->CampaignButtonBG = GameObject::Create("CampaignBG")->AddComponent<engine::Image>();
    modes->FourVs4ModeBG = GameObject::Create("FourVs4BG")->AddComponent<engine::Image>();
    modes->OfflineModeButtonBG = GameObject::Create("OfflineBG")->AddComponent<engine::Image>();
    // Plain sprite names, enough to tell a highlighted background from an ordinary one.
    modes->GoldBG = "GoldBG";
    modes->BlackBG = "BlackBG";
    modes->TotalCash = GameObject::Create("Cash")->AddComponent<engine::Text>();
    modes->TotalGold = GameObject::Create("Gold")->AddComponent<engine::Text>();
    return modes;
  }
  // Checks the whole selection, including that the other modes are not highlighted. For the
  // campaign, its border is on and its background is GoldBG, while the other two borders are off
  // and their backgrounds are BlackBG.
  void ExpectSelected(OnlineAndOfflineModeSelection& m, bool campaign) {
    const std::string_view mode = campaign ? Constants::GameModeCampaign : Constants::GameMode4vs4;
    EXPECT_EQ(GameModeManager::GameMode, mode);
    // Constants::GameMode is the preference key here, not a mode. The empty default makes a choice
    // that was never stored fail the check.
    EXPECT_EQ(engine::Prefs::GetString(Constants::GameMode, ""), mode);
    EXPECT_EQ(m.CampaignBorder->activeSelf(), campaign);
    EXPECT_EQ(m.FourVs4Border->activeSelf(), !campaign);
    EXPECT_FALSE(m.OfflineBorder->activeSelf());
    EXPECT_EQ(m.CampaignButtonBG->sprite, campaign ? "GoldBG" : "BlackBG");
    EXPECT_EQ(m.FourVs4ModeBG->sprite, campaign ? "BlackBG" : "GoldBG");
    EXPECT_EQ(m.OfflineModeButtonBG->sprite, "BlackBG");
  }
};

TEST_F(ModePanels, OpeningOnlinePicksTheCampaignOfflineLeavesTheChoice) {
  for (bool online : {true, false}) {
    GameManager::HasInternetConnection = online;
    // Starts from the mode that opening online does not pick, so both a switch to the campaign and
    // an untouched choice can be seen.
    GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
    auto* modes = MakeModePanel();
    modes->gameObject()->SetActive(true);
    if (online) {
      ExpectSelected(*modes, true);
    } else {
      EXPECT_EQ(GameModeManager::GameMode, Constants::GameMode4vs4);
      // No border is lit either: offline, opening the panel leaves the campaign unmarked until a
      // button is pressed.
      EXPECT_FALSE(modes->CampaignBorder->activeSelf());
    }
  }
}

TEST_F(ModePanels, EachModeButtonHighlightsItselfAndNextOpensThatModesPanel) {
  for (bool campaign : {false, true}) {
    // Offline, so that opening the panel does not pick the campaign by itself and the highlight
    // can only come from the button.
    GameManager::HasInternetConnection = false;
    auto* modes = MakeModePanel();
    modes->gameObject()->SetActive(true);
    if (campaign)
      modes->CampaignModeButtonPressed();
    else
      modes->FourVsFourButtonPressed();
    ExpectSelected(*modes, campaign);
    // Next opens the shared online panel together with the one for the chosen mode, then hides the
    // mode panel. The other mode's panel has to stay off.
    modes->NextButtonPressed();
    EXPECT_TRUE(modes->OnlineGameModePanel->activeSelf());
    EXPECT_EQ(modes->CampaignPanel->activeSelf(), campaign);
    EXPECT_EQ(modes->FourVsFourPanel->activeSelf(), !campaign);
    EXPECT_FALSE(modes->gameObject()->activeSelf());
  }
}

TEST_F(ModePanels, TheWalletShowsTheLedgerAndBackShowsTheLoadingPanel) {
  GameManager::HasInternetConnection = false;
  RemoteValueFetch::TotalCash = 1250;
  RemoteValueFetch::TotalGold = 40;
  auto* modes = MakeModePanel();
  modes->gameObject()->SetActive(true);
  // The totals are compared as text after a frame has run, with the ledger filled before the panel
  // is shown.
  RunFrames(1);
  EXPECT_EQ(modes->TotalCash->text, "1250");
  EXPECT_EQ(modes->TotalGold->text, "40");
  modes->BackButtonPressed();
  EXPECT_TRUE(modes->LoadingAfterBackPressed->activeSelf());
}

TEST_F(ModePanels, TheBackOnlyPanelReturnsToTheModePanel) {
  // Unlike the mode panel, this one is active from the start, so its fields and the ledger must be
  // set before the first frame runs.
  GameObject* panel = GameObject::Create("OfflineGameModePanel");
  auto* back = panel->AddComponent<OfflineGameModeWeaponSelectionManager>();
  back->OfflineAndOnlineModeSelectionPanel = Hidden("ModeSelection");
  back->TotalCash = GameObject::Create("Cash")->AddComponent<engine::Text>();
  back->TotalGold = GameObject::Create("Gold")->AddComponent<engine::Text>();
  RemoteValueFetch::TotalCash = 7;
  RemoteValueFetch::TotalGold = 3;
  RunFrames(1);
  EXPECT_EQ(back->TotalCash->text, "7");
  EXPECT_EQ(back->TotalGold->text, "3");
  // Back swaps the two panels: the mode panel comes on and this one goes off, so they are not left
  // showing together.
  back->BackButtonPressed();
  EXPECT_TRUE(back->OfflineAndOnlineModeSelectionPanel->activeSelf());
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
