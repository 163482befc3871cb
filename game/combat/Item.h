/*
 * Describes a pick-up by id, texts, kind and icon, with one event for use and one for pick-up. The
 * copy constructor is explicit, so passing an existing Item by value does not compile.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Event.h"

// A pick-up's description; scene data only.
class Item : public engine::Component {
 public:
  enum class ItemType { none = 0, weapon = 1, ammo = 2, consumable = 3 };
  using OnUseEvent = engine::Event<>;
  using OnPickupEvent = engine::Event<>;

  Item() = default;
  Item(int id_, std::string title_, std::string description_, ItemType itemType)
      : id(id_), title(std::move(title_)), description(std::move(description_)), type(itemType) {}
  // Copies id, title, description, icon and type.
  explicit Item(const Item& other)
      : id(other.id),
        title(other.title),
        description(other.description),
        type(other.type),
        icon(other.icon) {}

  int id = 0;
  std::string title;
  std::string description;
  ItemType type = ItemType::none;
  std::string icon;
  // A copied item starts at 0 here, whatever the source held.
  int ammo = 0;
  // Copies begin with new events, without the source's listeners.
  OnUseEvent onUseEvent;
  OnPickupEvent onPickupEvent;
};
