/*
 * Forwards a static call by class name to the active bridge, refusing empty names.
 */
#include "platform/NativeClass.h"

#include "platform/INativeBridge.h"

namespace platform {

bool NativeClass::CallStatic(const std::string& method) const {
  if (name_.empty()) return false;
  return Services::Get<INativeBridge>().CallStatic(name_, method);
}

}  // namespace platform
