/*
 * Types out a label's text by code points: starting a run stores the message and resets the clock,
 * and each update writes a longer prefix until the time is up.
 */
#include "missions/CommonTextAnimation.h"

#include <algorithm>
#include <cmath>

#include "core/ExtentionMethods.h"
#include "engine/core/Time.h"

void CommonTextAnimation::OnEnable() {
  PlayTextAnimation(MessageText ? MessageText->text : std::string());
}

void CommonTextAnimation::PlayTextAnimation(std::string s) {
  _message = std::move(s);
  length_ = ExtentionMethods::Utf8CodePointCount(_message);
  elapsed_ = 0.f;
  shown_ = 1;
  running_ = true;
}

void CommonTextAnimation::Update() {
  if (!running_) return;
  if (!(elapsed_ < TotalanimationTime)) {
    running_ = false;
    return;
  }
  elapsed_ += engine::Time::deltaTime;
  // With 20 code points over 4 seconds, 1.3 seconds gives 6.5, so six show; min caps the last
  // frame's overshoot.
  const double share = static_cast<double>(elapsed_) * static_cast<double>(length_) /
                       static_cast<double>(TotalanimationTime);
  const std::size_t count = std::min(length_, static_cast<std::size_t>(std::floor(share)));
  if (count != shown_) {
    shown_ = count;
    if (MessageText) MessageText->text = ExtentionMethods::Utf8Prefix(_message, count);
  }
}
