/*
 * Builds the whole main menu in one pass: data and service objects first, then the canvas with the
 * home, its panels, the consent gate and the prompts, and last the larger screens that other
 * builders fill. The shell component is the hub: its fields collect buttons and panels as they are
 * made, and the quit handling and the later builders read them from there. The order of the blocks
 * therefore matters, since a field read before it is assigned would be empty. Buttons reach their
 * components mostly through a target and a method name given to MenuUi.
 */
#include "scenes/MainMenuScene.h"

#include "core/ButtonClickAudioPlayerMainMenu.h"
#include "core/FetchingAndUpdatingGamestoreMainMenu.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/GameStoreManagerMainMenu.h"
#include "core/GunCatalogueData.h"
#include "core/PlayerEditorData.h"
#include "core/PlayerManagerMainMenu.h"
#include "core/PlayerPrefsValuesAll.h"
#include "core/StoreEditorData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/ApplicationQuitterMainMenuTorvik.h"
#include "frontend/CashAndGoldNumberDisplayTopPanel.h"
#include "frontend/LevelsListManager.h"
#include "frontend/MainMenuGameStartManagerTorvik.h"
#include "frontend/MainMenuSoldierRotator.h"
#include "frontend/MainMenuSoldierVisible.h"
#include "frontend/MainSceneManagerMainMenu.h"
#include "frontend/ProfileImageHolderMainMenu.h"
#include "frontend/RewardManagerMainMenu.h"
#include "frontend/TermsAndConditonManager.h"
#include "match/CampaignLevelsData.h"
#include "scenes/GunShopScreen.h"
#include "scenes/MainMenuPanels.h"
#include "scenes/MainMenuProfile.h"
#include "scenes/MainMenuServices.h"
#include "scenes/MenuUi.h"
#include "scenes/SceneServices.h"
#include "services/AdRequestHandler.h"
#include "services/DontReportAnrTest.h"
#include "services/FireBaseInitializer.h"
#include "services/FlagImageDownloader.h"
#include "services/HomeBGImageDownloader.h"
#include "services/RemoteConfigValues.h"
#include "services/UpdateAppManager.h"

namespace {
using engine::GameObject;

constexpr float kMenuMusicLength = 120.f;

// Player data, store data, ads and music share one object, so they live and go together. Build
// loads the same two data sets again for the menu's own "Store" and "Values" objects, which are
// separate from this one.
void PersistentData() {
  GameObject* data = GameObject::Create("PersistentData");
  PlayerEditorData::Load().Apply(*data->AddComponent<FetchingAndUpdatingPlayerManagerMainMenu>());
  StoreEditorData::Load().Apply(*data->AddComponent<FetchingAndUpdatingGamestoreMainMenu>());
  data->AddComponent<Zelkora::AdManager::AdRequestHandler>();
  auto* music = data->AddComponent<engine::AudioSource>();
  music->clip = engine::AudioClip::Create("menu_music", kMenuMusicLength);
  music->loop = true;
  // The source is only prepared here; something else has to start it, after which it loops.
  music->playOnAwake = false;
}
}  // namespace

// The scene argument is left unnamed because nothing here needs it: objects are made through
// GameObject::Create and find their place by their parent.
void MainMenuScene::Build(engine::Scene&) {
  scenes::PlaceResolutionSetter();
  scenes::PlaceTextAndClicks();
  PersistentData();
  // The campaign's level table, kept for the run: one record per level of data/levels.json.
  GameObject* levels = GameObject::Create("LevelsList");
  // The level table is loaded with the size of the gun catalogue, so a change in the number of
  // guns reaches the levels without an edit here.
  CampaignLevelsData::Load(static_cast<int>(GunCatalogueData::Load().guns.size())).AddTo(levels);
  // Added after the level records, so they are already on the object when the manager joins it.
  levels->AddComponent<LevelsListManager>();
  GameObject::Create("RemoteConfig")->AddComponent<RemoteConfigValues>();
  GameObject::Create("Analytics")->AddComponent<FireBaseInitializer>();
  // The home page's copy of the not-responding watchdog: it starts the watchdog each visit.
  GameObject::Create("AnrWatchdog")->AddComponent<DontReportAnrTest>()->IsHomePageInstance = true;
  GameObject* downloaders = GameObject::Create("ImageDownloaders");
  downloaders->AddComponent<FlagImageDownloader>();
  downloaders->AddComponent<HomeBGImageDownloader>();
  GameObject::Create("PlayerManager")->AddComponent<PlayerManagerMainMenu>();
  StoreEditorData::Load().Apply(
      *GameObject::Create("Store")->AddComponent<GameStoreManagerMainMenu>());
  PlayerEditorData::Load().Apply(
      *GameObject::Create("Values")->AddComponent<PlayerPrefsValuesAll>());
  GameObject::Create("ClickSound")->AddComponent<ButtonClickAudioPlayerMainMenu>();
  // Must exist before PlaceMainMenuProfile runs at the end of Build, which looks the holder up
  // through GetInstance and applies the profile data to it.
  auto* avatars = GameObject::Create("Avatars")->AddComponent<ProfileImageHolderMainMenu>();
  avatars->Images = {"avatar_0", "avatar_1", "avatar_2", "avatar_3"};
  GameObject* soldier = GameObject::Create("MainMenuSoldier");
  soldier->AddComponent<MainMenuSoldierRotator>();
  soldier->AddComponent<MainMenuSoldierVisible>()->Soldier = soldier;

  // The same MenuUi is passed by reference to the builders below, so the whole menu is laid out
  // through one object.
  MenuUi ui;
  GameObject* canvas = ui.Canvas("MainCanvas");
  engine::Transform* root = canvas->transform();

  // The home.
  GameObject* home = ui.Panel(root, "UICanvas");
  // On the canvas, not the home: the consent gate hides the home, which must not stop the
  // shell's refresh and button wiring.
  auto* shell = canvas->AddComponent<MainSceneManagerMainMenu>();
  shell->PlayerImage = ui.Picture(home->transform(), "PlayerImage");
  shell->PlayerName = ui.Label(home->transform(), "PlayerName");
  shell->KillsPerDeathText = ui.Label(home->transform(), "KillsPerDeathText");
  shell->CashText = ui.Label(home->transform(), "CashText");
  shell->GoldText = ui.Label(home->transform(), "GoldText");
  shell->PlayButton = ui.Button(home->transform(), "PlayButton");
  shell->SettingsButton = ui.Button(home->transform(), "SettingsButton");
  shell->ProfileButton = ui.Button(home->transform(), "ProfileButton");
  shell->ShopButton = ui.Button(home->transform(), "ShopButton");
  shell->RewardsButton = ui.Button(home->transform(), "RewardsButton");
  shell->PrivacyPolicy = ui.Button(home->transform(), "PrivacyPolicy");
  // Kept as an object and not as a button, because the rating panel hides it entirely once the
  // player has answered.
  shell->RateUsButton = ui.Button(home->transform(), "RateUsButton")->gameObject();
  auto* modes = home->AddComponent<MainMenuGameStartManagerTorvik>();
  // The first string names the button object, the second the method called on `modes`; the two are
  // the same text but serve different ends.
  ui.Button(home->transform(), "CampaignModePressed", modes, "CampaignModePressed");
  ui.Button(home->transform(), "FourVsFourPressed", modes, "FourVsFourPressed");
  GameObject* top = ui.Panel(home->transform(), "TopPanel");
  // The home shows cash and gold twice: in the shell's own labels and in this top panel, each pair
  // held by a different component.
  auto* wallet = top->AddComponent<CashAndGoldNumberDisplayTopPanel>();
  wallet->CashTest = ui.Label(top->transform(), "CashTest");
  wallet->GoldText = ui.Label(top->transform(), "GoldText");

  // The home's panels, each with a way back.
  auto panel = [&](const char* name) {
    // Passing false makes each of these panels start hidden.
    GameObject* p = ui.Panel(root, name, false);
    return engine::Ref<GameObject>(p);
  };
  // Both are still empty at this point. PlaceMainMenuServices and PlaceMainMenuProfile fill them
  // at the end of Build, reaching them through the shell.
  shell->SettingsPanel = panel("SettingsPanel");
  shell->PlayerProfile = panel("PlayerProfile");
  // Dereferences the shell's rate button, so it has to come after the home's buttons are made.
  const MainMenuPanels placed = MainMenuPanels::Place(*home, *shell->RateUsButton);
  // These roots are built without this MenuUi, so their controls are given their cells here. The
  // special package's panel is not listed because it is obtained from a component inside the
  // offers root.
  for (GameObject* built : {placed.Arsenal.get(), placed.AdOffers.get(), placed.RateUs.get()})
    if (built) ui.GiveCells(*built);
  shell->ShopPanel = placed.Arsenal;
  shell->RewardsPanel = panel("RewardsPanel");
  shell->RateUsPanel = placed.RateUs;
  auto* rewards = shell->RewardsPanel->AddComponent<RewardManagerMainMenu>();
  rewards->MainPanel = shell->RewardsPanel;
  rewards->BackButton = ui.Button(shell->RewardsPanel->transform(), "BackButton");
  // This is the special package's panel and not the AdOffers root. It stays empty when the offers
  // contain no PasoAdManager, and it is passed on to the back key handling below.
  engine::Ref<GameObject> offers = placed.PasoRelatedPanels;
  engine::Ref<GameObject> intro = panel("IntroPanel");

  // The consent gate, over the home until the terms are accepted.
  GameObject* terms = ui.Panel(root, "TermsAndConditions", false);
  // On the canvas like the shell, since both the home and the terms panel can be inactive.
  // PlaceMainMenuServices later looks for the gate on this same object to share its terms panel
  // with the language chooser, so it has to be added before that call.
  auto* gate = canvas->AddComponent<TermsAndConditonManager>();
  gate->TermsAndConditions = terms;
  gate->UICanvas = home;
  gate->IntroPanel = intro;
  ui.Button(terms->transform(), "AcceptPressed", gate, "AcceptPressed");
  ui.Button(terms->transform(), "PrivacyPolicyPressed", gate, "PrivacyPolicyPressed");
  ui.Button(terms->transform(), "TermsAndConditionsPressed", gate, "TermsAndConditionsPressed");

  // The update prompt.
  GameObject* update = ui.Panel(root, "UpdatePanel", false);
  // The panel it controls starts hidden, so the updater itself sits on the canvas, where it stays
  // awake.
  auto* updater = canvas->AddComponent<UpdateAppManager>();
  updater->UpdatePanel = update;
  ui.Button(update->transform(), "GoToPlayStore", updater, "GoToPlayStore");
  engine::Button* close = ui.Button(update->transform(), "UpdatePanelCloseButton");
  // The listener holds a Ref and tests it on each click, so a click after the panel is gone does
  // nothing.
  close->onClick.AddListener([update = engine::Ref<GameObject>(update)] {
    if (update) update->SetActive(false);
  });
  // Handed over so that the updater can show or hide the button; the closing itself is done by the
  // listener above.
  updater->UpdatePanelCloseButton = close->gameObject();

  // The back key and the quit confirmation.
  GameObject* quit = ui.Panel(root, "ApplicationQuitter", false);
  auto* quitter = canvas->AddComponent<ApplicationQuitterMainMenuTorvik>();
  // These are copies of the shell's fields, not links to them, so this block has to follow the
  // ones that assign the panels. A panel assigned to the shell later would not reach the quitter.
  quitter->PlayerProfile = shell->PlayerProfile;
  quitter->Arsenal = shell->ShopPanel;
  quitter->Settings = shell->SettingsPanel;
  quitter->Rewards = shell->RewardsPanel;
  quitter->PasoRelatedPanels = offers;
  quitter->RateUsPanel = shell->RateUsPanel;
  quitter->ApplicationQuitter = quit;
  ui.Button(quit->transform(), "YesPressed", quitter, "YesPressed");
  ui.Button(quit->transform(), "NoPressed", quitter, "NoPressed");

  // These calls come last because they work on finished pieces: the first needs the settings panel
  // and the gate on the canvas, the second the profile and intro panels, the third the canvas root
  // and the home.
  scenes::PlaceMainMenuServices(ui, *canvas, *shell);
  scenes::PlaceMainMenuProfile(ui, *home, *intro, *shell);
  scenes::PlaceGunShopScreen(ui, *root, *home->transform());
}
