/*
 * Builds the menu scene that leads from choosing a map or campaign level, through weather and gun
 * choice, to the loading panel. Build creates one hidden panel after another on a single canvas,
 * adds the controller for each, and links controllers to each other as soon as both ends exist.
 * Prices, colours and chapter sizes come from JSON files, with defaults in code for absent values.
 * One MenuUi makes the widgets and is shared with the level button prefabs, which may be built
 * later.
 */
#include "scenes/GameStarterScene.h"

#include <memory>
#include <string>

#include "core/Constants.h"
#include "core/EditorDataFile.h"
#include "core/GunCatalogueData.h"
#include "core/NewGunsUnlockDetails.h"
#include "core/PlayerEditorData.h"
#include "core/PlayerPrefsValuesAll.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frontend/CampaignModeEpisodeButtonsCreator.h"
#include "frontend/CampaignModeMapDetails.h"
#include "frontend/CampaignModeMapSelectionManager.h"
#include "frontend/GunSelectBeforeGameplay.h"
#include "frontend/GunUpgradeWarningDisplay.h"
#include "frontend/LevelButtonClick.h"
#include "frontend/LevelSelectionBuyAmmo.h"
#include "frontend/LevelSelectionDefaultWeaponSelection.h"
#include "frontend/LevelSelectionPanelManager.h"
#include "frontend/LoadingGameManager.h"
#include "frontend/LowAmmoWarningManagerGamestarter.h"
#include "frontend/NewGunsArsenalPanelManager.h"
#include "frontend/UnlockMapNowPanelCampaignMode.h"
#include "frontend/WeatherSelectorMapSelection.h"
#include "match/BeforeGameStartsSettings.h"
#include "match/GamePlayStarterTorvik.h"
#include "match/NoInternetGameStarter.h"
#include "missions/TipsMessageGetter.h"
#include "scenes/AdOffersPrefab.h"
#include "scenes/GunShopScreen.h"
#include "scenes/MenuUi.h"
#include "scenes/SceneServices.h"

namespace {
using engine::GameObject;
using engine::Ref;
using engine::Transform;

// Reads a colour as an array of exactly four numbers. A missing array, or one of another length
// such as [0.2, 0.4, 0.6], gives the whole fallback and not a partly read colour. A single bad
// entry is handled by the Float call, which is given 1 as its default and 0 to 1 as its range.
engine::Color ColorOf(const EditorDataFile& file, const nlohmann::json& parent,
                      const std::string& where, const char* key, engine::Color fallback) {
  const nlohmann::json* c = file.Array(parent, where, key, false);
  if (!c || c->size() != 4) return fallback;
  engine::Color out;
  // The order of these pointers is the order in the file: entry 0 is red and entry 3 is alpha.
  float* parts[] = {&out.r, &out.g, &out.b, &out.a};
  for (int i = 0; i < 4; ++i)
    *parts[i] =
        file.Float(*c, EditorDataFile::Join(where, key), std::to_string(i).c_str(), 1.f, 0.f, 1.f);
  return out;
}

// A level button: child 0 the marker, child 1 the body whose child 1 is the mode icon with the
// blindfold as its child 0; the labels after them.
engine::Prefab LevelButtonPrefab(std::shared_ptr<MenuUi> ui, const char* name) {
  // The shared pointer is captured by value, because the prefab is stored in a chapter builder and
  // can run after the scene's Build has returned and dropped its own copy.
  return {name, [ui](GameObject& root) {
            ui->MakeButton(root);
            auto* button = root.AddComponent<LevelButtonClick>();
            button->ImagesToChangeColor.emplace_back(root.GetComponent<engine::Image>());
            ui->Picture(root.transform(), "Marker");
            GameObject* body = GameObject::Create("Body", root.transform());
            ui->Picture(body->transform(), "Frame");
            engine::Image* icon = ui->Picture(body->transform(), "Icon");
            ui->Picture(icon->transform(), "BlindFold");
            button->LevelText = ui->Label(root.transform(), "LevelText");
            button->LevelDetailText = ui->Label(root.transform(), "LevelDetailText");
          }};
}

// A warning's two gun pictures: "CurrentGunImage" and "RecommendedGunImage".
GunUpgradeWarningDisplay* WarningDisplay(MenuUi& ui, GameObject& panel) {
  // The component sits on the warning panel itself, so the pictures and their controller appear
  // and vanish together. It is used for both the small warning in the gun details and the
  // full-size one.
  auto* display = panel.AddComponent<GunUpgradeWarningDisplay>();
  display->CurrentGunImage = ui.Picture(panel.transform(), "CurrentGunImage");
  display->RecommendedGunImage = ui.Picture(panel.transform(), "RecommendedGunImage");
  return display;
}

// A spacer is an otherwise empty object with one child.
engine::Prefab SpacerPrefab(const char* name) {
  return {name, [](GameObject& root) { GameObject::Create("Connector", root.transform()); }};
}

// MenuUi comes in twice for two lifetimes: the reference serves the widgets made right here, the
// shared pointer is handed to the prefabs that keep it.
void BuildLevelScreen(MenuUi& ui, std::shared_ptr<MenuUi> shared, Transform* canvas,
                      LevelSelectionPanelManager& screen) {
  // Level counts come from the level file and colours from the menu's file, so the two can be
  // edited separately. Either array may be absent, and the loop below checks for null before using
  // it.
  EditorDataFile levels("levels.json");
  EditorDataFile data("game_starter.json");
  const nlohmann::json* sizes = levels.Array(levels.root(), "", "chapterSizes", false);
  const nlohmann::json* chapters = data.Array(data.root(), "", "chapters");
  const engine::Color disabled =
      ColorOf(data, data.root(), "", "DisabledColor", engine::Color(0.45f, 0.45f, 0.45f, 1.f));
  // This table and the next hold the addresses of the screen's numbered fields, so the loop can
  // fill them by index n - 1. Each has five entries, so kChapters must not grow past five without
  // extending both.
  Ref<CampaignModeEpisodeButtonsCreator>* creators[] = {
      &screen.Chapter1ButtonCreator, &screen.Chapter2ButtonCreator, &screen.Chapter3ButtonCreator,
      &screen.Chapter4ButtonCreator, &screen.Chapter5ButtonCreator};
  Ref<engine::Scrollbar>* scrollers[] = {
      &screen.Chapter1LevelsScrollerSlider, &screen.Chapter2LevelsScrollerSlider,
      &screen.Chapter3LevelsScrollerSlider, &screen.Chapter4LevelsScrollerSlider,
      &screen.Chapter5LevelsScrollerSlider};
  // The builders hang from the canvas and not from the level panel, so hiding that panel does not
  // deactivate them.
  GameObject* builders = GameObject::Create("ChapterBuilders", canvas);
  Transform* panel = screen.transform();
  for (int n = 1; n <= LevelSelectionPanelManager::kChapters; ++n) {
    const std::string chapter = "Chapter" + std::to_string(n);
    // The handler needs the chapter number, so it is a lambda holding n by value and not a method
    // name. The reference is tested at each press, in case the screen is gone by then.
    ui.Button(panel, "ChapterButtonPressed" + std::to_string(n))
        ->onClick.AddListener([target = Ref<LevelSelectionPanelManager>(&screen), n] {
          if (target) target->ChapterButtonPressed(n);
        });
    GameObject* view = ui.Panel(panel, chapter, false);
    // Appended in chapter order, so chapter n is at index n - 1.
    screen.ChapterButtonObjects.emplace_back(view);
    *scrollers[n - 1] = ui.Scroller(panel, chapter + "LevelsScroller");
    auto* creator = GameObject::Create(chapter + "Builder", builders->transform())
                        ->AddComponent<CampaignModeEpisodeButtonsCreator>();
    creator->ChapterNumber = n;
    const std::string where = "chapterSizes";
    // Chapter 3 reads entry 2 of the array. A missing array gives 10 levels, and 10 is also the
    // default for a missing entry; the accepted range is 0 to 1000.
    creator->TotalLevelsInThisChapter =
        sizes ? levels.Int(*sizes, where, std::to_string(n - 1), 10, 0, 1000) : 10;
    // A chapter beyond the end of the array keeps the builder's own initial colour, while one that
    // has an entry without a usable ThemeColor becomes white.
    if (chapters && n - 1 < static_cast<int>(chapters->size()))
      creator->ThisChaptersThemeColor =
          ColorOf(data, (*chapters)[n - 1], "chapters", "ThemeColor", engine::Color::white());
    creator->DisabledColor = disabled;
    // The buttons go into the chapter's view, so switching that view shows or hides the whole
    // chapter.
    creator->ButtonsParent = view->transform();
    // These are recipes and not objects: no level button exists until a prefab is built. Top and
    // bottom differ only in name here.
    creator->ReferenceButtonTop = LevelButtonPrefab(shared, "LevelTop");
    creator->ReferenceButtonBottom = LevelButtonPrefab(shared, "LevelBottom");
    creator->ReferenceSpace1 = SpacerPrefab("Space1");
    creator->ReferenceSpace2 = SpacerPrefab("Space2");
    // The indicator is a child of the level panel, not of the chapter's view, so hiding the view
    // does not hide it.
    creator->CurrentLevelIndicatorBloopImage =
        ui.Picture(panel, chapter + "Indicator")->gameObject();
    *creators[n - 1] = creator;
  }
  screen.ScrollViewHorizentalSlider = ui.Scroller(panel, "ScrollViewHorizentalSlider");
  // The logos are given as picture names, not as loaded images.
  screen.SniperLogo = "logo_sniper";
  screen.HOstessLogo = "logo_hostage";
  screen.SafeGuardLogo = "logo_safeguard";
  screen.FireModeLogo = "logo_fire";
  screen.BombDefuseLogo = "logo_bomb";
  screen.LockedLogo = "logo_locked";
  ui.Button(panel, "BackButtonPressed", &screen, "BackButtonPressed");
}

// Makes the map's button in every case, but returns a details card for Winter and SciFi only.
// Callers must expect null for the other maps.
CampaignModeMapDetails* MapCard(MenuUi& ui, Transform* panel, int num,
                                CampaignModeMapDetails::WhichMap type,
                                CampaignModeMapSelectionManager& maps) {
  engine::Button* b = ui.Button(panel, "EpisodesPanelPressed" + std::to_string(num));
  // The number is passed on unchanged to EpisodesPanelPressed, so it has to be one that method
  // knows.
  b->onClick.AddListener([target = Ref<CampaignModeMapSelectionManager>(&maps), num] {
    if (target) target->EpisodesPanelPressed(num);
  });
  // Maps other than these two need no unlocking parts, so they end here with just their button.
  if (type != CampaignModeMapDetails::WhichMap::Winter &&
      type != CampaignModeMapDetails::WhichMap::SciFi)
    return nullptr;
  auto* card = b->gameObject()->AddComponent<CampaignModeMapDetails>();
  card->MapType = type;
  const std::string suffix = type == CampaignModeMapDetails::WhichMap::Winter ? "Winter" : "SciFi";
  // The properties, unlock panel and unlock animation are children of the card's button and follow
  // its visibility. The unlock button and the video notice belong to the map panel instead, and
  // have to be shown or hidden separately.
  card->MapsProperties = ui.Panel(b->transform(), "MapsProperties" + suffix);
  card->UnlockMapPanel = ui.Panel(b->transform(), "UnlockMapPanel" + suffix);
  card->UnlockNowButton =
      ui.Button(panel, "UnlockNowButton" + suffix, card, "UnlockMapNowPressed")->gameObject();
  card->UnlockedAnimationObject = ui.Panel(b->transform(), "UnlockedAnimation" + suffix, false);
  card->NoInternetConnectionObject = ui.Panel(panel, "NoVideoNotice" + suffix, false);
  card->AudioSourceForThisPanel = b->gameObject()->AddComponent<engine::AudioSource>();
  card->ErrorSound = engine::AudioClip::Create("error", 0.4f);
  return card;
}

// The map name is both the value stored in MapToUnlock and the key of its prices in the data, so
// it must match the file. The suffix only keeps the names of the two panels' objects apart.
UnlockMapNowPanelCampaignMode* UnlockNowPanel(MenuUi& ui, Transform* canvas, Transform* mapPanel,
                                              const EditorDataFile& data, std::string_view map,
                                              const std::string& suffix) {
  GameObject* g = ui.Panel(canvas, "UnlockMapNowPanel" + suffix, false);
  auto* panel = g->AddComponent<UnlockMapNowPanelCampaignMode>();
  panel->MapToUnlock = std::string(map);
  panel->ThisGameType = UnlockMapNowPanelCampaignMode::GameType::FourVsFour;
  // Any map other than Winter takes the sci-fi default prices, so a third map would need its own
  // branch.
  const bool winter = map == Constants::WinterMap;
  const std::string where = "unlockNow." + std::string(map);
  // The lookup goes down two levels, and prices stays null if either the section or the map's
  // entry is missing.
  const nlohmann::json* prices = nullptr;
  if (const nlohmann::json* all = data.Object(data.root(), "", "unlockNow"))
    prices = data.Object(*all, "unlockNow", map);
  // Stands in when there are no prices, so each read below finds nothing and takes its default.
  // Being a named const object, it lets the conditional yield a reference without copying the
  // JSON.
  const nlohmann::json empty = nlohmann::json::object();
  // The price in the file wins over the constant, and 0 is the lowest accepted value.
  panel->MapCashPrice = data.Int(prices ? *prices : empty, where, "MapCashPrice",
                                 winter ? CampaignModeMapDetails::WinterMapCashPrice
                                        : CampaignModeMapDetails::ScifiMapCashPrice,
                                 0);
  panel->MapGoldPrice = data.Int(prices ? *prices : empty, where, "MapGoldPrice",
                                 winter ? CampaignModeMapDetails::WinterMapGoldPrice
                                        : CampaignModeMapDetails::ScifiMapGoldPrice,
                                 0);
  panel->BuyWithCashButton =
      ui.Button(g->transform(), "BuyWithCashButton", panel, "UnlockWithCashPressed");
  panel->BuyWithGoldButton =
      ui.Button(g->transform(), "BuyWithGoldButton", panel, "UnlockWithGoldPressed");
  panel->UnlockWithWinsButton =
      ui.Button(g->transform(), "UnlockWithWinsButton", panel, "UnlockWithWinsPressed");
  ui.Button(g->transform(), "ClosePressed", panel, "ClosePressed");
  // The opener sits on the map panel, outside the panel it opens, because a button inside a hidden
  // panel could not be pressed.
  ui.Button(mapPanel, "ShowUnlockPanel" + suffix)->onClick.AddListener([g = Ref<GameObject>(g)] {
    if (g) g->SetActive(true);
  });
  return panel;
}
}  // namespace

void GameStarterScene::Build(engine::Scene&) {
  scenes::PlaceTextAndClicks();
  // Held by shared pointer because the level button prefabs go on using it after this function
  // ends; the reference is only for shorter calls below.
  auto shared = std::make_shared<MenuUi>();
  MenuUi& ui = *shared;
  EditorDataFile data("game_starter.json");

  // The arsenal's values: fire rates and win thresholds.
  PlayerEditorData::Load().Apply(
      *GameObject::Create("Values")->AddComponent<PlayerPrefsValuesAll>());
  // This object is outside the canvas, so the settings, match starter and loader stay active
  // whichever panel is showing.
  GameObject* control = GameObject::Create("GameStarter");
  auto* settings = control->AddComponent<BeforeGameStartsSettings>();
  control->AddComponent<GamePlayStarterTorvik>();
  settings->UnlockAnimationAudioSource = control->AddComponent<engine::AudioSource>();
  auto* loader = control->AddComponent<LoadingGameManager>();
  loader->MainCamera = GameObject::Create("MainCamera")->AddComponent<engine::Camera>();
  GameObject* gunCamera = GameObject::Create("GunUpgradeCamera");
  loader->GunUpgradeCamera = gunCamera->AddComponent<engine::Camera>();
  // Only the main camera of the two starts active; the loader holds both.
  gunCamera->SetActive(false);

  GameObject* canvasObject = ui.Canvas("GameStarterCanvas");
  Transform* canvas = canvasObject->transform();

  // The map panel, shared by both modes.
  GameObject* mapObject = ui.Panel(canvas, "MapSelectionPanel", false);
  auto* maps = mapObject->AddComponent<CampaignModeMapSelectionManager>();
  Transform* mapPanel = mapObject->transform();
  // The numbers are the arguments for EpisodesPanelPressed and skip 2, so they are not positions
  // in the row. Industrial and Dirt return null, which is ignored here.
  MapCard(ui, mapPanel, 1, CampaignModeMapDetails::WhichMap::Industrial, *maps);
  MapCard(ui, mapPanel, 3, CampaignModeMapDetails::WhichMap::Dirt, *maps);
  CampaignModeMapDetails* winter =
      MapCard(ui, mapPanel, 4, CampaignModeMapDetails::WhichMap::Winter, *maps);
  CampaignModeMapDetails* scifi =
      MapCard(ui, mapPanel, 5, CampaignModeMapDetails::WhichMap::SciFi, *maps);
  maps->Map1ButtonsPanel = ui.Panel(mapPanel, "Map1ButtonsPanel", false);
  maps->Map2ButtonsPanel = ui.Panel(mapPanel, "Map2ButtonsPanel", false);
  maps->Map3ButtonsPanel = ui.Panel(mapPanel, "Map3ButtonsPanel", false);
  maps->Map4ButtonsPanel = ui.Panel(mapPanel, "Map4ButtonsPanel", false);
  maps->MapSelectionScrollBar = ui.Scroller(mapPanel, "MapSelectionScrollBar");
  maps->NextButton = ui.Button(mapPanel, "NextButton", maps, "NextButtonPressed");
  ui.Button(mapPanel, "BackButtonPressed", maps, "BackButtonPressed");
  // A braced list is evaluated left to right, so the Winter panel and its opener are created
  // before the SciFi ones.
  for (auto* panel : {UnlockNowPanel(ui, canvas, mapPanel, data, Constants::WinterMap, "Winter"),
                      UnlockNowPanel(ui, canvas, mapPanel, data, Constants::SciFiMap, "SciFi")}) {
    // Each panel is given both cards, whichever map it unlocks, so it can reach the right one from
    // its MapToUnlock.
    panel->WinterMapDetails = winter;
    panel->ScifiMapDetails = scifi;
  }

  // The connection gate.
  GameObject* gateObject = ui.Panel(canvas, "InternetConnectionCheckerPanel", false);
  auto* gate = gateObject->AddComponent<NoInternetGameStarter>();
  gateObject->AddComponent<engine::AudioSource>()->clip = engine::AudioClip::Create("alert", 0.5f);
  gate->NoInternetPanel = ui.Panel(gateObject->transform(), "NoInternetPanel", false);
  gate->LoadingPanel = ui.Panel(gateObject->transform(), "GateLoadingPanel", false);
  // Created without a target because its action is only to hide the gate, which the lambda below
  // does.
  engine::Button* okay = ui.Button(gateObject->transform(), "OkayButton");
  okay->onClick.AddListener([gateObject = Ref<GameObject>(gateObject)] {
    if (gateObject) gateObject->SetActive(false);
  });
  gate->OkayButton = okay->gameObject();
  // The gate and the map panel refer to each other: the map panel can open the gate, and the gate
  // can hand control back to the map choice.
  gate->MapSelector = maps;
  maps->InternetConnectionCheckerPanel = gateObject;

  // The weather panel.
  GameObject* weatherObject = ui.Panel(canvas, "WeatherSelectionPanel", false);
  // Keeps the source from playing by itself when the panel is activated; the clips are assigned to
  // the controller further down.
  weatherObject->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* weather = weatherObject->AddComponent<WeatherSelectorMapSelection>();
  Transform* w = weatherObject->transform();
  ui.Button(w, "SetSunnyMode", weather, "SetSunnyMode");
  weather->RainModeButton = ui.Button(w, "RainModeButton", weather, "SetRainMode");
  weather->SnowModeButton = ui.Button(w, "SnowModeButton", weather, "SetSnowMode");
  weather->RainWithCash = ui.Button(w, "RainWithCash", weather, "UnlockRainModeWithCash");
  weather->RainWithGold = ui.Button(w, "RainWithGold", weather, "UnlockRainModeWithGold");
  weather->SnowWithCash = ui.Button(w, "SnowWithCash", weather, "UnlockSnowModeWithCash");
  weather->SnowWithGold = ui.Button(w, "SnowWithGold", weather, "UnlockSnowModeWithGold");
  // Pairs each field's address with its object name, so eight fields are filled by one statement.
  // The list's type is deduced, so all pairs must have the same type; a field of another type,
  // such as a label, cannot join it.
  for (auto [slot, name] : {std::pair{&weather->RainLockImage, "RainLockImage"},
                            std::pair{&weather->SnowLockImage, "SnowLockImage"},
                            std::pair{&weather->RainUnlockPanel, "RainUnlockPanel"},
                            std::pair{&weather->SnowUnlockPanel, "SnowUnlockPanel"},
                            std::pair{&weather->RainPropertiesPanel, "RainPropertiesPanel"},
                            std::pair{&weather->SnowPropertiesPanel, "SnowPropertiesPanel"},
                            std::pair{&weather->RainUnlockedGlowImage, "RainUnlockedGlowImage"},
                            std::pair{&weather->SnowUnlockedGlowImage, "SnowUnlockedGlowImage"}})
    *slot = ui.Panel(w, name);
  weather->RainInsufficientText = ui.Label(w, "RainInsufficientText");
  weather->SnowInsufficientText = ui.Label(w, "SnowInsufficientText");
  // The two notices are switched off separately, as they must not show merely because the weather
  // panel opens.
  weather->RainInsufficientText->gameObject()->SetActive(false);
  weather->SnowInsufficientText->gameObject()->SetActive(false);
  // Needs a name of its own because p below is a reference and may refer to it for all four price
  // reads.
  const nlohmann::json empty = nlohmann::json::object();
  const nlohmann::json* prices = data.Object(data.root(), "", "weather");
  const nlohmann::json& p = prices ? *prices : empty;
  // Without a weather section all four defaults apply, and the gold price is then a tenth of the
  // cash price: 300 against 3000 for rain, 500 against 5000 for snow.
  weather->RainModeCashPrice = data.Int(p, "weather", "RainModeCashPrice", 3000, 0);
  weather->RainModeGoldPrice = data.Int(p, "weather", "RainModeGoldPrice", 300, 0);
  weather->SnowModeCashPrice = data.Int(p, "weather", "SnowModeCashPrice", 5000, 0);
  weather->SnowModeGoldPrice = data.Int(p, "weather", "SnowModeGoldPrice", 500, 0);
  weather->ErrorAudio = engine::AudioClip::Create("error", 0.4f);
  weather->BuyAudio = engine::AudioClip::Create("buy", 0.6f);
  weather->PanelComingInAnimation = engine::AudioClip::Create("panel_in", 0.5f);
  // Lets the weather panel go back to the map panel, which gets the opposite link once this panel
  // is complete.
  weather->MapSelectionPanel = mapObject;
  ui.Button(w, "BackButtonPressed", weather, "BackButtonPressed");
  maps->WeatherSelectionPanel = weatherObject;

  // The campaign's chapters and levels.
  GameObject* levelsObject = ui.Panel(canvas, "NewLevelsModeObject", false);
  auto* levels = levelsObject->AddComponent<LevelSelectionPanelManager>();
  BuildLevelScreen(ui, shared, canvas, *levels);
  // The screen's own content is finished at this point; what follows ties it to panels outside it,
  // the gun choice and loading panel being added once they exist.
  levels->MapSelectionPanel = mapObject;
  levels->LevelSelectionPanel = levelsObject;

  // The gun choice: the catalogue's arsenal on the same object, its picker and ammunition tiles.
  const GunCatalogueData catalogue = GunCatalogueData::Load();
  // The same loaded catalogue fills these details and the arsenal's display below, so both work
  // from the same data.
  catalogue.Apply(*GameObject::Create("GunCatalogue")->AddComponent<NewGunsUnlockDetails>());
  // The two controllers live on an object beside the visible panel, so they stay active while the
  // panel is hidden.
  GameObject* guns = GameObject::Create("GunSelection", canvas);
  auto* choice = guns->AddComponent<GunSelectBeforeGameplay>();
  auto* arsenal = guns->AddComponent<NewGunsArsenalPanelManager>();
  // Tells the arsenal that it serves the choice before a match.
  arsenal->IsGunSelectionBeforeGamePlay = true;
  GameObject* selection = ui.Panel(canvas, "SelectionPanel", false);
  Transform* s = selection->transform();
  choice->SelectionPanel = selection;
  // Both controllers hold the same panel, so a change of its visibility by one is seen by the
  // other.
  arsenal->ArsenalPanel = selection;
  arsenal->OwnText = ui.Label(s, "OwnText", "OWNED")->gameObject();
  arsenal->PriceText = ui.Label(s, "PriceText");
  // The returned object is the parent for the warning and for the use and category buttons, so the
  // arsenal has to be placed before any of them.
  Transform* details = scenes::PlaceGunArsenal(ui, *arsenal, *selection, catalogue)->transform();
  choice->SelectWeaponHeaderText = ui.Label(s, "SelectWeaponHeaderText");
  choice->YouCanCarryText = ui.Label(s, "YouCanCarryText")->gameObject();
  GameObject* warning = ui.Panel(details, "GunUpgradeWarningText", false);
  choice->GunUpgradeWarningText = warning;
  choice->WarningInGunDetailsPanel = WarningDisplay(ui, *warning);
  // The warning's own road to the recommended gun; it goes once the player has taken it.
  engine::Button* recommended =
      ui.Button(warning->transform(), "ShowRecommendedGun", choice, "ShowRecommendedGun");
  // Adding the button to this list lets the choice hide it separately from the warning text around
  // it.
  choice->ObjectsToSetFalseForUpgradeWarning.emplace_back(recommended->gameObject());
  // One press uses the gun on display and hides the button until another gun shows.
  engine::Button* use = ui.Button(details, "UseButton", arsenal, "UseButtonPressed");
  // A second listener on the same button: the arsenal's method is bound when the button is created
  // and the choice's is added here. Both methods have the same name but belong to different
  // components.
  use->onClick.AddListener(Ref<engine::Component>(choice), "UseButtonPressed");
  // Both controllers keep the same button object, so either one can hide or restore it.
  choice->UseButton = arsenal->UseButton = use->gameObject();
  // The presses go to the arsenal, which switches the category; the choice keeps the buttons only
  // as references.
  choice->CategorieSelectionPistol =
      ui.Button(details, "CategorieSelectionPistol", arsenal, "PistolCategoriePressed");
  choice->CategorieSelectionRifle =
      ui.Button(details, "CategorieSelectionRifle", arsenal, "RifleCategoriePressed");
  choice->CategorieSelectionSniper =
      ui.Button(details, "CategorieSelectionSniper", arsenal, "SniperCategoriePressed");
  choice->StartGameButton = ui.Button(s, "StartGameButton", choice, "StartGamePressed");
  // Belongs to the canvas and not to the selection panel, so it can show whether or not that panel
  // is active.
  GameObject* wrongGun = ui.Panel(canvas, "WrongGunWarningPanel", false);
  ui.Button(wrongGun->transform(), "IgnoreWarningAndStartGame", choice,
            "IgnoreWarningAndStartGame");
  // The choice now holds two separate displays, one in the gun details and one in this panel, each
  // with its own pictures.
  choice->WarningInBigPanel = WarningDisplay(ui, *wrongGun);
  engine::Button* take =
      ui.Button(wrongGun->transform(), "TakeRecommendedGun", choice, "ShowRecommendedGun");
  // Taking the recommended gun also closes the warning, so the player returns to the selection.
  // Ignoring the warning has no such listener, as that button goes on to start the game.
  take->onClick.AddListener([wrongGun = Ref<GameObject>(wrongGun)] {
    if (wrongGun) wrongGun->SetActive(false);
  });
  choice->WrongGunWarningPanel = wrongGun;
  choice->WeatherSelectionPanelBeforeGameplay = weatherObject;
  choice->GameStartAudioSource = guns->AddComponent<engine::AudioSource>();
  choice->FightClip = engine::AudioClip::Create("fight", 0.8f);
  choice->NormalButtonClickClip = engine::AudioClip::Create("click", 0.2f);
  // The level screen holds the choice component itself, not its panel, so it can call the choice
  // directly.
  levels->GunSelectionObject = choice;
  levels->InternetCheckerLoadingPanel = ui.Panel(canvas, "InternetCheckerLoadingPanel", false);
  auto* picker = selection->AddComponent<LevelSelectionDefaultWeaponSelection>();
  // Holds the addresses of one gun's five fields in the picker, so the three guns can be wired by
  // one loop. The addresses are used only inside that loop.
  struct PickerGun {
    const char* name;
    Ref<engine::Text>* use;
    Ref<GameObject>*lowAmmo, *glow, *ammoGlow;
    Ref<engine::Image>* border;
  };
  for (const PickerGun& g :
       {PickerGun{"Scar", &picker->UsingScarText, &picker->ScarLowAmmoText, &picker->ScarGlow,
                  &picker->ScarAmmoGlow, &picker->ScarBorder},
        PickerGun{"AR15", &picker->UsingAR15Text, &picker->AR15LowAmmoText, &picker->AR15Glow,
                  &picker->AR15AmmoGlow, &picker->AR15Border},
        PickerGun{"Sniper", &picker->UsingSniperText, &picker->SniperLowAmmoText,
                  &picker->SniperGlow, &picker->SniperAmmoGlow, &picker->SniperBorder}}) {
    // The short name builds both object and method names: "AR15" gives the button "AR15Pressed",
    // bound to the picker method of that name, and the label "UsingAR15Text". Changing it
    // therefore changes which method is called.
    const std::string n = g.name;
    ui.Button(s, n + "Pressed", picker, n + "Pressed");
    *g.use = ui.Label(s, "Using" + n + "Text");
    *g.lowAmmo = ui.Label(s, n + "LowAmmoText")->gameObject();
    *g.glow = ui.Panel(s, n + "Glow");
    *g.ammoGlow = ui.Panel(s, n + "AmmoGlow");
    *g.border = ui.Picture(s, n + "Border");
  }
  // One tile for grenades and one for each of the picker's three guns. The constants are used as
  // indexes and in button names, so they must differ from each other.
  for (int index : {Constants::GrenadesNumberIndex, Constants::ScarGunIndex,
                    Constants::AR15GunIndex, Constants::SniperGunIndex}) {
    const std::string n = std::to_string(index);
    // Created without a target, because the tile that handles the press lives on this very button
    // and does not exist yet. The listener is added once it does.
    engine::Button* b = ui.Button(s, "WatchVideoPressed" + n);
    auto* tile = b->gameObject()->AddComponent<LevelSelectionBuyAmmo>();
    b->onClick.AddListener(Ref<engine::Component>(tile), "WatchVideoPressed");
    // The tiles are otherwise built alike; this index is what tells each one which ammunition it
    // stands for.
    tile->GunIndex = index;
    tile->TotalMagazineText = ui.Label(b->transform(), "TotalMagazineText");
    tile->TotalBulletText = ui.Label(b->transform(), "TotalBulletText");
    tile->AmmoPrice = ui.Label(b->transform(), "AmmoPrice");
    tile->LowAmmoText = ui.Label(b->transform(), "LowAmmoText")->gameObject();
    tile->VideoIcon = ui.Picture(b->transform(), "VideoIcon")->gameObject();
    tile->ClickSound = b->gameObject()->AddComponent<engine::AudioSource>();
    tile->BuySound = engine::AudioClip::Create("buy", 0.6f);
  }

  // The low-ammunition panel.
  GameObject* lowObject = ui.Panel(canvas, "LowAmmoWarningPanel", false);
  auto* low = lowObject->AddComponent<LowAmmoWarningManagerGamestarter>();
  Transform* l = lowObject->transform();
  // The map panel is shared by both modes, so this field gets the same object as the others that
  // refer to map selection.
  low->MapSelection4Vs4 = mapObject;
  low->LevelSelectionPanel = levelsObject;
  // Despite the field's name this is the gun selection panel, not the canvas.
  low->LevelSelectionCanvas = selection;
  low->BuyAmmoWithAdButton =
      ui.Button(l, "BuyAmmoWithAdButton", low, "BuyAmmoWithAdPressed")->gameObject();
  low->BuyAmmoWithCashButton =
      ui.Button(l, "BuyAmmoWithCashButton", low, "BuyAmmoWithCashPressed")->gameObject();
  low->FightButton = ui.Button(l, "FightButton", low, "FightPressed")->gameObject();
  ui.Button(l, "ClosePressed", low, "ClosePressed");
  // Hidden separately, so the low-ammunition panel can open without this notice.
  low->AdNotReadyDisplay = ui.Panel(l, "AdNotReadyDisplay", false);
  low->TotalCash = ui.Label(l, "TotalCash");
  low->TotalGold = ui.Label(l, "TotalGold");
  low->TotalBullets = ui.Label(l, "TotalBullets");
  low->GunImage = ui.Picture(l, "GunImage");
  // The gun pictures are given by name; GunImage above is the single picture that can show any of
  // them.
  low->ScarGun = "gun_scar";
  low->AR15Gun = "gun_ar15";
  low->SniperGun = "gun_sniper";

  // The loading panel.
  GameObject* loading = ui.Panel(canvas, "LoadingPanel", false);
  // The loader, the map panel and the level screen all get this one panel, so whichever path leads
  // to the match shows the same loading screen.
  loader->LoadingPanel = loading;
  loader->LoadingSlider = ui.Bar(loading->transform(), "LoadingSlider");
  // The coming match's tip, without moving the tables on: the match's own loading screen does.
  loader->TipsMessage = ui.Label(loading->transform(), "TipsMessage");
  loader->TipsMessage->gameObject()->AddComponent<TipsMessageGetter>();
  // The loader was created before any panel, so its links to them can be made only now.
  loader->LevelsPanel = levelsObject;
  loader->MapSelectionPanle = mapObject;
  maps->LoadingPanel = loading;
  levels->LoadingPanel = loading;

  // The settings component was also created first; these are the panels it can send the player to,
  // and they must all exist by this point.
  settings->LowAmmoWarningPanel = lowObject;
  settings->MapSelectionPanel = mapObject;
  settings->NewLevelsModeObject = levelsObject;
  settings->WeatherSelectionPanel = weatherObject;

  // The two video offers for cash and gold, over every panel of the screen.
  const engine::Prefab offers = scenes::GameStarterAdOffersPrefab();
  // The offers get a root object of their own under the prefab's name. As they are not children of
  // the canvas, hiding or rearranging its panels does not touch them.
  offers.build(*GameObject::Create(offers.name));
}
