/*
 * Lets the player choose sun, rain or snow for the current map and buy a locked weather for it.
 * OnEnable works out what is unlocked from the stored keys and sets the controls through ShowRain
 * and ShowSnow. A purchase runs through Unlock, which takes the price, stores the map's key and
 * uses the same two methods to refresh the panel. A choice goes through Choose, which sets the
 * match's weather flags and opens gun selection. MapPartsManager::CurrentMap must be set before
 * the panel is enabled, as the keys depend on it.
 */
#include "frontend/WeatherSelectorMapSelection.h"

#include <string_view>

#include "core/Constants.h"
#include "core/RemoteValueFetch.h"
#include "engine/core/GameObject.h"
#include "engine/presentation/AudioSource.h"
#include "engine/storage/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/GunSelectBeforeGameplay.h"
#include "frontend/MenuMusic.h"
#include "match/MapPartsManager.h"
#include "match/RainAndSnowModeManagerGameStarter.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
void SetActive(const engine::Ref<engine::Button>& b, bool on) {
  if (b) b->gameObject()->SetActive(on);
}

// The current map's unlock key for rain or snow; empty on a map without weather keys.
std::string_view WeatherKey(bool snow) {
  const std::string& map = MapPartsManager::CurrentMap;
  if (map == Constants::IndustrialMap)
    return snow ? Constants::SnowUnlockedForInsustrialMap : Constants::RainUnlockedForIndustrialMap;
  if (map == Constants::DirtMap)
    return snow ? Constants::SnowUnlockedForDirtmap : Constants::RainUnlockedForDirtMap;
  if (map == Constants::WinterMap)
    return snow ? Constants::SnowUnlockedForWinterMap : Constants::RainUnlockedForWinterMap;
  return {};
}
}  // namespace

void WeatherSelectorMapSelection::OnEnable() {
  _thisAudioSource = GetComponent<engine::AudioSource>();
  // The glows belong to a purchase just made, so each opening starts without them.
  SetActive(RainUnlockedGlowImage, false);
  SetActive(SnowUnlockedGlowImage, false);

  using engine::Prefs;
  if (MapPartsManager::CurrentMap != Constants::SciFiMap) {
    const std::string_view rainKey = WeatherKey(false);
    // Either the unlock for all maps or this map's own key is enough. The empty test keeps a map
    // without a key from reading the store under an empty name.
    ShowRain(Prefs::GetInt(Constants::IsRainModeUnlocked, 0) == 1 ||
             (!rainKey.empty() && Prefs::GetInt(rainKey, 0) == 1));
    const std::string_view snowKey = WeatherKey(true);
    ShowSnow(Prefs::GetInt(Constants::IsSnowModeUnlocked, 0) == 1 ||
             (!snowKey.empty() && Prefs::GetInt(snowKey, 0) == 1));
  }
  // Snow is offered on the winter map only, its price buttons with it.
  const bool winter = MapPartsManager::CurrentMap == Constants::WinterMap;
  SetActive(SnowModeButton, winter);
  // Must follow ShowSnow, which turns the price buttons on whenever snow is locked.
  if (!winter) {
    SetActive(SnowWithCash, false);
    SetActive(SnowWithGold, false);
  }
}

// Sets both sides at once: the lock, prices and unlock panel show exactly when the properties
// panel does not.
void WeatherSelectorMapSelection::ShowRain(bool unlocked) {
  if (RainModeButton) RainModeButton->interactable = unlocked;
  SetActive(RainLockImage, !unlocked);
  SetActive(RainWithCash, !unlocked);
  SetActive(RainWithGold, !unlocked);
  SetActive(RainUnlockPanel, !unlocked);
  SetActive(RainPropertiesPanel, unlocked);
}

void WeatherSelectorMapSelection::ShowSnow(bool unlocked) {
  if (SnowModeButton) SnowModeButton->interactable = unlocked;
  SetActive(SnowLockImage, !unlocked);
  SetActive(SnowWithCash, !unlocked);
  SetActive(SnowWithGold, !unlocked);
  SetActive(SnowUnlockPanel, !unlocked);
  SetActive(SnowPropertiesPanel, unlocked);
}

// Both flags are written on each choice, so picking rain clears an earlier snow and sun clears
// both. They are set before the gun panel opens.
void WeatherSelectorMapSelection::Choose(bool rain, bool snow) {
  RainAndSnowModeManagerGameStarter::IsRainMode = rain;
  RainAndSnowModeManagerGameStarter::IsSnowMode = snow;
  if (GunSelectBeforeGameplay* guns = GunSelectBeforeGameplay::GetInstance())
    guns->ShowGunSelectionPanel();
}

void WeatherSelectorMapSelection::SetSunnyMode() {
  Choose(false, false);
}
void WeatherSelectorMapSelection::SetRainMode() {
  Choose(true, false);
}
void WeatherSelectorMapSelection::SetSnowMode() {
  Choose(false, true);
}

void WeatherSelectorMapSelection::UnlockRainModeWithCash() {
  Unlock(false, false);
}
void WeatherSelectorMapSelection::UnlockRainModeWithGold() {
  Unlock(false, true);
}
void WeatherSelectorMapSelection::UnlockSnowModeWithCash() {
  Unlock(true, false);
}
void WeatherSelectorMapSelection::UnlockSnowModeWithGold() {
  Unlock(true, true);
}

// The one path behind the four purchase buttons; the two flags pick the key, price, balance and
// notice.
void WeatherSelectorMapSelection::Unlock(bool snow, bool gold) {
  const std::string_view key = WeatherKey(snow);
  // Nothing to unlock here: no price is taken for it.
  if (key.empty()) return;
  const engine::Ref<engine::Text>& notice = snow ? SnowInsufficientText : RainInsufficientText;
  // Rain and snow keep separate timers, so a notice for one does not cut short the other's.
  engine::CoroutineHandle& timer = snow ? _snowNotice : _rainNotice;
  // A reference, so the subtraction below changes the shared balance itself.
  int& balance = gold ? RemoteValueFetch::TotalGold : RemoteValueFetch::TotalCash;
  const int price = snow ? (gold ? SnowModeGoldPrice : SnowModeCashPrice)
                         : (gold ? RainModeGoldPrice : RainModeCashPrice);

  // A development build skips the price and the balance test and unlocks at once.
  if (!engine::Application::isDevelopmentBuild()) {
    // A negative price is refused because subtracting it would add to the balance. With 100 in
    // hand and a price of 300, the balance stays at 100 and the notice appears.
    if (price < 0 || balance < price) {
      if (notice) notice->text = gold ? "INSUFFICIENT GOLD" : "INSUFFICIENT CASH";
      // Without this stop, the timer of an earlier refusal would hide the new notice early.
      if (timer) StopCoroutine(timer);
      timer = StartCoroutine(ShowNotice(notice));
      return;
    }
    balance -= price;
    RemoteValueFetch::UpdatePurchasedData();
  }
  // Writes the key of this map only, not the flag for all maps, so the same weather on another map
  // stays as it was.
  engine::Prefs::SetInt(key, 1);
  // A notice from an earlier refusal must not stay up beside a finished purchase. Stopping its
  // timer also stops the code that would hide it, so it is hidden here by hand.
  if (timer) StopCoroutine(timer);
  timer = {};
  if (notice) notice->gameObject()->SetActive(false);
  if (snow)
    ShowSnow(true);
  else
    ShowRain(true);
  if (_thisAudioSource && BuyAudio) _thisAudioSource->PlayOneShot(BuyAudio);
  SetActive(snow ? SnowUnlockedGlowImage : RainUnlockedGlowImage, true);
  // Lowers the menu music so that the purchase sound can be heard.
  MenuMusic::Duck(kDuckVolume, kDuckSeconds);
}

// Takes the Ref by value, so the coroutine keeps its own copy across the wait, and tests it again
// afterwards because the text may be gone by then.
engine::Coroutine WeatherSelectorMapSelection::ShowNotice(engine::Ref<engine::Text> notice) {
  if (notice) notice->gameObject()->SetActive(true);
  if (_thisAudioSource && ErrorAudio) _thisAudioSource->PlayOneShot(ErrorAudio);
  co_await engine::WaitForSeconds{kNoticeSeconds};
  if (notice) notice->gameObject()->SetActive(false);
}

void WeatherSelectorMapSelection::BackButtonPressed() {
  SetActive(MapSelectionPanel, true);
  gameObject()->SetActive(false);
}

void WeatherSelectorMapSelection::PlayPanelAnimationSound() {
  if (_thisAudioSource && PanelComingInAnimation)
    _thisAudioSource->PlayOneShot(PanelComingInAnimation);
}

const engine::MethodTable* WeatherSelectorMapSelection::Methods() const {
  using W = WeatherSelectorMapSelection;
  // One table, built on first use, serves all instances.
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("SetSunnyMode", &W::SetSunnyMode)
          .Add("SetRainMode", &W::SetRainMode)
          .Add("SetSnowMode", &W::SetSnowMode)
          .Add("UnlockRainModeWithCash", &W::UnlockRainModeWithCash)
          .Add("UnlockRainModeWithGold", &W::UnlockRainModeWithGold)
          .Add("UnlockSnowModeWithCash", &W::UnlockSnowModeWithCash)
          .Add("UnlockSnowModeWithGold", &W::UnlockSnowModeWithGold)
          .Add("BackButtonPressed", &W::BackButtonPressed)
          .Add("PlayPanelAnimationSound", &W::PlayPanelAnimationSound);
  return &table;
}
