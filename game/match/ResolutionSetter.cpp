/*
 * Works out a gameplay size from the screen size in Awake, then switches between the two in
 * GamePlayStarted and GamePlayFinished. DivideResolutionManually replaces the gameplay size and
 * applies it at once. Awake has to run before these, as the sizes are zero until then.
 */
#include "match/ResolutionSetter.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/presentation/Screen.h"

engine::Ref<ResolutionSetter> ResolutionSetter::Instance;
int ResolutionSetter::_originalWidth = 0;
int ResolutionSetter::_originalHeight = 0;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  ResolutionSetter::Instance = nullptr;
  ResolutionSetter::_originalWidth = 0;
  ResolutionSetter::_originalHeight = 0;
});

constexpr int kGameplayLines = 720;
}  // namespace

ResolutionSetter* ResolutionSetter::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<ResolutionSetter>();
  return Instance.get();
}

void ResolutionSetter::Awake() {
  if (!Instance)
    Instance = this;
  else
    engine::Destroy(gameObject());

  _originalWidth = engine::Screen::width;
  _originalHeight = engine::Screen::height;
  // The divisor is 1 + (height - 720) / 720, at most 1.6. Worked in integers so that a size the
  // divisor splits exactly (3040 / 1.6 = 1900) is not cut one pixel short by float rounding.
  const long long w = _originalWidth, h = _originalHeight;
  // Small screens keep their size and are never scaled up.
  if (h <= kGameplayLines) {
    _gameplayWidth = _originalWidth;
    _gameplayHeight = _originalHeight;
  } else if (h - kGameplayLines >= kGameplayLines * 6 / 10) {  // divisor capped at 1.6 = 8 / 5
    // Reached from 1152 lines upwards: 3040 x 1440 becomes 1900 x 900.
    _gameplayWidth = static_cast<int>(w * 5 / 8);
    _gameplayHeight = static_cast<int>(h * 5 / 8);
  } else {  // divisor h / 720
    // Multiplies before dividing to keep precision: 2160 x 1080 gives 2160 * 720 / 1080 = 1440, so
    // 1440 x 720.
    _gameplayWidth = static_cast<int>(w * kGameplayLines / h);
    _gameplayHeight = kGameplayLines;
  }
  engine::Screen::SetResolution(_originalWidth, _originalHeight, true);
}

void ResolutionSetter::Start() {
  engine::DontDestroyOnLoad(gameObject());
}

void ResolutionSetter::OnDestroy() {
  // Only the registered instance clears the reference, so destroying a duplicate leaves it in
  // place.
  if (Instance == this) Instance = nullptr;
}

void ResolutionSetter::GamePlayStarted() {
  engine::Screen::SetResolution(_gameplayWidth, _gameplayHeight, true);
}

void ResolutionSetter::GamePlayFinished() {
  engine::Screen::SetResolution(_originalWidth, _originalHeight, true);
}

void ResolutionSetter::DivideResolutionManually(float val) {
  // Written as a negated comparison so that NaN is refused too.
  if (!(val > 0.f)) return;
  _gameplayWidth = static_cast<int>(static_cast<float>(_originalWidth) / val);
  _gameplayHeight = static_cast<int>(static_cast<float>(_originalHeight) / val);
  GamePlayStarted();
}
