#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/presentation/Color.h"
#include "engine/presentation/Texture.h"

namespace engine {

// A shader is a named asset: the programs themselves are not part of a headless build, so
// Find knows every name, creating the shader on first request. Global properties and keywords
// are process-wide and reset with the process statics.
class Shader {
 public:
  explicit Shader(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // Properties the shader declares (optional); a material reports HasProperty for these too.
  std::set<std::string> declaredProperties;
  int renderQueue = 2000;
  int passCount = 1;

  static std::shared_ptr<Shader> Find(std::string_view name);
  static int PropertyToID(std::string_view name);

  static void SetGlobalFloat(std::string_view name, float value);
  static void SetGlobalFloat(int id, float value);
  static float GetGlobalFloat(std::string_view name);
  static void SetGlobalInt(std::string_view name, int value);
  static int GetGlobalInt(std::string_view name);
  static void SetGlobalColor(std::string_view name, const Color& value);
  static Color GetGlobalColor(std::string_view name);
  static void SetGlobalVector(std::string_view name, const glm::vec4& value);
  static glm::vec4 GetGlobalVector(std::string_view name);
  static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> value);
  static void SetGlobalTexture(int id, std::shared_ptr<Texture> value);
  static std::shared_ptr<Texture> GetGlobalTexture(std::string_view name);
  static void EnableKeyword(std::string_view keyword);
  static void DisableKeyword(std::string_view keyword);
  static bool IsKeywordEnabled(std::string_view keyword);

 private:
  std::string name_;
};

}  // namespace engine
