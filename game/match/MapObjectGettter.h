#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The root of the map's objects shown only in a team match.
class MapObjectGettter : public engine::Component {
 public:
  static engine::Ref<MapObjectGettter> Instance;
  static MapObjectGettter* GetInstance();
};
