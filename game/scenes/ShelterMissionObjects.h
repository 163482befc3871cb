#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace scenes {

// The shelter mission's root (inactive until a shelter level shows it): the manager with its
// tent and guard templates, the HUD, the tent pointer, the burn view and the flame-thrower gun.
engine::GameObject* AddShelterRoot();

}  // namespace scenes
