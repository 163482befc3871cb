/*
 * Keeps the full message apart from the label, because the label's own text is cut short while the
 * reveal runs.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// Reveals its label's text evenly over `TotalanimationTime` seconds.
class CommonTextAnimation : public engine::Component {
 public:
  // Zero ends the run at the first update with the label untouched.
  float TotalanimationTime = 0.f;
  engine::Ref<engine::Text> MessageText;
  std::string _message;

  void OnEnable() override;
  void Update() override;
  void PlayTextAnimation(std::string s);

 private:
  bool running_ = false;
  float elapsed_ = 0.f;
  std::size_t shown_ = 1;
  std::size_t length_ = 0;
};
