#include "ButtonPresser.h"

#include <string_view>

#include "engine/Engine.h"
#include "engine/ui/UiDriver.h"

bool ButtonPresser::Press(const char* name) {
  if (!engine::UiDriver::Press(name)) return false;
  presses_.emplace_back(name);
  return true;
}

bool ButtonPresser::ShownFor(const char* name, float seconds) {
  engine::GameObject* g = engine::GameObject::Find(name);
  // Looked up by the name as given: a check makes no string of it.
  auto it = firstSeen_.find(std::string_view(name));
  if (!g || !g->activeInHierarchy()) {
    if (it != firstSeen_.end()) firstSeen_.erase(it);
    return false;
  }
  if (it == firstSeen_.end()) it = firstSeen_.emplace(name, engine::Time::unscaledTime).first;
  return engine::Time::unscaledTime - it->second >= seconds;
}
