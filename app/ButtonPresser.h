#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

// A player's hand on the screen's buttons: presses one by its object's name and remembers what
// was pressed, and tells how long a named object has been on screen (real seconds, so a paused
// match still counts).
class ButtonPresser {
 public:
  bool Press(const char* name);
  // True once the object of that name has been shown for `seconds`.
  bool ShownFor(const char* name, float seconds);
  const std::vector<std::string>& Presses() const { return presses_; }

 private:
  // GameObject::Find of that name, asked again only when a look-up could answer otherwise.
  engine::GameObject* Find(const char* name);

  std::vector<std::string> presses_;
  std::map<std::string, float, std::less<>> firstSeen_;
  struct Found {
    std::uint64_t epoch = 0;
    engine::GameObject* object = nullptr;
  };
  std::map<std::string, Found, std::less<>> found_;
};
