#include "ButtonPresser.h"

#include <string_view>

#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiDriver.h"

bool ButtonPresser::Press(const char* name) {
  if (!engine::UiDriver::Press(name)) return false;
  presses_.emplace_back(name);
  return true;
}

engine::GameObject* ButtonPresser::Find(const char* name) {
  // The answer holds while nothing is created, freed, renamed, (de)activated or marked for
  // destruction, which the look-up epoch counts; a pilot asks the same few names every frame.
  auto it = found_.find(std::string_view(name));
  if (it == found_.end()) it = found_.emplace(name, Found{}).first;
  if (it->second.epoch != engine::Runtime::lookupEpoch()) {
    it->second.object = engine::GameObject::Find(name);
    it->second.epoch = engine::Runtime::lookupEpoch();
  }
  return it->second.object;
}

bool ButtonPresser::ShownFor(const char* name, float seconds) {
  engine::GameObject* g = Find(name);
  // Looked up by the name as given: a check makes no string of it.
  auto it = firstSeen_.find(std::string_view(name));
  if (!g || !g->activeInHierarchy()) {
    if (it != firstSeen_.end()) firstSeen_.erase(it);
    return false;
  }
  if (it == firstSeen_.end()) it = firstSeen_.emplace(name, engine::Time::unscaledTime).first;
  return engine::Time::unscaledTime - it->second >= seconds;
}
