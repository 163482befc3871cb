#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The opponents' screen pointers.
class ShowOpponentsDirection : public engine::Component {
 public:
  static engine::Ref<ShowOpponentsDirection> Instance;
  static ShowOpponentsDirection* GetInstance();

  // Where the hostage pointer leads once the gate is open.
  engine::Ref<engine::Transform> _hostageDestnTransform;
  void AddNewOpponentsPointer(engine::GameObject* /*opponent*/) {}
  void RemoveOpponentsPointer(engine::GameObject* /*opponent*/) {}
};
