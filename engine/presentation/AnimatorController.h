#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MethodTable.h"
#include "engine/presentation/AnimationEvent.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

// How a transition's condition compares its parameter.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorState {
  std::string name;
  std::string tag;
  float length = 1.f;  // seconds of one pass at speed 1
  bool loop = false;
  float speed = 1.f;
  std::vector<AnimationEvent> events;
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.f;
};

// From `from` ("Any" for any state) to `to` when every condition holds and, with an exit time,
// once the state's normalized time has reached it (on each pass of a looping state). Triggers
// a transition uses are consumed when it is taken.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;
  float offset = 0.f;  // normalized time the target starts at
};

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.f;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimatorControllerLayer {
  std::string name = "Base Layer";
  std::string defaultState;  // the first state when empty
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  // Index of a state by its name or "Layer.Name"; -1 when missing.
  int FindState(std::string_view name) const;
};

// The description of an animator: parameters and, per layer, states (with their lengths, loop
// flags and events) and transitions. Authored as data and shared by every animator using it.
//
// JSON: {"name", "parameters": [{"name", "type": "Float|Int|Bool|Trigger", "default"}],
//        "layers": [{"name", "defaultState", "states": [{"name", "length", "loop", "speed",
//        "tag", "events": [{"time", "function", "int"|"float"|"string"}]}],
//        "transitions": [{"from", "to", "conditions": [{"parameter", "mode", "threshold"}],
//        "exitTime", "offset"}]}]}
// A single-layer controller may put "defaultState", "states" and "transitions" at the top.
class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;

  // The base layer, made on first use.
  AnimatorControllerLayer& baseLayer();
  // Adds a state to the base layer and returns it.
  AnimatorState& AddState(std::string stateName, float length, bool loop = false);
  void AddParameter(std::string paramName, AnimatorControllerParameterType type);
  const AnimatorControllerParameter* FindParameter(std::string_view paramName) const;

  // Null (with the source's name and the bad field logged) for a bad description.
  static std::shared_ptr<AnimatorController> FromJson(std::string_view text,
                                                      std::string_view sourceName);
  static std::shared_ptr<AnimatorController> LoadFile(const std::string& path);
  // From the shipped resources ("Animators/Rifle" finds resources/Animators/Rifle.json).
  static std::shared_ptr<AnimatorController> LoadResource(std::string_view name);
};

}  // namespace engine
