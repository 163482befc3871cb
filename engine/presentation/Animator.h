#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/presentation/AnimatorController.h"
#include "engine/presentation/AnimatorStateInfo.h"
#include "engine/presentation/StateMachineBehaviour.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays the states of an AnimatorController, as state: per layer the current state and its
// normalized time, advanced once a frame (after delayed calls) by the frame's time x `speed` x
// the state's speed / the state's length, while the animator is enabled on an active object.
//
// - Parameters: those the controller declares start at their defaults and keep their type (a
//   set of the wrong type is logged and ignored); any other name is created by its first set.
//   A trigger stays set until a transition takes it or ResetTrigger clears it.
// - Play(state, layer, normalizedTime) jumps at once (layer -1: the first layer having the
//   state); an unknown state is logged and changes nothing. CrossFade does the same: blends
//   are not observable headless.
// - Animation events: each fires once per pass of its state, when the state's time reaches the
//   event's time (an event at 0 fires as the state starts); a looping state fires them again on
//   every loop; leaving the state before that time skips them. They call the named method on
//   every component of the animator's object (GameObject::SendMessage); no receiver is logged.
// - Transitions are checked after each advance: "Any" first, then the current state's.
// - Disabling the animator resets it: on re-enable, parameters and states start again from the
//   controller's defaults, unless `keepAnimatorStateOnDisable`.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
    return controller_;
  }
  // Resets parameters and layers to the controller's defaults.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  float speed = 1.f;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  bool keepAnimatorStateOnDisable = false;
  bool applyRootMotion = false;

  static int StringToHash(std::string_view name);

  void SetBool(std::string_view name, bool value);
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const;
  bool GetBool(int id) const;
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  void SetInteger(std::string_view name, int value);
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) const;
  int GetInteger(int id) const;
  void SetTrigger(std::string_view name);
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int id);
  bool HasParameter(std::string_view name) const;

  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.f);
  void Play(int stateNameHash, int layer = -1, float normalizedTime = 0.f);
  void CrossFade(std::string_view stateName, float transitionDuration, int layer = -1,
                 float normalizedTime = 0.f);
  void CrossFadeInFixedTime(std::string_view stateName, float transitionDuration, int layer = -1,
                            float fixedTime = 0.f);

  int layerCount() const { return static_cast<int>(layers_.size()); }
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view layerName) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  // An empty info (IsName always false) for a bad layer or a layer without states.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  bool IsInTransition(int /*layer*/) const { return false; }
  bool HasState(int layer, int stateNameHash) const;

  // Back to the controller's defaults.
  void Rebind();
  // Advances by `deltaTime` seconds now, outside the engine's step (as the engine step does,
  // without the enabled check).
  void AdvanceBy(float deltaTime);

  // Attaches code to a state of this animator.
  void AddBehaviour(std::string_view stateName, std::unique_ptr<StateMachineBehaviour> behaviour);
  template <class T>
  T* GetBehaviour() const {
    for (const auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.behaviour.get())) return t;
    return nullptr;
  }

  void OnEnable() override;
  void OnDisable() override;

  // Called by the engine's advance step.
  void Advance();

 private:
  struct Param {
    AnimatorControllerParameterType type;
    float f = 0.f;
    int i = 0;
    bool b = false;
  };
  struct LayerRun {
    int state = -1;
    double time = 0.0;     // normalized
    bool fresh = true;     // events at the entry time still fire
    bool entered = false;  // behaviours told of the entry
    float weight = 1.f;
    unsigned generation = 0;
  };

  Param* Writable(std::string_view name, AnimatorControllerParameterType type, const char* call);
  Param* FindParam(std::string_view name) const;
  Param* AddParam(std::string_view name, const Param& value);
  const Param* Readable(std::string_view name) const;
  const AnimatorState* StateOf(int layer) const;
  void Enter(int layer, int state, float normalizedTime);
  void AdvanceLayer(int layer, float dt);
  void FireEvents(int layer, double from, double to, bool inclusive);
  bool TryTransitions(int layer, double from, double to);
  bool ConditionsHold(const AnimatorTransition& t) const;
  void NotifyBehaviours(int layer, int state, int which);
  // The layer still plays the same pass of the same state.
  bool Still(int layer, unsigned generation) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::map<std::string, Param, std::less<>> params_;
  // The same parameters by name, hashed: animators are told their parameters many times a
  // frame. Keys view the map's own names, which stay put while their entries live.
  std::unordered_map<std::string_view, Param*> paramIndex_;
  std::vector<LayerRun> layers_;
  struct Attached {
    std::string state;
    std::unique_ptr<StateMachineBehaviour> behaviour;
  };
  std::vector<Attached> behaviours_;
  bool resetOnEnable_ = false;
  unsigned generations_ = 0;
};

}  // namespace engine
