#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A node of a scene: name, tag, layer, activation, a Transform and its components.
class GameObject : public Object {
 public:
  // Creates an object in the active scene, or under `parent` (and in its scene).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

  explicit GameObject(std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  // A rename changes what a look-up by name finds, so it counts as a change to look-ups (see
  // Runtime::lookupEpoch) for those that keep their answers.
  void SetName(std::string name);
  const std::string& tag() const { return tag_; }
  // Assigned in place: a tag set again and again (a respawn) allocates nothing once held.
  void SetTag(std::string_view tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activating runs Awake (first time) and OnEnable down the subtree; deactivating runs
  // OnDisable and stops the subtree's coroutines (delayed calls keep running).
  void SetActive(bool value);

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* c = owned.get();
    Attach(std::move(owned), HookMaskOf<T>(), ExecutionOrderOf<T>(),
           detail::ComponentTypeIndex<T>());
    return c;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (!c->dying_)
        if (T* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (!c->dying_)
        if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only when asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
      if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // This object first, then up the parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parentObject())
      if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The hooks its components override, leaving out those being destroyed (whatever the
  // object's activation). Kept until a component comes, goes or is marked for destruction, so
  // asking per contact pair and step costs nothing.
  std::uint32_t componentHooks() const {
    if (!hooksKnown_) CountHooks();
    return componentHooks_;
  }
  // Moves on whenever a component overriding a contact hook comes, or is marked for
  // destruction or freed, anywhere, and whenever any component is freed on its own: a kept
  // "nobody hears this" answer (the physics world's, per pair) holds while this is unchanged.
  static std::uint64_t listenerChanges() { return listenerChanges_; }

  // Calls the named method on every component of this object that has it.
  void SendMessage(std::string_view method, const MethodArg& arg = {});
  // The same, down the whole active subtree.
  void BroadcastMessage(std::string_view method, const MethodArg& arg = {});

  // Active objects only, in the order FindObjectOfType uses.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Runtime;
  friend class Transform;
  friend class Scene;
  void Attach(std::unique_ptr<Component> c, std::uint32_t hooks, int order, int typeIndex);
  GameObject* parentObject() const;
  void CountHooks() const;
  // `involved`: the hooks of what changed.
  void ForgetHooks(std::uint32_t involved);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children())
      child->gameObject()->CollectInChildren<T>(out, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::uint32_t componentHooks_ = 0;
  mutable bool hooksKnown_ = false;
  bool canvasTree_ = false;  // see Runtime::MarkCanvasTree
  static inline std::uint64_t listenerChanges_ = 0;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
