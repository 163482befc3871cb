/*
 * Offers a skin for a rewarded video and takes the player out of the scene afterwards. Start reads
 * the unlocked skins, ShowUnlockPanel picks a gun, and a press on the unlock button requests the
 * video with a callback for either the skin or the gun upgrade. Three flags keep the flow single:
 * _chosen blocks a second request, _awaitingReward lets one callback through per request, and
 * _left allows one exit. A skin reward leaves through a timed coroutine here, while an earned
 * upgrade leaves through the upgrade panel's own coroutine.
 */
#include "frontend/GunsSkinUnlockPanelManager.h"

#include "core/Constants.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/storage/Prefs.h"
#include "frontend/FourVsFourUnlockedPanel.h"
#include "frontend/GunUpgraderAfterGameFinished.h"
#include "frontend/UnlockPanelGun.h"
#include "match/GameComponentsDoNotDestroy.h"
#include "match/ResolutionSetter.h"
#include "services/FireBaseEventsManagerTorvik.h"
#include "services/RateUsController.h"
#include "services/RewardedOffer.h"

engine::Ref<GunsSkinUnlockPanelManager> GunsSkinUnlockPanelManager::Instance;

namespace {
using Data = Zelkora::AdManager::RewardCallbackData;
const bool registered =
    engine::ProcessStatics::Register([] { GunsSkinUnlockPanelManager::Instance = nullptr; });

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

GunsSkinUnlockPanelManager* GunsSkinUnlockPanelManager::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<GunsSkinUnlockPanelManager>();
  return Instance.get();
}

void GunsSkinUnlockPanelManager::Awake() {
  Instance = this;
}

void GunsSkinUnlockPanelManager::OnDestroy() {
  // Clears the reference only if it still points here, so destroying an old instance does not drop
  // a newer one.
  if (Instance.get() == this) Instance = nullptr;
}

void GunsSkinUnlockPanelManager::Start() {
  _thisAudiosource = GetComponent<engine::AudioSource>();
  using engine::Prefs;
  // A missing preference counts as locked. The flags are read once and not refreshed after a
  // purchase.
  _scarskin1 = Prefs::GetInt(Constants::IsScarSkin1Unlocked, 0) == 1;
  _scarskin2 = Prefs::GetInt(Constants::IsScarSkin2Unlocked, 0) == 1;
  _ar15skin1 = Prefs::GetInt(Constants::IsAr15Skin1Unlocked, 0) == 1;
  _ar15skin2 = Prefs::GetInt(Constants::IsAr15Skin2Unlocked, 0) == 1;
  _sniperskin1 = Prefs::GetInt(Constants::IsSniperSkin1Unlocked, 0) == 1;
  _sniperskin2 = Prefs::GetInt(Constants::IsSniperSkin2Unlocked, 0) == 1;
  Show(UpgradePanel, false);
  Show(SkinPanel, false);
  StartCoroutine(ShowUnlockPanel());
}

engine::Coroutine GunsSkinUnlockPanelManager::ShowUnlockPanel() {
  // Waiting gives the upgrade panels' Start time to set the step that IsFullyUpgraded reads;
  // before that it would still be the initial value.
  co_await engine::WaitForEndOfFrame{};
  _scarUpgraded = ScarGunUpgrade && ScarGunUpgrade->IsFullyUpgraded();
  _ar15Upgraded = AR15GunUpgrade && AR15GunUpgrade->IsFullyUpgraded();
  _sniperUpgraded = SniperGunUpgrade && SniperGunUpgrade->IsFullyUpgraded();
  _isSkinTurn = true;
  // No offer is possible when all three guns have both skins or the default index is none of the
  // three, so the scene is left at once.
  if (!ShowSkinPanel(RemoteValueFetch::DefaultGunIndex)) Leave(Constants::GameStarterScene);
}

// Prefers the gun in use while it still has something to offer, otherwise tries the two others in
// an order set by the draw. With gun 1 in use and done, a true draw tries 0 and then 2, a false
// one 2 and then 0. Returns -1 when all are done or the gun in use is outside the three.
int GunsSkinUnlockPanelManager::Choose(int gunInUse, const bool done[3], bool draw) {
  const int in = gunInUse - Constants::ScarGunIndex;
  if (in < 0 || in > 2) return -1;
  if (!done[in]) return in;
  // The two other guns in the order the draw gives.
  static constexpr int kDrawOne[3][2] = {{1, 2}, {0, 2}, {0, 1}};
  static constexpr int kDrawZero[3][2] = {{2, 1}, {2, 0}, {1, 0}};
  const int(&order)[2] = draw ? kDrawOne[in] : kDrawZero[in];
  for (int gun : order)
    if (!done[gun]) return gun;
  return -1;
}

bool GunsSkinUnlockPanelManager::ShowSkinPanel(int i) {
  const bool done[3] = {_scarskin1 && _scarskin2, _ar15skin1 && _ar15skin2,
                        _sniperskin1 && _sniperskin2};
  const int gun = Choose(i, done, engine::Random::Range(0, 2) == 1);
  if (gun == 0) ShowScarGun();
  if (gun == 1) ShowAr15Gun();
  if (gun == 2) ShowSniperGun();
  return gun >= 0;
}

bool GunsSkinUnlockPanelManager::ShowGunUpgradePanel(int i) {
  const bool done[3] = {_scarUpgraded, _ar15Upgraded, _sniperUpgraded};
  const int gun = Choose(i, done, engine::Random::Range(0, 2) == 1);
  const engine::Ref<GunUpgraderAfterGameFinished> panels[3] = {ScarGunUpgrade, AR15GunUpgrade,
                                                               SniperGunUpgrade};
  // Checked before anything is shown, so a false result leaves the panels and the turn flag
  // untouched.
  if (gun < 0 || !panels[gun]) return false;
  _isSkinTurn = false;
  Show(UpgradePanel, true);
  panels[gun]->ShowThisPanel();
  return true;
}

void GunsSkinUnlockPanelManager::ShowGun(const engine::Ref<UnlockPanelGun>& gun) {
  Show(SkinPanel, true);
  Show(ThisUnlockPanel, true);
  // Stored even when unset, so that a reward cannot be paid to a gun shown earlier.
  _currentSkinPanel = gun;
  if (!gun) return;
  gun->gameObject()->SetActive(true);
  gun->ShowNextSkin();
}

void GunsSkinUnlockPanelManager::ShowScarGun() {
  ShowGun(ScarGunSkinUnlocker);
}

void GunsSkinUnlockPanelManager::ShowAr15Gun() {
  ShowGun(AR15GunSkinUnlocker);
}

void GunsSkinUnlockPanelManager::ShowSniperGun() {
  ShowGun(SniperGunSkinUnlocker);
}

void GunsSkinUnlockPanelManager::SetCurrentGunUpgradePanel(GunUpgraderAfterGameFinished* panel) {
  _currentGunUpgradePanel = panel;
}

void GunsSkinUnlockPanelManager::DisableChoices() {
  if (SkinUnlockButton) SkinUnlockButton->interactable = false;
  if (SkinNotNowButton) SkinNotNowButton->interactable = false;
}

void GunsSkinUnlockPanelManager::UnlockNowPressed() {
  // NotNowPressed sets this flag too, so no video can be requested after declining.
  if (_chosen) return;
  _chosen = true;
  DisableChoices();
  using Callback = Zelkora::AdManager::AdRequestHandler::RewardCallback;
  // The receiver is fixed at the press by whose turn it is; the upgrade panel clears _isSkinTurn
  // before calling here.
  Callback callback = _isSkinTurn
                          ? Callback::Bind(this, &GunsSkinUnlockPanelManager::SkinUnlockPressed)
                          : Callback::Bind(this, &GunsSkinUnlockPanelManager::GunUpgradePressed);
  if (RequestRewardedVideo(std::move(callback))) {
    _awaitingReward = true;
    return;
  }
  Show(NoInternetPanel, true);
  // With no video to show, the notice stays for two seconds and the scene is then left as if
  // declined. That works although _chosen is already set, because NotNowPressed tests only _left.
  Invoke("NotNowPressed", kNoVideoWait);
}

void GunsSkinUnlockPanelManager::NotNowPressed() {
  _chosen = true;
  DisableChoices();
  if (_left) return;
  if (auto* rate = RateUsController::GetInstance()) {
    // The rating controller takes over from here; with _left set, a later call to Leave does
    // nothing.
    _left = true;
    rate->CheckForRateUs();
    return;
  }
  // The flag picks the scene, so it may be cleared only after this call.
  Leave(FourVsFourUnlockedPanel::FourVs4JustUnlocked ? Constants::MainMenuScene
                                                     : Constants::GameStarterScene);
  FourVsFourUnlockedPanel::FourVs4JustUnlocked = false;
}

void GunsSkinUnlockPanelManager::SkinUnlockPressed(Data data) {
  // A repeated callback for the same request stops here, so the skin is not bought twice.
  if (!_awaitingReward) return;
  _awaitingReward = false;
  const bool earned = data == Data::Earned;
  if (earned) {
    if (_currentSkinPanel) _currentSkinPanel->BuySkinClicked();
    if (_thisAudiosource && EarnedClip) _thisAudiosource->PlayOneShot(EarnedClip);
  }
  // The buttons go away on success and failure alike, since both end in the timed exit below.
  if (SkinNotNowButton) SkinNotNowButton->gameObject()->SetActive(false);
  if (SkinUnlockButton) SkinUnlockButton->gameObject()->SetActive(false);
  if (SkinHeaderText)
    SkinHeaderText->text = earned ? "C O N G R A T U L A T I O N S !" : "F A I L E D !";
  if (SuccessfulText) {
    SuccessfulText->text = earned ? "S K I N   U N L O C K E D   S U C C E S S F U L L Y !"
                                  : "S K I N   U N L O C K E D   F A I L E D !";
    SuccessfulText->gameObject()->SetActive(true);
  }
  if (SkinText) SkinText->SetEnabled(false);
  if (DescriptionText) DescriptionText->SetEnabled(false);
  StartCoroutine(LoadMainScene());
  if (earned) FireBaseEventsManagerTorvik::SkinUnlocked();
}

void GunsSkinUnlockPanelManager::GunUpgradePressed(Data data) {
  if (!_awaitingReward) return;
  _awaitingReward = false;
  if (data != Data::Earned) {
    // Nothing was earned: the way out is the same as declining.
    _chosen = false;
    NotNowPressed();
    return;
  }
  // No exit is started here: UpdateSliders shows SuccessfulText and loads the scene when its
  // animation is over, so the texts below are ready by then.
  if (_currentGunUpgradePanel) _currentGunUpgradePanel->AdViewedForUpdateFeatures();
  if (SuccessfulText) SuccessfulText->text = "G U N   U P G R A D E D   S U C C E S S F U L L Y !";
  if (UpgradeHeaderText) UpgradeHeaderText->text = "C O N G R A T U L A T I O N S !";
}

engine::Coroutine GunsSkinUnlockPanelManager::LoadMainScene() {
  // Leaves the result on screen for three seconds.
  co_await engine::WaitForSeconds{kLeaveWait};
  OkayPressedAfterAdViewed();
}

// Reached from the timer and by name through the method table; whichever comes second is stopped
// by _left.
void GunsSkinUnlockPanelManager::OkayPressedAfterAdViewed() {
  if (FourVsFourUnlockedPanel::FourVs4JustUnlocked) {
    FourVsFourUnlockedPanel::FourVs4JustUnlocked = false;
    Leave(Constants::MainMenuScene);
    return;
  }
  Leave(Constants::GameStarterScene);
}

void GunsSkinUnlockPanelManager::Leave(std::string_view scene) {
  // Keeps the root object from being destroyed and a scene from being loaded twice.
  if (_left) return;
  _left = true;
  if (auto* root = GameComponentsDoNotDestroy::GetInstance()) engine::Destroy(root->gameObject());
  engine::SceneManager::LoadScene(scene);
  // The menus are drawn at the device's own size again.
  if (auto* resolution = ResolutionSetter::GetInstance()) resolution->GamePlayFinished();
}

// UnlockNowPressed passes "NotNowPressed" to Invoke as a string, so a rename has to change both
// places.
const engine::MethodTable* GunsSkinUnlockPanelManager::Methods() const {
  using G = GunsSkinUnlockPanelManager;
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("UnlockNowPressed", &G::UnlockNowPressed)
          .Add("NotNowPressed", &G::NotNowPressed)
          .Add("OkayPressedAfterAdViewed", &G::OkayPressedAfterAdViewed);
  return &table;
}
