#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
namespace engine {
class GameObject;
}

// The opponents' screen pointers.
class ShowOpponentsDirection : public engine::Component {
 public:
  static engine::Ref<ShowOpponentsDirection> Instance;
  static ShowOpponentsDirection* GetInstance();

  void AddNewOpponentsPointer(engine::GameObject* /*opponent*/) {}
  void RemoveOpponentsPointer(engine::GameObject* /*opponent*/) {}
};
