#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}
class GunsDetailsArsenalPanel;

// The arsenal's ratings of the gun on display, each out of 100.
class GunsDetailDisplay : public engine::Component {
 public:
  static engine::Ref<GunsDetailDisplay> Instance;
  static GunsDetailDisplay* GetInstance();

  engine::Ref<engine::Text> GunsName, ImpactText, RangeText, HandlingText, AccuracyText;

  void Awake() override { Instance = this; }
  void ShowNewGunsDetails(const GunsDetailsArsenalPanel& gunsDetail);

  // A rating of `value` against the largest of the catalogue; 0 while that largest is 0.
  static int Rating(float value, float maximum);
  static std::string OutOf100(int rating) { return std::to_string(rating) + "/100"; }
};
