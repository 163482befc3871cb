#include "ButtonPresser.h"

#include "engine/Engine.h"
#include "engine/ui/UiDriver.h"

bool ButtonPresser::Press(const char* name) {
  if (!engine::UiDriver::Press(name)) return false;
  presses_.emplace_back(name);
  return true;
}

bool ButtonPresser::ShownFor(const char* name, float seconds) {
  engine::GameObject* g = engine::GameObject::Find(name);
  if (!g || !g->activeInHierarchy()) {
    firstSeen_.erase(name);
    return false;
  }
  auto [it, added] = firstSeen_.emplace(name, engine::Time::unscaledTime);
  return engine::Time::unscaledTime - it->second >= seconds;
}
