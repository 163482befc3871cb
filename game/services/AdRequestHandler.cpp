#include "services/AdRequestHandler.h"

#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "platform/IAdNetwork.h"
#include "platform/Services.h"
#include "services/FireBaseEventsManagerTorvik.h"
#include "services/ShowAdOnButtonClickMainMenu.h"

namespace Zelkora::AdManager {

engine::Ref<AdRequestHandler> AdRequestHandler::_instance;
float AdRequestHandler::LastAdViewedTime = 0.f;

namespace {
// The network is initialised once per process, whatever copies of the facade start.
bool networkInitialised = false;

const bool registered = engine::ProcessStatics::Register([] {
  AdRequestHandler::_instance = nullptr;
  AdRequestHandler::LastAdViewedTime = 0.f;
  networkInitialised = false;
});

platform::IAdNetwork& Network() {
  return platform::Services::Get<platform::IAdNetwork>();
}
}  // namespace

AdRequestHandler* AdRequestHandler::GetInstance() {
  return engine::CachedInstance(_instance);
}

void AdRequestHandler::Awake() {
  if (_instance && _instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void AdRequestHandler::Start() {
  _applicationKey = platform::IAdNetwork::ApplicationKeyFromSettings();
  if (!networkInitialised) StartCoroutine(InitialiseNetwork());
}

engine::Coroutine AdRequestHandler::InitialiseNetwork() {
  co_await engine::WaitForSeconds{kInitDelay};
  if (networkInitialised) co_return;
  networkInitialised = true;
  try {
    Network().Init(_applicationKey, {platform::AdUnit::RewardedVideo});
  } catch (...) {
    engine::Log::Warning("AdRequestHandler: the ad network failed to start");
  }
  engine::Ref<AdRequestHandler> self(this);
  platform::IAdNetwork& network = Network();
  _rewardedToken = network.RewardedVideoRewarded().Add([self] {
    if (self) self->earned = true;
  });
  _closedToken = network.RewardedVideoClosed().Add([self] {
    if (self) self->_toRunUpdate = true;
  });
  _showFailedToken = network.RewardedVideoShowFailed().Add([](const platform::AdError&) {
    try {
      Network().LoadRewardedVideo();
    } catch (...) {
      engine::Log::Warning("AdRequestHandler: the ad network failed to load a video");
    }
  });
}

void AdRequestHandler::DetachHandlers() {
  if (!_rewardedToken) return;
  platform::IAdNetwork& network = Network();
  network.RewardedVideoRewarded().Remove(_rewardedToken);
  network.RewardedVideoClosed().Remove(_closedToken);
  network.RewardedVideoShowFailed().Remove(_showFailedToken);
  _rewardedToken = _closedToken = _showFailedToken = 0;
}

void AdRequestHandler::OnDestroy() {
  DetachHandlers();
  if (_instance.get() == this) _instance = nullptr;
}

bool AdRequestHandler::HasRewardAdLoaded() const {
  try {
    return Network().IsRewardedVideoAvailable();
  } catch (...) {
    return false;
  }
}

void AdRequestHandler::PlayRewardAd(RewardCallback callback) {
  _callbackMethod = std::move(callback);
  earned = false;
  if (!HasRewardAdLoaded()) return;
  ShowAdOnButtonClickMainMenu::ShowAdBeforeGameStart = false;
  FireBaseEventsManagerTorvik::RewardedAdViewed();
  try {
    Network().ShowRewardedVideo();
  } catch (...) {
    engine::Log::Warning("AdRequestHandler: the ad network failed to show a video");
  }
}

void AdRequestHandler::Update() {
  if (!_toRunUpdate) return;
  // Taken and cleared first: a callback that throws, or that asks for another video, finds
  // the facade idle and is never delivered twice.
  const RewardCallbackData outcome =
      earned ? RewardCallbackData::Earned : RewardCallbackData::NotEarned;
  RewardCallback callback = std::move(_callbackMethod);
  _callbackMethod = RewardCallback();
  earned = false;
  _toRunUpdate = false;
  try {
    callback(outcome);
  } catch (const std::exception& ex) {
    engine::Log::Error(std::string("AdRequestHandler: a reward callback failed: ") + ex.what());
  } catch (...) {
    engine::Log::Error("AdRequestHandler: a reward callback failed");
  }
}

void AdRequestHandler::OnApplicationPause(bool paused) {
  try {
    Network().OnApplicationPause(paused);
  } catch (...) {
    engine::Log::Warning("AdRequestHandler: the ad network failed to take the pause state");
  }
}

}  // namespace Zelkora::AdManager
