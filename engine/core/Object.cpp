/*
 * Numbers objects as they are built and marks their shared Life dead on destruction.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
std::int64_t nextId = 1;
}

Object::Object() : id_(nextId++), life_(std::make_shared<detail::Life>()) {}

Object::~Object() {
  life_->alive = false;
}

}  // namespace engine
