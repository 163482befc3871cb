#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/presentation/Color.h"
#include "engine/presentation/Texture.h"

namespace engine {

// Per-renderer overrides of material values, so one shared material can look different on
// each renderer without copies. Reads of a value never set give 0, a clear colour or null.
class MaterialPropertyBlock {
 public:
  void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  void SetColor(std::string_view name, const Color& value) { SetVector(name, value.ToVec4()); }
  void SetColor(int id, const Color& value);
  Color GetColor(std::string_view name) const { return Color(GetVector(name)); }
  Color GetColor(int id) const;
  void SetVector(std::string_view name, const glm::vec4& value) {
    vectors_[std::string(name)] = value;
  }
  void SetVector(int id, const glm::vec4& value);
  glm::vec4 GetVector(std::string_view name) const;
  glm::vec4 GetVector(int id) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    textures_[std::string(name)] = std::move(value);
  }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  bool HasProperty(std::string_view name) const;
  bool isEmpty() const { return floats_.empty() && vectors_.empty() && textures_.empty(); }
  void Clear();

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, glm::vec4, std::less<>> vectors_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace engine
