/*
 * Builds the profile side of the main menu and connects its components to the widgets they drive.
 * PlaceMainMenuProfile is the entry: it fills the profile panel when the shell has one, then the
 * home's images, the intro panel and the notification object. The profile panel loads its editor
 * data once and applies that same data to the avatar holder, the chart and the profile component.
 * The helpers only create objects and assign references; showing, hiding and filling them with
 * values is left to the components.
 */
#include "scenes/MainMenuProfile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/presentation/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/EditAvatarMainMenu.h"
#include "frontend/EditUserName.h"
#include "frontend/FlagImageInHomeSetter.h"
#include "frontend/Graph.h"
#include "frontend/HomeBGImageSetterFromRemote.h"
#include "frontend/MainSceneManagerMainMenu.h"
#include "frontend/PlayerProfileManagerMainMenu.h"
#include "frontend/ProfileImageHolderMainMenu.h"
#include "frontend/ProfileImagePanelMainMenu.h"
#include "frontend/ProfileScreenEditorData.h"
#include "missions/FirstGameInformationTextAnimation.h"
#include "scenes/MenuUi.h"
#include "services/PushNotificationManager.h"

namespace scenes {

namespace {

using engine::GameObject;

constexpr glm::vec2 kChartSize{800.f, 400.f};
// Two separate thicknesses, not one strip's size: x is the width of the Y axis strip, y the height
// of the X axis strip.
constexpr glm::vec2 kAxisStrip{60.f, 40.f};
constexpr glm::vec2 kRowSize{240.f, 30.f};
constexpr glm::vec4 kKillsColor{0.9f, 0.2f, 0.2f, 1.f};
constexpr glm::vec4 kHeadShotColor{1.f, 0.8f, 0.1f, 1.f};

// Reuses the RectTransform if the object already has one, so it works both on panels made by
// MenuUi and on bare objects. Both anchors sit on the same corner of the parent, which makes
// `size` the real size and `at` a plain offset from that corner; the rectangle does not stretch
// with its parent.
engine::RectTransform* Rect(GameObject& g, glm::vec2 size, glm::vec2 at = {0.f, 0.f}) {
  auto* rt = g.GetComponent<engine::RectTransform>();
  if (!rt) rt = g.AddComponent<engine::RectTransform>();
  rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return rt;
}

// The chart's area with its two label strips; the axes are labelled when the panel first
// opens, so the sizes are set before.
void Chart(MenuUi& ui, GameObject& panel, const ProfileScreenEditorData& data) {
  GameObject* chart = ui.Panel(panel.transform(), "Graph");
  Rect(*chart, kChartSize);
  GameObject* x = GameObject::Create("XAxis", chart->transform());
  GameObject* y = GameObject::Create("YAxis", chart->transform());
  auto* graph = chart->AddComponent<Graph>();
  // Each strip is moved out by its own thickness to keep the labels off the plotted area: the X
  // strip is 800 by 40 at y = -40, the Y strip 60 by 400 at x = -60.
  graph->XAxis = Rect(*x, {kChartSize.x, kAxisStrip.y}, {0.f, -kAxisStrip.y});
  graph->YAxis = Rect(*y, {kAxisStrip.x, kChartSize.y}, {-kAxisStrip.x, 0.f});
  graph->DotSprite = "graph_dot";
  graph->AxisFont = "Default";
  data.Apply(*graph);
}

// The panel is returned inactive, and the caller stores it in the profile component as
// EditUserNamePanel.
GameObject* NameEditor(MenuUi& ui, engine::Transform* root) {
  GameObject* editor = ui.Panel(root, "EditUserNamePanel", false);
  auto* edit = editor->AddComponent<EditUserName>();
  // The field's background takes the tap that starts typing; its label shows what is typed.
  GameObject* input = GameObject::Create("UserNameInput", editor->transform());
  // The input is created directly and not through a MenuUi helper, so it has to be given its cell
  // by hand.
  ui.PlaceInCell(*input);
  input->AddComponent<engine::Image>();
  auto* field = input->AddComponent<engine::InputField>();
  field->textComponent = ui.Label(input->transform(), "UserNameText");
  edit->UserNameInput = field;
  // The button fades through its first child's label.
  engine::Button* change = ui.Button(editor->transform(), "UserNameChangeButton");
  ui.Label(change->transform(), "Label", "CHANGE");
  edit->UserNameChangeButton = change;
  edit->CloseButton = ui.Button(editor->transform(), "CloseButton");
  return editor;
}

// Returned inactive like the name editor. The cancel button belongs to the outer panel's
// component, while the avatars are handled by a second component on the inner "AvatarSlots" panel.
GameObject* AvatarPicker(MenuUi& ui, engine::Transform* root) {
  GameObject* panel = ui.Panel(root, "EditAvatarPanel", false);
  panel->AddComponent<EditAvatarMainMenu>()->CancelButton =
      ui.Button(panel->transform(), "CancelButton");
  // The first slot: a highlight with the avatar button as its first child; the picker copies
  // it for every further avatar, and each copy's button takes a cell of its own.
  GameObject* slots = ui.Panel(panel->transform(), "AvatarSlots");
  GameObject* slot = GameObject::Create("SelectedBackground", slots->transform());
  // The slot is a bare object, so it gets its size here: exactly one menu cell.
  Rect(*slot, {MenuUi::kCellWidth, MenuUi::kCellHeight});
  auto* highlight = slot->AddComponent<engine::Image>();
  ui.Button(slot->transform(), "AvatarButton");
  slots->AddComponent<ProfileImagePanelMainMenu>()->SelectedBackground = highlight;
  return panel;
}

// `root` is used only as the parent of the two editors; everything else goes inside the panel
// itself.
void ProfilePanel(MenuUi& ui, GameObject& profilePanel, engine::Transform* root) {
  const ProfileScreenEditorData data = ProfileScreenEditorData::Load();
  // The avatar holder lives on an object of its own, so it has to be in place before this runs.
  // When there is none, its share of the data is skipped and the panel is still built.
  if (auto* holder = ProfileImageHolderMainMenu::GetInstance()) data.Apply(*holder);

  engine::Transform* at = profilePanel.transform();
  Chart(ui, profilePanel, data);
  GameObject* rows = ui.Panel(at, "StatRows");
  auto* profile = profilePanel.AddComponent<PlayerProfileManagerMainMenu>();
  profile->ProfilePanel = &profilePanel;
  profile->HeadShotColor = kHeadShotColor;
  profile->KillsColor = kKillsColor;
  profile->HeadshotIndexImage = ui.Picture(at, "HeadshotIndexImage");
  profile->KillsIndexImage = ui.Picture(at, "KillsIndexImage");
  profile->TotalGameText = ui.Label(rows->transform(), "TotalGameText", "TOTAL GAMES");
  profile->TotalGameCount = ui.Label(rows->transform(), "TotalGameCount");
  // Both labels are 240 by 30, with the caption at x = 0 and the count at x = 300, which leaves a
  // gap of 60 between the two columns.
  for (engine::Text* first : {profile->TotalGameText.get(), profile->TotalGameCount.get()})
    Rect(*first->gameObject(), kRowSize,
         {first == profile->TotalGameText.get() ? 0.f : 300.f, 0.f});
  profile->UserName = ui.Label(at, "UserName");
  profile->Rating = ui.Picture(at, "Rating");
  profile->KillDeathRatio = ui.Picture(at, "KillDeathRatio");
  profile->WinLossPercentage = ui.Picture(at, "WinLossPercentage");
  profile->HeadShotPercentage = ui.Picture(at, "HeadShotPercentage");
  profile->RatingText = ui.Label(at, "RatingText");
  profile->WinLossText = ui.Label(at, "WinLossText");
  profile->KillDeathText = ui.Label(at, "KillDeathText");
  profile->HeadShotPercentText = ui.Label(at, "HeadShotPercentText");
  profile->ProfileImage = ui.Picture(at, "ProfileImage");
  profile->CashText = ui.Label(at, "CashText");
  profile->GoldText = ui.Label(at, "GoldText");
  // The profile keeps the notice as an object and not as a label, so it is switched on or off as a
  // whole.
  profile->NoDataAvailabe = ui.Label(at, "NoDataAvailabe", "NO DATA AVAILABLE")->gameObject();
  profile->EditUserNameButton = ui.Button(at, "EditUserNameButton");
  profile->EditImageButton = ui.Button(at, "EditImageButton");
  profile->BackButton = ui.Button(at, "BackButton");
  // Both editors hang under `root` and not under this panel, so their visibility does not depend
  // on the profile panel staying active.
  profile->EditUserNamePanel = NameEditor(ui, root);
  profile->EditAvatarPanel = AvatarPicker(ui, root);
  // Applied last, when the references above are all assigned.
  data.Apply(*profile);
}

// The setters sit on their own object because the background starts inactive: a component placed
// on the image itself would be asleep with it and could not bring it up. They are still children
// of the home, so they sleep when the home is hidden.
void HomeImages(MenuUi& ui, GameObject& home) {
  GameObject* setters = GameObject::Create("HomeImageSetters", home.transform());
  engine::Image* background = ui.Picture(home.transform(), "HomeCustomBgImage");
  background->gameObject()->SetActive(false);
  setters->AddComponent<HomeBGImageSetterFromRemote>()->HomeCustomBgImage = background;
  auto* flag = setters->AddComponent<FlagImageInHomeSetter>();
  flag->DandaImage = ui.Picture(home.transform(), "DandaImage")->gameObject();
  flag->FlagMaterial = engine::Material::Create("Flag");
}

// The component on the intro panel is given both the home and the intro, so it can switch from one
// to the other. The button's second "StartPressed" is the method called on that component, passed
// as text: renaming the method means changing the string too.
void Intro(MenuUi& ui, GameObject& home, GameObject& intro) {
  auto* first = intro.AddComponent<FirstGameInformationTextAnimation>();
  first->UICanvas = &home;
  first->MyCanvas = &intro;
  ui.Button(intro.transform(), "StartPressed", first, "StartPressed");
  GameObject* loading = ui.Panel(intro.transform(), "LoadingObject", false);
  first->LoadingObject = loading;
}

}  // namespace

// `home` must already have its parent, because that parent becomes the root for the editor panels,
// which end up beside the home.
void PlaceMainMenuProfile(MenuUi& ui, GameObject& home, GameObject& intro,
                          MainSceneManagerMainMenu& shell) {
  engine::Transform* root = home.transform()->parent();
  if (shell.PlayerProfile) ProfilePanel(ui, *shell.PlayerProfile, root);
  HomeImages(ui, home);
  Intro(ui, home, intro);
  // Created without a parent, so no panel that is hidden or shown affects it.
  GameObject::Create("PushNotifications")->AddComponent<PushNotificationManager>();
}

}  // namespace scenes
