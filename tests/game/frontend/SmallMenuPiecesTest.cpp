/*
 * Tests four small components one by one, each on objects made in code and with no scene loaded.
 * References that would be set in a scene are assigned right after the component is added, and the
 * first frame then runs its start code, so they must be in place before RunFrames. After that the
 * tests call the public methods or switch objects on and off and read the result straight away.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/AudioLog.h"
#include "engine/presentation/AudioSource.h"
#include "frontend/ApplicationQuitterMainMenu.h"
#include "frontend/HomeUIManager.h"
#include "services/RateUsSetOtherObjectsFalse.h"
#include "support/EngineFixture.h"

// The small pieces the menus may carry: the panel toggles, the older quitter, the rate-us
// panel's hider and the pickup, inventory and click sounds.
namespace {

using engine::GameObject;

class SmallMenuPieces : public testing_support::EngineFixture {};

TEST_F(SmallMenuPieces, EachHomeButtonTogglesItsOwnPanelAllHiddenAtStart) {
  auto* home = GameObject::Create("Home")->AddComponent<HomeUIManager>();
  home->PlayersProfilePanel = GameObject::Create("PlayersProfilePanel");
  home->GunShopPanel = GameObject::Create("GunShopPanel");
  home->SettingsPanel = GameObject::Create("SettingsPanel");
  RunFrames(1);
  GameObject* panels[] = {home->PlayersProfilePanel.get(), home->GunShopPanel.get(),
                          home->SettingsPanel.get()};
  for (GameObject* p : panels) EXPECT_FALSE(p->activeSelf()) << p->name();

  const std::function<void()> presses[] = {[home] { home->PlayersProfileButtonPressed(); },
                                           [home] { home->GunShopButtonPressed(); },
                                           [home] { home->SettingsButtonPressed(); }};
  for (int i = 0; i < 3; ++i) {
    presses[i]();
    // Only the pressed panel may be open. The check holds in later rounds because the second press
    // of the round before has closed its panel again.
    for (int j = 0; j < 3; ++j) EXPECT_EQ(panels[j]->activeSelf(), i == j) << i << " " << j;
    presses[i]();
    EXPECT_FALSE(panels[i]->activeSelf()) << i;
  }
}

TEST_F(SmallMenuPieces, TheOlderQuitterHidesItsConfirmationAtStart) {
  auto* quitter = GameObject::Create("Quitter")->AddComponent<ApplicationQuitterMainMenu>();
  quitter->ExitGameConfirmation = GameObject::Create("ExitGameConfirmation");
  // The confirmation object is active when created, so finding it hidden proves that the quitter's
  // start did it.
  RunFrames(1);
  EXPECT_FALSE(quitter->ExitGameConfirmation->activeSelf());
}

TEST_F(SmallMenuPieces, TheRateUsPanelHidesItsListEachTimeItShows) {
  GameObject* panel = GameObject::Create("RateUsPanel");
  // Switched off before the component is added, so the first round below is the first time it
  // shows.
  panel->SetActive(false);
  auto* hider = panel->AddComponent<RateUsSetOtherObjectsFalse>();
  std::vector<GameObject*> others = {GameObject::Create("ShopButton"),
                                     GameObject::Create("AdOffers")};
  for (GameObject* g : others) hider->ListToSetFalse.emplace_back(g);
  for (int shown = 0; shown < 2; ++shown) {
    // Shown again in each round, since the hider must act on every showing and not just once. No
    // frame is run in between: the list has to be hidden by the time SetActive returns.
    for (GameObject* g : others) g->SetActive(true);
    panel->SetActive(true);
    for (GameObject* g : others) EXPECT_FALSE(g->activeSelf()) << shown << g->name();
    panel->SetActive(false);
  }
}

TEST_F(SmallMenuPieces, TheSoundManagerPlaysEachOfItsClipsOnceOnItsOwnSource) {
  GameObject* holder = GameObject::Create("Sounds");
  // The test never assigns a source to the manager, which has to find this one on its own object.
  holder->AddComponent<engine::AudioSource>();
  auto* sounds = holder->AddComponent<SoundManager>();
  sounds->pickupSound = engine::AudioClip::Create("pickup", 0.3f);
  sounds->inventoryOpenSound = engine::AudioClip::Create("inventory", 0.3f);
  sounds->clickSound = engine::AudioClip::Create("click", 0.1f);
  RunFrames(1);
  ASSERT_EQ(sounds->source.get(), holder->GetComponent<engine::AudioSource>());
  // Emptied after the start frame, so the log holds just the three calls below.
  engine::AudioLog::Clear();
  sounds->Pickup();
  sounds->InventoryOpen();
  sounds->Click();
  std::vector<std::string> played;
  for (const auto& e : engine::AudioLog::Entries()) {
    EXPECT_EQ(e.kind, engine::AudioLog::Kind::OneShot);
    EXPECT_EQ(e.source, "Sounds");
    played.push_back(e.clip);
  }
  // Comparing the whole list checks the order as well as the count, so a clip played twice or in
  // the wrong slot fails.
  EXPECT_EQ(played, (std::vector<std::string>{"pickup", "inventory", "click"}));
}

}  // namespace
