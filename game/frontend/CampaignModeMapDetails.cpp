/*
 * Switches a map card between locked and unlocked from a saved flag per map, and runs the
 * rewarded-ad path that sets the flag. Enabling the card reads the flag. A press asks for an ad,
 * whose result arrives in UnlockMap; that saves the flag and shows the new state through
 * UnlockThisMap. With no ad loaded, a notice appears instead and a coroutine hides it again.
 */
#include "frontend/CampaignModeMapDetails.h"

#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/presentation/AudioSource.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "frontend/MenuMusic.h"
#include "services/AdRequestHandler.h"
#include "services/FireBaseEventsManagerTorvik.h"

int CampaignModeMapDetails::WinterMapCashPrice = 10000;
int CampaignModeMapDetails::ScifiMapCashPrice = 20000;
int CampaignModeMapDetails::WinterMapGoldPrice = 1000;
int CampaignModeMapDetails::ScifiMapGoldPrice = 2000;

namespace {
// The callback repeats the four values defined above, so both lists have to be changed together.
const bool registered = engine::ProcessStatics::Register([] {
  CampaignModeMapDetails::WinterMapCashPrice = 10000;
  CampaignModeMapDetails::ScifiMapCashPrice = 20000;
  CampaignModeMapDetails::WinterMapGoldPrice = 1000;
  CampaignModeMapDetails::ScifiMapGoldPrice = 2000;
});

void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

// The properties and the unlock panel are opposites, and the button on the card's own object
// follows them, so a locked card can't be pressed.
void CampaignModeMapDetails::ShowLocked(bool locked) {
  SetActive(MapsProperties, !locked);
  SetActive(UnlockMapPanel, locked);
  if (auto* button = GetComponent<engine::Button>()) button->interactable = !locked;
}

void CampaignModeMapDetails::OnEnable() {
  if (MapType == WhichMap::SciFi) {
    // A flag that was never saved reads as 0, so the map starts out locked.
    const bool unlocked = engine::Prefs::GetInt(Constants::IsSciFiMapUnlocked, 0) == 1;
    ShowLocked(!unlocked);
    if (unlocked) SetActive(UnlockNowButton, false);
    SetActive(UnlockedAnimationObject, false);
  } else if (MapType == WhichMap::Winter) {
    ShowLocked(engine::Prefs::GetInt(Constants::IsWinterMapUnlocked, 0) != 1);
    SetActive(UnlockedAnimationObject, false);
  }
}

void CampaignModeMapDetails::UnlockMapNowPressed() {
  UnlockMapWithAdPressed();
}

void CampaignModeMapDetails::UnlockMapWithAdPressed() {
  auto* ads = Zelkora::AdManager::AdRequestHandler::GetInstance();
  if (ads && ads->HasRewardAdLoaded()) {
    ads->PlayRewardAd(Zelkora::AdManager::AdRequestHandler::RewardCallback::Bind(
        this, &CampaignModeMapDetails::UnlockMap));
    return;
  }
  SetActive(NoInternetConnectionObject, true);
  // Cancelling the earlier timer gives the notice its full time from the latest press: with
  // presses at 0 and 2 seconds it goes at 4.5, not at 2.5.
  if (_noticeTimer) StopCoroutine(_noticeTimer);
  if (AudioSourceForThisPanel && ErrorSound && !AudioSourceForThisPanel->isPlaying())
    AudioSourceForThisPanel->PlayOneShot(ErrorSound);
  _noticeTimer = StartCoroutine(HideNotice());
  FireBaseEventsManagerTorvik::LogCustomEvent("rew_ad_failed");
}

engine::Coroutine CampaignModeMapDetails::HideNotice() {
  co_await engine::WaitForSeconds{kNoticeSeconds};
  SetActive(NoInternetConnectionObject, false);
  // An empty handle tells the next press that there is no timer left to stop.
  _noticeTimer = {};
}

void CampaignModeMapDetails::UnlockMap(Zelkora::AdManager::RewardCallbackData data) {
  // Any result other than Earned leaves both the flag and the card as they were.
  if (data != Zelkora::AdManager::RewardCallbackData::Earned) return;
  // The flag is saved before the card changes, so the next OnEnable finds the map unlocked too.
  if (MapType == WhichMap::Winter)
    engine::Prefs::SetInt(Constants::IsWinterMapUnlocked, 1);
  else if (MapType == WhichMap::SciFi)
    engine::Prefs::SetInt(Constants::IsSciFiMapUnlocked, 1);
  UnlockThisMap();
}

void CampaignModeMapDetails::UnlockThisMap() {
  ShowLocked(false);
  SetActive(UnlockedAnimationObject, true);
  MenuMusic::Duck(kDuckVolume, kDuckSeconds);
}

const engine::MethodTable* CampaignModeMapDetails::Methods() const {
  using C = CampaignModeMapDetails;
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("UnlockThisMap", &C::UnlockThisMap)
          .Add("UnlockMapNowPressed", &C::UnlockMapNowPressed)
          .Add("UnlockMapWithAdPressed", &C::UnlockMapWithAdPressed);
  return &table;
}
