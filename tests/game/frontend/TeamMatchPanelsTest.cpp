/*
 * Checks the team match's map choice, the panel before the fight and the pair of map pictures,
 * without loading the real pre-match scene. Build() makes a canvas with both panels hidden and a
 * loading manager, and keeps pointers to them in the fixture. A test sets the static map, mode or
 * gun values first and then shows a panel, because the panels take those values over when they
 * become active. The fight button connects the parts: it goes from the magazine count through the
 * loading manager to the match load.
 */
#include <string>

#include "core/Constants.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/CampaignModeWeaponSelectionPanelManager.h"
#include "frontend/FourVs4MapSelectionPanelManager.h"
#include "frontend/LerpMapsImages.h"
#include "frontend/LoadingGameManager.h"
#include "match/GameModeManager.h"
#include "match/MapPartsManager.h"
#include "support/EngineFixture.h"

// The team match's own map panel and its panel before the fight, as the pre-match scene would
// hold them.
namespace {

using engine::GameObject;
using R = RemoteValueFetch;

// Takes the wanted state as an argument because a new object starts active, and a panel has to be
// hidden here for its showing to be an event in the test.
GameObject* Child(const char* name, GameObject& parent, bool active = true) {
  GameObject* g = GameObject::Create(name, parent.transform());
  g->SetActive(active);
  return g;
}

class TeamMatchPanels : public testing_support::EngineFixture {
 protected:
  void Build() {
    LoadScene("GameStarter", [this](engine::Scene&) {
      GameObject* root = GameObject::Create("Canvas");
      loader = root->AddComponent<LoadingGameManager>();
      loader->LoadingPanel = Child("LoadingPanel", *root, false);

      GameObject* mapPanel = Child("FourVsFourMapSelection", *root, false);
      maps = mapPanel->AddComponent<FourVs4MapSelectionPanelManager>();
      maps->IndustrialMapBorder = Child("IndustrialMapBorder", *mapPanel);
      maps->DirtMapBorder = Child("DirtMapBorder", *mapPanel);
      maps->SnowMapBorder = Child("SnowMapBorder", *mapPanel);
      maps->SciFiMapBorder = Child("SciFiMapBorder", *mapPanel);
      maps->NextButton = Child("NextButton", *mapPanel)->AddComponent<engine::Button>();
      maps->InternetConnectionCheckerPanel = Child("InternetConnectionCheckerPanel", *root, false);
      maps->MapUnlockedParticle = Child("MapUnlockedParticle", *mapPanel, false);
      maps->WInterMapTransform = Child("WinterCard", *mapPanel)->transform();
      // The two cards differ in x, 40 and 80, so the position of the particle tells which unlock
      // was celebrated.
      maps->WInterMapTransform->SetPosition({40.f, 5.f, 0.f});
      maps->ScifiMapTransform = Child("SciFiCard", *mapPanel)->transform();
      maps->ScifiMapTransform->SetPosition({80.f, 5.f, 0.f});

      GameObject* fightPanel = Child("BeforeFight", *root, false);
      fight = fightPanel->AddComponent<CampaignModeWeaponSelectionPanelManager>();
      fight->MapImage = Child("MapImage", *fightPanel)->AddComponent<engine::Image>();
      fight->MapName = Child("MapName", *fightPanel)->AddComponent<engine::Text>();
      // Distinct made-up sprite names, so a mixed-up assignment shows as a wrong string.
      fight->IndustrialMapSpriteBW = "IndustrialBW";
      fight->DirtMapSpriteBW = "DirtBW";
      fight->WinterMapSpriteBW = "WinterBW";
      fight->SciFiMapSpriteBW = "SciFiBW";
      fight->LowAmmoWarningPanel = Child("LowAmmoWarningPanel", *root, false);
      // The same object the map panel lives on, so going back from the fight panel shows the real
      // map panel.
      fight->FourVsFourMapSelection = mapPanel;
      fight->CampaignModeEpisodeSelectionPanel = Child("EpisodeSelection", *root, false);
    });
    RunFrames(1);
  }

  LoadingGameManager* loader = nullptr;
  FourVs4MapSelectionPanelManager* maps = nullptr;
  CampaignModeWeaponSelectionPanelManager* fight = nullptr;
};

TEST_F(TeamMatchPanels, EachMapButtonStoresTheMapAndLightsOnlyItsBorder) {
  Build();
  maps->gameObject()->SetActive(true);
  RunFrames(1);
  // Nothing is chosen yet, so there is no way on until the first SetMap call.
  EXPECT_FALSE(maps->NextButton->interactable);
  struct Case {
    int num;
    std::string_view map;
    GameObject* border;
    const char* tracked;
  };
  const Case cases[] = {{1, Constants::IndustrialMap, maps->IndustrialMapBorder.get(), "Industry"},
                        {3, Constants::DirtMap, maps->DirtMapBorder.get(), "Dirt"},
                        {4, Constants::WinterMap, maps->SnowMapBorder.get(), "Winter"},
                        {5, Constants::SciFiMap, maps->SciFiMapBorder.get(), "Sci-Fi"}};
  for (const Case& c : cases) {
    // Hidden again before each choice, so every SetMap call has to show it by itself.
    maps->InternetConnectionCheckerPanel->SetActive(false);
    maps->SetMap(c.num);
    EXPECT_EQ(engine::Prefs::GetInt(Constants::MapPart, 0), c.num);
    EXPECT_EQ(MapPartsManager::_mapPart, c.num);
    EXPECT_EQ(MapPartsManager::CurrentMap, c.map);
    EXPECT_EQ(maps->_currentMapToTrack, c.tracked);
    EXPECT_TRUE(maps->NextButton->interactable);
    EXPECT_TRUE(maps->InternetConnectionCheckerPanel->activeSelf()) << c.num;
    // Every border is checked against every choice, which also catches the border of the previous
    // map staying lit.
    for (const Case& other : cases)
      EXPECT_EQ(other.border->activeSelf(), other.num == c.num) << c.num << " " << other.num;
  }
}

TEST_F(TeamMatchPanels, AFreshUnlockIsCelebratedOnceAtItsCardWinterFirst) {
  Build();
  // With both flags raised only one may be used up per showing: winter goes first at x 40, and the
  // sci-fi flag stays true until the panel is shown again, when the particle moves to 80.
  MapPartsManager::WinterMapUnlockedForTheFirstTime = true;
  MapPartsManager::ScifiMapUnlockedForTheFirstTime = true;
  maps->gameObject()->SetActive(true);
  EXPECT_TRUE(maps->MapUnlockedParticle->activeSelf());
  EXPECT_FLOAT_EQ(maps->MapUnlockedParticle->transform()->position().x, 40.f);
  EXPECT_FALSE(MapPartsManager::WinterMapUnlockedForTheFirstTime);
  EXPECT_TRUE(MapPartsManager::ScifiMapUnlockedForTheFirstTime);

  // Hiding and showing counts as a new opening even with no frame in between.
  maps->gameObject()->SetActive(false);
  maps->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(maps->MapUnlockedParticle->transform()->position().x, 80.f);
  EXPECT_FALSE(MapPartsManager::ScifiMapUnlockedForTheFirstTime);
}

TEST_F(TeamMatchPanels, ThePanelBeforeTheFightShowsTheChosenMap) {
  Build();
  const struct {
    std::string_view map;
    const char* sprite;
    const char* name;
  } cases[] = {{Constants::IndustrialMap, "IndustrialBW", "JRIVOI TOG"},
               {Constants::DirtMap, "DirtBW", "KHARAN AL SMEIK"},
               {Constants::WinterMap, "WinterBW", "CAMBELL"},
               {Constants::SciFiMap, "SciFiBW", "RIVERSTONE LAB"}};
  for (const auto& c : cases) {
    MapPartsManager::CurrentMap = std::string(c.map);
    // The map is read at the moment the panel shows, so the static has to be set before this line
    // and the checks need no frame.
    fight->gameObject()->SetActive(true);
    EXPECT_EQ(fight->MapImage->sprite, c.sprite);
    EXPECT_EQ(fight->MapName->text, c.name);
    fight->gameObject()->SetActive(false);
  }
  // Any other map leaves the panel as it was.
  MapPartsManager::CurrentMap = "moon";
  // The last known map was the sci-fi one, so its name is what must remain.
  fight->gameObject()->SetActive(true);
  EXPECT_EQ(fight->MapName->text, "RIVERSTONE LAB");
}

// The fight starts only with more spare magazines than the gun's floor: 2 for the Scar (12) and
// the AR15 (13), 1 for any other gun.
TEST_F(TeamMatchPanels, TheFightButtonLoadsTheMatchOnlyWithEnoughMagazines) {
  // The counts are picked so that only the gun in use can decide: gun 13 is refused with 2 of its
  // own although the others have 9, and starts with 3 while the others have none. Gun 7 goes by
  // the sniper count, where 1 is too few and 2 is enough.
  const struct {
    int gun;
    int scar, ar15, sniper;
    bool starts;
  } cases[] = {{12, 2, 9, 9, false}, {12, 3, 0, 0, true}, {13, 9, 2, 9, false},
               {13, 0, 3, 0, true},  {7, 9, 9, 1, false}, {7, 0, 0, 2, true}};
  for (const auto& c : cases) {
    // Built again for each case, because a started fight leaves the panel hidden and the loader
    // busy.
    Build();
    R::DefaultGunIndex = c.gun;
    R::ScarMagazines = c.scar;
    R::AR15Magazines = c.ar15;
    R::SniperMagazines = c.sniper;
    // A valid part, so the loading manager cannot refuse the load for a reason other than the
    // magazines.
    MapPartsManager::_mapPart = 3;
    fight->gameObject()->SetActive(true);
    fight->FourVsFourFightButtonPressed();
    EXPECT_EQ(fight->LowAmmoWarningPanel->activeSelf(), !c.starts) << c.gun;
    EXPECT_EQ(loader->isLoading(), c.starts) << c.gun;
    EXPECT_EQ(fight->gameObject()->activeSelf(), !c.starts) << c.gun;
  }
}

TEST_F(TeamMatchPanels, BackFromBeforeTheFightReturnsToThePanelOfTheMode) {
  // The mode alone decides where back leads, and exactly one of the two panels may open. The fresh
  // build keeps the panel opened in the first round from counting in the second.
  for (bool team : {true, false}) {
    Build();
    GameModeManager::GameMode =
        std::string(team ? Constants::GameMode4vs4 : Constants::GameModeCampaign);
    fight->gameObject()->SetActive(true);
    fight->BackButtonPressed();
    EXPECT_FALSE(fight->gameObject()->activeSelf());
    EXPECT_EQ(fight->FourVsFourMapSelection->activeSelf(), team);
    EXPECT_EQ(fight->CampaignModeEpisodeSelectionPanel->activeSelf(), !team);
  }
}

// Both pictures walk one shared list, wrapping at its end.
TEST_F(TeamMatchPanels, TheTwoMapPicturesTakeTurnsThroughOneList) {
  Build();
  GameObject* holder = GameObject::Create("MapPictures");
  auto* lerp = holder->AddComponent<LerpMapsImages>();
  lerp->Sprites = {"a", "b", "c"};
  lerp->MapImage1 = GameObject::Create("One")->AddComponent<engine::Image>();
  lerp->MapImage2 = GameObject::Create("Two")->AddComponent<engine::Image>();
  // Each call shows the sprite at the shared index and moves it on by one. Four calls over three
  // sprites give a, b, c and then a again, which leaves the index at 1.
  lerp->ChangeImageOne();
  lerp->ChangeImageTwo();
  EXPECT_EQ(lerp->MapImage1->sprite, "a");
  EXPECT_EQ(lerp->MapImage2->sprite, "b");
  lerp->ChangeImageOne();
  lerp->ChangeImageTwo();
  EXPECT_EQ(lerp->MapImage1->sprite, "c");
  EXPECT_EQ(lerp->MapImage2->sprite, "a");
  EXPECT_EQ(lerp->_index, 1);
}

}  // namespace
