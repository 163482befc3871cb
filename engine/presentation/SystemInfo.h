#pragma once

#include <string>

namespace engine {

// What the device reports about itself. Tests set the values of the device they stand for.
// Process-wide; reset with the process statics to a mid-range phone.
class SystemInfo {
 public:
  static std::string graphicsDeviceName;
  static std::string graphicsDeviceVendor;
  static int graphicsMemorySize;  // MB
  static int graphicsShaderLevel;
  static int processorCount;
  static int processorFrequency;  // MHz
  static std::string processorType;
  static int systemMemorySize;  // MB
  static std::string deviceModel;
  static std::string deviceName;
  static std::string deviceUniqueIdentifier;
  static std::string operatingSystem;
  static bool supportsGyroscope;
  static bool supportsVibration;
  static bool supportsImageEffects;

  static void Reset();
};

}  // namespace engine
