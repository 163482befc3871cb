/*
 * Creates objects inside a scene, attaches components to them, passes messages down the hierarchy
 * and finds objects by name or tag. The scene's list owns each object, and the object owns its
 * components, so the raw pointers handed out here own nothing. Creation, renaming, retagging and
 * attaching all call TouchLookups. The combined hook mask is a cache: ForgetHooks marks it stale
 * and CountHooks rebuilds it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // Components go before the object's own handle reads null.
  components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Runtime& rt = Runtime::Get();
  // A child joins its parent's scene; only a root object asks the Runtime for one.
  Scene* scene = parent ? parent->gameObject()->scene_ : rt.SceneForNewObject();
  auto owned = std::make_unique<GameObject>(std::move(name));
  GameObject* g = owned.get();
  g->scene_ = scene;
  scene->objects_.push_back(std::move(owned));
  auto t = std::make_unique<Transform>();
  // The Transform is put in place without Attach, so its type number is set by hand. Left at -1,
  // it would send ComponentCast to a dynamic_cast for most look-ups.
  t->typeIndex_ = detail::ComponentTypeIndex<Transform>();
  g->transform_ = t.get();
  t->gameObject_ = g;
  g->components_.push_back(std::move(t));
  if (parent) {
    g->transform_->parent_ = parent;
    parent->children_.push_back(g->transform_);
  }
  // An object created under an inactive parent starts inactive in the hierarchy.
  g->activeInHierarchy_ = parent ? parent->gameObject()->activeInHierarchy_ : true;
  Runtime::TouchLookups(g);
  return g;
}

void GameObject::SetName(std::string name) {
  name_ = std::move(name);
  Runtime::TouchLookups(this);
}

void GameObject::SetTag(std::string_view tag) {
  if (tag_ == tag) return;
  tag_.assign(tag);
  Runtime::TouchLookups(this);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Warning("SetLayer: layer out of 0..31 ignored");
    return;
  }
  // Setting the layer it already has notes no change.
  if (layer_ != layer) {
    Transform::NoteChange();
    transform_->NotePhysicsChange();
  }
  layer_ = layer;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  // Only the object's own switch has changed at this point; activeInHierarchy_ is not updated
  // here.
  Runtime::Get().OnActivationChanged(this);
}

void GameObject::Attach(std::unique_ptr<Component> c, std::uint32_t hooks, int order,
                        int typeIndex) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  raw->hooks_ = hooks;
  raw->executionOrder_ = order;
  raw->typeIndex_ = typeIndex;
  Runtime::TouchLookups(this);
  components_.push_back(std::move(c));
  ForgetHooks(hooks);
  // Comes last, so that whatever the Runtime does with the component finds its fields filled in
  // and the component in the list.
  Runtime::Get().OnComponentAttached(raw);
}

void GameObject::ForgetHooks(std::uint32_t involved) {
  constexpr std::uint32_t kContactHooks = kHookTriggerEnter | kHookTriggerStay | kHookTriggerExit |
                                          kHookCollisionEnter | kHookCollisionStay |
                                          kHookCollisionExit;
  hooksKnown_ = false;
  // Counts changes that involve contact hooks only: attaching a component with just Update leaves
  // the counter alone.
  if (involved & kContactHooks) ++listenerChanges_;
}

// Joins the masks of the components not being destroyed: one with Start (4) and one with Update
// (16) give 20.
void GameObject::CountHooks() const {
  std::uint32_t hooks = 0;
  for (const auto& c : components_)
    if (!c->IsDestroying()) hooks |= c->hookMask();
  componentHooks_ = hooks;
  hooksKnown_ = true;
}

GameObject* GameObject::parentObject() const {
  return transform_->parent_ ? transform_->parent_->gameObject() : nullptr;
}

void GameObject::SendMessage(std::string_view method, const MethodArg& arg) {
  // Copy: a called method may add components.
  std::vector<Ref<Component>> targets;
  for (auto& c : components_) targets.emplace_back(c.get());
  // An earlier call may have destroyed a later target, so each is tested just before its turn.
  // Components added meanwhile do not get this message.
  for (auto& c : targets)
    if (c && !c->IsDestroying()) c->CallMethod(method, arg);
}

// Goes parent first, then down each child's branch; an inactive object stops the message for its
// whole branch. The children are listed before the object's own methods run, so a child created by
// those is left out.
void GameObject::BroadcastMessage(std::string_view method, const MethodArg& arg) {
  if (!activeInHierarchy_) return;
  std::vector<Ref<GameObject>> children;
  for (Transform* t : transform_->children()) children.emplace_back(t->gameObject());
  SendMessage(method, arg);
  for (auto& g : children)
    if (g) g->BroadcastMessage(method, arg);
}

namespace {
// The first active object that matches, scenes in search order, without a list of them.
template <class Match>
GameObject* FirstActive(Match match) {
  auto scan = [&](const Scene* s) -> GameObject* {
    for (const auto& g : s->objects())
      if (g->activeInHierarchy() && !g->IsDestroying() && match(*g)) return g.get();
    return nullptr;
  };
  Runtime& r = Runtime::Get();
  // The persistent scene is searched first, so its match wins over one in a loaded scene.
  if (GameObject* g = scan(r.persistentScene())) return g;
  for (const auto& s : r.loadedScenes())
    if (GameObject* g = scan(s.get())) return g;
  return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  return FirstActive([name](const GameObject& g) { return g.name() == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  return FirstActive([tag](const GameObject& g) { return g.tag() == tag; });
}

// Gathers all active matches in search order; the result is empty when there are none.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (Scene* s : Runtime::Get().scenesInSearchOrder())
    for (const auto& g : s->objects())
      if (g->activeInHierarchy_ && !g->IsDestroying() && g->tag_ == tag) out.push_back(g.get());
  return out;
}

}  // namespace engine
