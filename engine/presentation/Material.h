#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/presentation/Color.h"
#include "engine/presentation/Shader.h"
#include "engine/presentation/Texture.h"

namespace engine {

// A shader with its named values: floats, colours and vectors (one store, as colours are
// vectors), textures with offset and scale, and keywords. Materials are shared assets
// (std::shared_ptr); a renderer's `material()` hands out its own copy.
//
// Reads of a property never set give 0, a clear colour, a zero vector or null.
class Material {
 public:
  explicit Material(std::shared_ptr<Shader> shader);
  explicit Material(std::string_view shaderName);
  // A copy with every value, keyword and the render queue of `other`.
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  static std::shared_ptr<Material> Create(std::string_view shaderName);
  static std::shared_ptr<Material> Copy(const Material& other);

  std::string name;

  const std::shared_ptr<Shader>& shader() const { return shader_; }
  // A null shader is ignored.
  void SetShader(std::shared_ptr<Shader> shader);
  int passCount() const { return shader_->passCount; }

  // The shader's queue unless set; -1 goes back to the shader's.
  int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue; }
  void SetRenderQueue(int queue) { renderQueue_ = queue < 0 ? -1 : queue; }

  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  void SetColor(std::string_view name, const Color& value);
  void SetColor(int id, const Color& value);
  Color GetColor(std::string_view name) const;
  Color GetColor(int id) const;
  void SetVector(std::string_view name, const glm::vec4& value);
  void SetVector(int id, const glm::vec4& value);
  glm::vec4 GetVector(std::string_view name) const;
  glm::vec4 GetVector(int id) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> value);
  void SetTexture(int id, std::shared_ptr<Texture> value);
  // A texture that is not a shared asset is refused (logged), never held as a raw pointer.
  void SetTexture(std::string_view name, Texture* value);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  std::shared_ptr<Texture> GetTexture(int id) const;
  void SetTextureOffset(std::string_view name, const glm::vec2& offset);
  glm::vec2 GetTextureOffset(std::string_view name) const;
  void SetTextureScale(std::string_view name, const glm::vec2& scale);
  glm::vec2 GetTextureScale(std::string_view name) const;

  // True for a property that was set or that the shader declares.
  bool HasProperty(std::string_view name) const;
  bool HasProperty(int id) const;

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  std::vector<std::string> shaderKeywords() const;
  // The same into `out`, reusing its room: nothing is allocated once `out` has held as many.
  void CopyShaderKeywords(std::vector<std::string>& out) const;
  void SetShaderKeywords(const std::vector<std::string>& keywords);

  // "_Color" and "_MainTex".
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& value) { SetColor("_Color", value); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> value) { SetTexture("_MainTex", std::move(value)); }

  // Copies every value and keyword of `other`, keeping this material's shader.
  void CopyPropertiesFromMaterial(const Material& other);
  // Floats and colours blended between two materials by t in [0, 1].
  void Lerp(const Material& a, const Material& b, float t);

 private:
  struct TextureSlot {
    std::shared_ptr<Texture> texture;
    glm::vec2 offset{0.f, 0.f};
    glm::vec2 scale{1.f, 1.f};
  };
  std::shared_ptr<Shader> shader_;
  int renderQueue_ = -1;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, glm::vec4, std::less<>> vectors_;
  std::map<std::string, TextureSlot, std::less<>> textures_;
  std::set<std::string, std::less<>> keywords_;
};

}  // namespace engine
