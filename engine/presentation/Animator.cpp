/*
 * Runs an AnimatorController as a state machine, with one LayerRun per controller layer. Each
 * frame a registered system calls Advance, which moves the layers' normalized time, fires the
 * events passed on the way, tells the behaviours and then tries transitions. Game code steers this
 * through parameters, which ConditionsHold reads, or jumps with Play; both routes into a state end
 * in Enter. Events and behaviours run code that may play, rebind, disable or destroy the animator,
 * so a pass remembers its layer's generation and stops once Still fails. Rebind keeps layers_
 * parallel to the controller's layers.
 */
#include "engine/presentation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReusableSnapshot.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/presentation/LiveSet.h"
#include "engine/presentation/NameId.h"

namespace engine {

namespace {
// Least length that a time is divided by. AddState accepts a length of 0, which would otherwise
// divide by zero; with this floor a 0.02 s step moves such a state by 200 passes.
constexpr float kMinLength = 1e-4f;
// Bounds the event search when one step covers many loops of a short state. The time still moves
// the full distance; events of the loops past the bound are dropped.
constexpr int kMaxLoopsPerStep = 64;
// Frame times are floats: 50 frames of 0.02 s fall just short of 1 s.
constexpr double kSlack = 1e-6;
enum Notify { kEnter, kUpdate, kExit };

const char* TypeName(AnimatorControllerParameterType t) {
  switch (t) {
    case AnimatorControllerParameterType::Float:
      return "Float";
    case AnimatorControllerParameterType::Int:
      return "Int";
    case AnimatorControllerParameterType::Bool:
      return "Bool";
    case AnimatorControllerParameterType::Trigger:
      return "Trigger";
  }
  return "?";
}
}  // namespace

// The first animator built registers the one system that advances them all, and the static keeps
// later ones from registering it again. Each then joins the LiveSet which that system walks.
Animator::Animator() {
  static const bool system = [] {
    Runtime::RegisterSystem(FramePhase::Advance, "presentation.animators", [] {
      LiveSet<Animator>::ForEach([](Animator& a) {
        if (!a.IsDestroying()) a.Advance();
      });
    });
    return true;
  }();
  (void)system;
  LiveSet<Animator>::Add(this);
}

Animator::~Animator() {
  LiveSet<Animator>::Remove(this);
}

int Animator::StringToHash(std::string_view name) {
  return NameId::Of(name);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Rebind();
}

// The old layer runs are thrown away without OnStateExit, and weights return to 1. New runs start
// with `entered` false, so OnStateEnter comes with the layer's next advance, not from here. Their
// generations are new numbers, so an advance interrupted by this call sees Still fail and ends.
void Animator::Rebind() {
  layers_.clear();
  if (!controller_) {
    paramIndex_.clear();
    params_.clear();
    return;
  }
  // Back to the controller's parameters and defaults, in place: a parameter set again is not
  // made again (a soldier's animator rebinds at every respawn).
  std::erase_if(params_, [this](const auto& entry) {
    if (controller_->FindParameter(entry.first) != nullptr) return false;
    // The view must leave the index while the map entry still owns the name; erase_if frees the
    // entry after this returns true.
    paramIndex_.erase(std::string_view(entry.first));
    return true;
  });
  for (const auto& p : controller_->parameters) {
    Param fresh{p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
    if (Param* found = FindParam(p.name))
      *found = fresh;
    else
      AddParam(p.name, fresh);
  }
  for (const auto& layer : controller_->layers) {
    LayerRun run;
    run.generation = ++generations_;
    if (!layer.states.empty()) {
      int d = layer.defaultState.empty() ? 0 : layer.FindState(layer.defaultState);
      run.state = d >= 0 ? d : 0;
    }
    layers_.push_back(run);
  }
}

// ---- parameters ---------------------------------------------------------------------------

Animator::Param* Animator::FindParam(std::string_view name) const {
  auto it = paramIndex_.find(name);
  return it == paramIndex_.end() ? nullptr : it->second;
}

// The index points into params_, whose nodes keep their address as other names come and go. An
// existing name would keep its old value, since emplace does not overwrite, so callers look it up
// first.
Animator::Param* Animator::AddParam(std::string_view name, const Param& value) {
  auto it = params_.emplace(std::string(name), value).first;
  paramIndex_.emplace(std::string_view(it->first), &it->second);
  return &it->second;
}

// Finds the parameter a setter may write, creating an unknown name with the setter's own type.
// SetBool may write a Trigger, but SetTrigger on a Bool is refused, like any other mismatch: it is
// logged, null is returned, and the setter leaves the value alone.
Animator::Param* Animator::Writable(std::string_view name, AnimatorControllerParameterType type,
                                    const char* call) {
  Param* found = FindParam(name);
  if (!found) return AddParam(name, Param{type});
  bool boolLike = type == AnimatorControllerParameterType::Bool ||
                  type == AnimatorControllerParameterType::Trigger;
  bool isBoolLike = found->type == AnimatorControllerParameterType::Bool ||
                    found->type == AnimatorControllerParameterType::Trigger;
  if (found->type == type ||
      (boolLike && isBoolLike && type == AnimatorControllerParameterType::Bool))
    return found;
  Log::Warning(std::string("Animator.") + call + ": parameter \"" + std::string(name) + "\" is a " +
               TypeName(found->type) + " (" + (gameObject() ? this->name() : std::string("?")) +
               ")");
  return nullptr;
}

const Animator::Param* Animator::Readable(std::string_view name) const {
  return FindParam(name);
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Param* p = Writable(name, AnimatorControllerParameterType::Bool, "SetBool")) p->b = value;
}
void Animator::SetBool(int id, bool value) {
  SetBool(NameId::NameOf(id), value);
}
bool Animator::GetBool(std::string_view name) const {
  const Param* p = Readable(name);
  return p && p->b;
}
bool Animator::GetBool(int id) const {
  return GetBool(NameId::NameOf(id));
}
void Animator::SetFloat(std::string_view name, float value) {
  // Dropped before Writable, so a NaN or infinity does not create the parameter either.
  if (!std::isfinite(value)) return;
  if (Param* p = Writable(name, AnimatorControllerParameterType::Float, "SetFloat")) p->f = value;
}
void Animator::SetFloat(int id, float value) {
  SetFloat(NameId::NameOf(id), value);
}
// Numbers are not converted: an Int parameter holding 3 reads 0 here, without a warning.
float Animator::GetFloat(std::string_view name) const {
  const Param* p = Readable(name);
  return p && p->type == AnimatorControllerParameterType::Float ? p->f : 0.f;
}
float Animator::GetFloat(int id) const {
  return GetFloat(NameId::NameOf(id));
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Param* p = Writable(name, AnimatorControllerParameterType::Int, "SetInteger")) p->i = value;
}
void Animator::SetInteger(int id, int value) {
  SetInteger(NameId::NameOf(id), value);
}
int Animator::GetInteger(std::string_view name) const {
  const Param* p = Readable(name);
  return p && p->type == AnimatorControllerParameterType::Int ? p->i : 0;
}
int Animator::GetInteger(int id) const {
  return GetInteger(NameId::NameOf(id));
}
void Animator::SetTrigger(std::string_view name) {
  if (Param* p = Writable(name, AnimatorControllerParameterType::Trigger, "SetTrigger"))
    p->b = true;
}
void Animator::SetTrigger(int id) {
  SetTrigger(NameId::NameOf(id));
}
void Animator::ResetTrigger(std::string_view name) {
  if (Param* p = Writable(name, AnimatorControllerParameterType::Trigger, "ResetTrigger"))
    p->b = false;
}
void Animator::ResetTrigger(int id) {
  ResetTrigger(NameId::NameOf(id));
}
bool Animator::HasParameter(std::string_view name) const {
  return Readable(name) != nullptr;
}

// ---- states -------------------------------------------------------------------------------

const AnimatorState* Animator::StateOf(int layer) const {
  if (!controller_ || layer < 0 || layer >= layerCount()) return nullptr;
  int s = layers_[static_cast<std::size_t>(layer)].state;
  const auto& states = controller_->layers[static_cast<std::size_t>(layer)].states;
  if (s < 0 || s >= static_cast<int>(states.size())) return nullptr;
  return &states[static_cast<std::size_t>(s)];
}

// A negative or non-finite start time becomes 0. Playing the state that is already running
// restarts it, because Enter does not compare the old state with the new.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (!std::isfinite(normalizedTime) || normalizedTime < 0.f) normalizedTime = 0.f;
  if (controller_) {
    for (int l = 0; l < layerCount(); ++l) {
      if (layer >= 0 && l != layer) continue;
      int s = controller_->layers[static_cast<std::size_t>(l)].FindState(stateName);
      if (s < 0) continue;
      Enter(l, s, normalizedTime);
      return;
    }
  }
  Log::Warning("Animator.Play: no state \"" + std::string(stateName) + "\" (" +
               (gameObject() ? name() : std::string("?")) + ")");
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
  Play(NameId::NameOf(stateNameHash), layer, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float /*transitionDuration*/, int layer,
                         float normalizedTime) {
  Play(stateName, layer, normalizedTime);
}

// Play enters at 0 first, so OnStateEnter sees time 0; the seconds are converted afterwards, using
// the length of the state found. With fixedTime 0.5 and a length of 2 the layer goes on from 0.25.
void Animator::CrossFadeInFixedTime(std::string_view stateName, float /*transitionDuration*/,
                                    int layer, float fixedTime) {
  Play(stateName, layer, 0.f);
  for (int l = 0; l < layerCount(); ++l)
    if (const AnimatorState* s = StateOf(l); s && (layer < 0 || l == layer) && s->name == stateName)
      layers_[static_cast<std::size_t>(l)].time =
          std::max(0.f, fixedTime) / std::max(kMinLength, s->length);
}

std::string Animator::GetLayerName(int layer) const {
  if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers.size())) return {};
  return controller_->layers[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
  if (!controller_) return -1;
  for (std::size_t i = 0; i < controller_->layers.size(); ++i)
    if (controller_->layers[i].name == layerName) return static_cast<int>(i);
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0.f;
  return layers_[static_cast<std::size_t>(layer)].weight;
}

// The weight is only kept and read back: a layer at weight 0 still advances, fires events and
// takes transitions.
void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= layerCount() || !std::isfinite(weight)) return;
  layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.f, 1.f);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  const AnimatorState* s = StateOf(layer);
  if (!s) return info;
  info.name = s->name;
  info.layerName = GetLayerName(layer);
  info.tag = s->tag;
  info.shortNameHash = NameId::Of(s->name);
  info.fullPathHash = NameId::Of(info.layerName + "." + s->name);
  info.normalizedTime = static_cast<float>(layers_[static_cast<std::size_t>(layer)].time);
  info.length = s->length;
  info.speed = s->speed;
  info.loop = s->loop;
  return info;
}

bool Animator::HasState(int layer, int stateNameHash) const {
  if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers.size()))
    return false;
  for (const auto& s : controller_->layers[static_cast<std::size_t>(layer)].states)
    if (NameId::Of(s.name) == stateNameHash) return true;
  return false;
}

// The name is not checked against the controller, so a behaviour may be attached before one is
// set, and it survives Rebind. States of that name in several layers share it. Attaching to a
// state already entered does not call OnStateEnter.
void Animator::AddBehaviour(std::string_view stateName,
                            std::unique_ptr<StateMachineBehaviour> behaviour) {
  if (behaviour) behaviours_.push_back({std::string(stateName), std::move(behaviour)});
}

void Animator::NotifyBehaviours(int layer, int state, int which) {
  if (behaviours_.empty() || !controller_) return;
  const auto& states = controller_->layers[static_cast<std::size_t>(layer)].states;
  if (state < 0 || state >= static_cast<int>(states.size())) return;
  const std::string& stateName = states[static_cast<std::size_t>(state)].name;
  AnimatorStateInfo info = GetCurrentAnimatorStateInfo(layer);
  // Walked by index because a callback may attach another behaviour, and growing the vector would
  // invalidate iterators.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    if (behaviours_[i].state != stateName) continue;
    StateMachineBehaviour* b = behaviours_[i].behaviour.get();
    Runtime::SafeCall(this, "StateMachineBehaviour", [&] {
      if (which == kEnter) b->OnStateEnter(*this, info, layer);
      if (which == kUpdate) b->OnStateUpdate(*this, info, layer);
      if (which == kExit) b->OnStateExit(*this, info, layer);
    });
  }
}

// Generations come from one counter and change on each Enter and Rebind, so a restart of the same
// state is also told apart from the pass that was running.
bool Animator::Still(int layer, unsigned generation) const {
  return layer < layerCount() && layers_[static_cast<std::size_t>(layer)].generation == generation;
}

void Animator::Enter(int layer, int state, float normalizedTime) {
  LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  int old = run.state;
  // Told while `run` still holds the old state and time, from which the info for OnStateExit is
  // read. A state whose entry was not announced gets no exit.
  if (old >= 0 && run.entered) NotifyBehaviours(layer, old, kExit);
  run.state = state;
  run.time = normalizedTime;
  run.fresh = true;
  run.entered = true;
  run.generation = ++generations_;
  NotifyBehaviours(layer, state, kEnter);
}

// ---- advancing ----------------------------------------------------------------------------

void Animator::OnEnable() {
  // The reset waits until here, so parameters stay readable while the animator is disabled, but
  // whatever is set in that time is lost on re-enable.
  if (resetOnEnable_) Rebind();
  resetOnEnable_ = false;
}

void Animator::OnDisable() {
  if (!keepAnimatorStateOnDisable) resetOnEnable_ = true;
}

void Animator::Advance() {
  if (!isActiveAndEnabled()) return;
  AdvanceBy(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime
                                                           : Time::deltaTime);
}

// A time of 0 still runs a pass, which can fire entry events and take transitions. Callbacks of
// one layer may destroy or disable the animator, so both are checked before the next layer.
void Animator::AdvanceBy(float deltaTime) {
  if (!std::isfinite(deltaTime) || deltaTime < 0.f) return;
  Ref<Animator> self(this);
  for (int l = 0; l < layerCount(); ++l) {
    AdvanceLayer(l, deltaTime);
    if (!self || !isActiveAndEnabled()) return;
  }
}

// Still is asked after each round of callbacks, before `run` or the state is used again: a Rebind
// in a callback replaces layers_, and the reference would then point at discarded storage.
void Animator::AdvanceLayer(int layer, float dt) {
  const AnimatorState* st = StateOf(layer);
  if (!st) return;
  Ref<Animator> self(this);
  LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  unsigned generation = run.generation;
  if (!run.entered) {
    run.entered = true;
    NotifyBehaviours(layer, run.state, kEnter);
    if (!self || !Still(layer, generation)) return;
  }
  float rate = speed * st->speed;
  if (!std::isfinite(rate)) rate = 0.f;
  double from = run.time;
  // Seconds become passes of the state: 0.02 s at speed 1 in a state 2 s long adds 0.01. A
  // negative rate runs backwards and stops at 0.
  double to =
      std::max(0.0, from + static_cast<double>(dt) * rate / std::max(kMinLength, st->length));
  bool inclusive = run.fresh;
  run.time = to;
  run.fresh = false;
  // A step backwards fires no events, but the update and the transitions still follow.
  if (to >= from) FireEvents(layer, from, to, inclusive);
  if (!self || !Still(layer, generation)) return;
  NotifyBehaviours(layer, layers_[static_cast<std::size_t>(layer)].state, kUpdate);
  if (!self || !Still(layer, generation)) return;
  TryTransitions(layer, from, to);
}

// Collects the events after `from` and up to `to`, then calls them in time order. The slack shifts
// both ends alike: if a step ends at 0.9999996, an event at 1 is already due, and the next step
// looks only beyond 1.0000006, so it does not fire twice. With `inclusive`, events at `from`
// itself count too.
void Animator::FireEvents(int layer, double from, double to, bool inclusive) {
  const AnimatorState* st = StateOf(layer);
  if (!st || st->events.empty()) return;
  struct Due {
    double at;
    std::size_t order;
    const AnimationEvent* event;
  };
  // Reused lists: a state's events firing every pass allocate nothing once they have grown.
  ReusableSnapshot<Due> due;
  auto consider = [&](double t, const AnimationEvent& e) {
    if ((inclusive ? from - kSlack <= t : from + kSlack < t) && t <= to + kSlack)
      due.push_back({t, due.size(), &e});
  };
  for (const auto& e : st->events) {
    if (!st->loop) {
      consider(e.time, e);
      continue;
    }
    // Event times are relative to a pass, so each loop touched is tried: from 0.9 to 1.1, an event
    // at 0.05 is tried at 0.05 and 1.05, and only the second fires.
    double first = std::floor(from);
    double last = std::min(std::floor(to + kSlack), first + kMaxLoopsPerStep);
    for (double k = first; k <= last; k += 1.0) consider(k + e.time, e);
  }
  // In time order, events of one time as listed (a sort that needs no buffer).
  std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
    return a.at < b.at || (a.at == b.at && a.order < b.order);
  });

  // The controller (and so the events) stays alive for the whole walk.
  std::shared_ptr<const AnimatorController> keep = controller_;
  Ref<Animator> self(this);
  unsigned generation = layers_[static_cast<std::size_t>(layer)].generation;
  for (const Due& d : due) {
    GameObject* g = gameObject();
    ReusableSnapshot<Ref<Component>> targets;
    for (const auto& c : g->components()) targets.push_back(Ref<Component>(c.get()));
    bool handled = false;
    for (auto& c : targets) {
      if (!c || c->IsDestroying()) continue;
      Runtime::SafeCall(c.get(), "animation event", [&] {
        // The call stands left of the || so that later components are still called after one has
        // handled the event.
        handled = c->CallMethod(d.event->functionName, d.event->arg) || handled;
      });
    }
    if (!handled)
      Log::Warning("AnimationEvent \"" + d.event->functionName + "\" of state \"" + st->name +
                   "\" has no receiver (" + g->name() + ")");
    // An event that left the state, disabled or removed the animator ends the pass.
    if (!self || !isActiveAndEnabled() || !Still(layer, generation)) return;
  }
}

// An empty list holds. A parameter neither declared nor set fails the transition whatever the
// mode, IfNot included. Ints are compared as floats, so 3 is Greater than a threshold of 2.5;
// Equals and NotEqual compare exactly, without slack.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const auto& c : t.conditions) {
    const Param* p = Readable(c.parameter);
    if (!p) return false;
    float v = p->type == AnimatorControllerParameterType::Int ? static_cast<float>(p->i) : p->f;
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        ok = p->b;
        break;
      case AnimatorConditionMode::IfNot:
        ok = !p->b;
        break;
      case AnimatorConditionMode::Greater:
        ok = v > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = v < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        ok = v == c.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        ok = v != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::TryTransitions(int layer, double from, double to) {
  const AnimatorState* st = StateOf(layer);
  if (!st) return false;
  const auto& layerData = controller_->layers[static_cast<std::size_t>(layer)];
  int current = layers_[static_cast<std::size_t>(layer)].state;
  auto reachedExit = [&](const AnimatorTransition& t) {
    if (!t.exitTime) return true;
    double e = *t.exitTime;
    // Without a loop, an exit time once reached stays reached, and the transition can wait for its
    // conditions. In a loop it counts only in the step that crosses it: with 0.9, a step from 1.85
    // to 1.95 passes 1.9, and conditions that turn true later wait for 2.9.
    if (!st->loop) return to + kSlack >= e;
    for (double k = std::floor(from); k <= std::floor(to + kSlack); k += 1.0)
      if (from + kSlack < k + e && k + e <= to + kSlack) return true;
    return false;
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : layerData.transitions) {
      bool any = t.from == "Any";
      if (pass == 0 ? !any : any) continue;
      if (!any && t.from != st->name) continue;
      int target = layerData.FindState(t.to);
      // An "Any" transition into the running state is skipped, or it would restart that state on
      // each advance while its conditions hold.
      if (target < 0 || (any && target == current)) continue;
      if (!reachedExit(t) || !ConditionsHold(t)) continue;
      // Triggers are cleared only once the whole transition is certain, so a failed one leaves
      // them set. This comes before Enter, so that a trigger set in OnStateExit or OnStateEnter is
      // kept for a later check.
      for (const auto& c : t.conditions) {
        Param* p = FindParam(c.parameter);
        if (p && p->type == AnimatorControllerParameterType::Trigger) p->b = false;
      }
      Enter(layer, target, std::max(0.f, t.offset));
      return true;
    }
  }
  return false;
}

}  // namespace engine
