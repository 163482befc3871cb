#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class RenderTexture;
class Coroutine;
class CoroutineHandle;

// Hook bits: the engine calls only the hooks a class overrides.
enum HookBit : std::uint32_t {
  kHookAwake = 1u << 0,
  kHookOnEnable = 1u << 1,
  kHookStart = 1u << 2,
  kHookFixedUpdate = 1u << 3,
  kHookUpdate = 1u << 4,
  kHookLateUpdate = 1u << 5,
  kHookOnDisable = 1u << 6,
  kHookOnDestroy = 1u << 7,
  kHookTriggerEnter = 1u << 8,
  kHookTriggerStay = 1u << 9,
  kHookTriggerExit = 1u << 10,
  kHookCollisionEnter = 1u << 11,
  kHookCollisionStay = 1u << 12,
  kHookCollisionExit = 1u << 13,
  kHookApplicationPause = 1u << 14,
  kHookApplicationQuit = 1u << 15,
  kHookRenderImage = 1u << 16,
};

// Base of every behaviour attached to a GameObject.
//
// Lifecycle: Awake runs the first time the object is active in the hierarchy (even when the
// component itself is disabled), then OnEnable while it is enabled; Start runs once, at the start
// of the first frame in which the component is active and enabled, before its first Update.
// Within a phase components run by their class's execution order (a class may declare
// `static constexpr int kExecutionOrder`), then by creation order. Hooks must be public.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnRenderImage(RenderTexture* /*source*/, RenderTexture* /*destination*/) {}

  // Timed sequences. A coroutine runs synchronously up to its first wait; it dies when its
  // object is deactivated or destroyed (disabling the component alone does not stop it). Once
  // Destroy has marked the component or its object, its coroutines are not resumed again, as
  // its updates are not. Whatever a coroutine or its wait predicate throws is logged and ends
  // that coroutine.
  // Starting one on an inactive object does nothing and returns an empty handle.
  CoroutineHandle StartCoroutine(Coroutine routine);
  void StopCoroutine(const CoroutineHandle& handle);
  void StopAllCoroutines();

  // Delayed calls by name, counted in game seconds; they keep running while the object is
  // inactive and die with the component. Unknown names are logged and ignored.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view method) const;

  // The class's methods callable by name (Invoke, animation events, messages, buttons).
  virtual const MethodTable* Methods() const { return nullptr; }
  // Calls a method of the table by name; false when the class has none of that name.
  bool CallMethod(std::string_view method, const MethodArg& arg = {});

  std::uint32_t hookMask() const { return hooks_; }
  int executionOrder() const { return executionOrder_; }
  // True once torn down; a pass of the engine may still hold it until the pass ends.
  bool IsFreed() const { return dying_; }
  // The concrete class's number for look-ups by type (-1 when unknown).
  int typeIndex() const { return typeIndex_; }

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable has not since
  bool started_ = false;
  bool queuedForStart_ = false;
  bool dying_ = false;
  bool tearingDown_ = false;  // its OnDisable / OnDestroy are running or have run
  std::uint32_t hooks_ = 0;
  int executionOrder_ = 0;
  int typeIndex_ = -1;
};

namespace detail {
// Numbers for component classes, given on first use; look-ups by type compare numbers, and
// answer "is a C a T?" once per pair of classes instead of a dynamic_cast per component.
int NewComponentType();
template <class T>
int ComponentTypeIndex() {
  static const int index = NewComponentType();
  return index;
}
// -1 unknown, 0 no, 1 yes.
// The table grows on first sight of a pair (KnownIsASlow); after that the answer is two
// indexings, inline, as every look-up by type on the hot path asks it.
inline std::vector<std::vector<signed char>> isATable;  // [concrete][target]: -1 unknown
signed char& KnownIsASlow(int concrete, int target);
inline signed char& KnownIsA(int concrete, int target) {
  auto& table = isATable;
  if (static_cast<std::size_t>(concrete) < table.size()) {
    auto& row = table[static_cast<std::size_t>(concrete)];
    if (static_cast<std::size_t>(target) < row.size()) return row[static_cast<std::size_t>(target)];
  }
  return KnownIsASlow(concrete, target);
}
}  // namespace detail

// `c` as a T, or null; what GetComponent<T> and FindObjectOfType<T> test each component with.
template <class T>
T* ComponentCast(Component* c) {
  if constexpr (std::is_same_v<T, Component>) {
    return c;
  } else if constexpr (std::is_base_of_v<Component, T> && std::is_polymorphic_v<T>) {
    const int concrete = c->typeIndex();
    if (concrete < 0) return dynamic_cast<T*>(c);
    const int target = detail::ComponentTypeIndex<T>();
    if (concrete == target) return static_cast<T*>(c);
    signed char& known = detail::KnownIsA(concrete, target);
    if (known < 0) known = dynamic_cast<T*>(c) ? 1 : 0;
    return known ? static_cast<T*>(c) : nullptr;
  } else {
    return dynamic_cast<T*>(c);
  }
}

template <class T>
constexpr int ExecutionOrderOf() {
  if constexpr (requires { T::kExecutionOrder; })
    return T::kExecutionOrder;
  else
    return 0;
}

template <class Signature>
using ComponentMember = Signature Component::*;

template <class T>
constexpr std::uint32_t HookMaskOf() {
  std::uint32_t m = 0;
#define ENGINE_HOOK_BIT(Hook, Bit, ...) \
  if constexpr (!std::is_same_v<decltype(&T::Hook), ComponentMember<__VA_ARGS__>>) m |= Bit;
  ENGINE_HOOK_BIT(Awake, kHookAwake, void())
  ENGINE_HOOK_BIT(OnEnable, kHookOnEnable, void())
  ENGINE_HOOK_BIT(Start, kHookStart, void())
  ENGINE_HOOK_BIT(FixedUpdate, kHookFixedUpdate, void())
  ENGINE_HOOK_BIT(Update, kHookUpdate, void())
  ENGINE_HOOK_BIT(LateUpdate, kHookLateUpdate, void())
  ENGINE_HOOK_BIT(OnDisable, kHookOnDisable, void())
  ENGINE_HOOK_BIT(OnDestroy, kHookOnDestroy, void())
  ENGINE_HOOK_BIT(OnTriggerEnter, kHookTriggerEnter, void(Collider*))
  ENGINE_HOOK_BIT(OnTriggerStay, kHookTriggerStay, void(Collider*))
  ENGINE_HOOK_BIT(OnTriggerExit, kHookTriggerExit, void(Collider*))
  ENGINE_HOOK_BIT(OnCollisionEnter, kHookCollisionEnter, void(const Collision&))
  ENGINE_HOOK_BIT(OnCollisionStay, kHookCollisionStay, void(const Collision&))
  ENGINE_HOOK_BIT(OnCollisionExit, kHookCollisionExit, void(const Collision&))
  ENGINE_HOOK_BIT(OnApplicationPause, kHookApplicationPause, void(bool))
  ENGINE_HOOK_BIT(OnApplicationQuit, kHookApplicationQuit, void())
  ENGINE_HOOK_BIT(OnRenderImage, kHookRenderImage, void(RenderTexture*, RenderTexture*))
#undef ENGINE_HOOK_BIT
  return m;
}

}  // namespace engine
