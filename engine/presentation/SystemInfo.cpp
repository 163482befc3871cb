/*
 * Holds the process-wide device description, which callers read and overwrite directly. The same
 * values are set in two places: the definitions below, for the state at program start, and Reset,
 * which is handed to ProcessStatics while the program loads. A changed default has to change in
 * both lists, or the state after a reset differs from the state at start.
 */
#include "engine/presentation/SystemInfo.h"

#include "engine/core/ProcessStatics.h"

namespace engine {

std::string SystemInfo::graphicsDeviceName = "Adreno (TM) 618";
std::string SystemInfo::graphicsDeviceVendor = "Qualcomm";
int SystemInfo::graphicsMemorySize = 1024;
int SystemInfo::graphicsShaderLevel = 45;
int SystemInfo::processorCount = 8;
int SystemInfo::processorFrequency = 2200;
std::string SystemInfo::processorType = "ARM64 FP ASIMD AES";
int SystemInfo::systemMemorySize = 4096;
std::string SystemInfo::deviceModel = "Generic Android Phone";
std::string SystemInfo::deviceName = "Phone";
std::string SystemInfo::deviceUniqueIdentifier = "0123456789abcdef0123456789abcdef";
std::string SystemInfo::operatingSystem = "Android OS 12 / API-31";
bool SystemInfo::supportsGyroscope = true;
bool SystemInfo::supportsVibration = true;
bool SystemInfo::supportsImageEffects = true;

namespace {
// Initialized after the fields above, since objects in one source file are initialized in order of
// definition. The bool only gives the registration call a place to run.
const bool registered = ProcessStatics::Register([] { SystemInfo::Reset(); });
}

void SystemInfo::Reset() {
  (void)registered;
  graphicsDeviceName = "Adreno (TM) 618";
  graphicsDeviceVendor = "Qualcomm";
  graphicsMemorySize = 1024;
  graphicsShaderLevel = 45;
  processorCount = 8;
  processorFrequency = 2200;
  processorType = "ARM64 FP ASIMD AES";
  systemMemorySize = 4096;
  deviceModel = "Generic Android Phone";
  deviceName = "Phone";
  deviceUniqueIdentifier = "0123456789abcdef0123456789abcdef";
  operatingSystem = "Android OS 12 / API-31";
  supportsGyroscope = supportsVibration = supportsImageEffects = true;
}

}  // namespace engine
