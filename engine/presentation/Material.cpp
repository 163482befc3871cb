/*
 * Stores a material's values in maps keyed by property name, next to the shader they belong to.
 * Overloads taking an id turn it back into a name through NameId and call the name version, so
 * both reach the same entry. Colours pass through the vector store, and a texture shares its slot
 * with its offset and scale. The shader pointer must never be null, because several methods
 * dereference it unchecked.
 */
#include "engine/presentation/Material.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/presentation/NameId.h"

namespace engine {

// A null shader falls back to "Standard". The name is read from shader_ because the parameter may
// have been moved from, and this needs Find to give a non-null result.
Material::Material(std::shared_ptr<Shader> shader)
    : shader_(shader ? std::move(shader) : Shader::Find("Standard")) {
  name = shader_->name();
}

// Delegates, so a lookup that gives null gets the same fallback.
Material::Material(std::string_view shaderName) : Material(Shader::Find(shaderName)) {}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
  return std::make_shared<Material>(shaderName);
}

// Textures are held by shared pointer, so the copy refers to the same texture objects, while later
// changes to its own values leave `other` alone.
std::shared_ptr<Material> Material::Copy(const Material& other) {
  return std::make_shared<Material>(other);
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
  // Ignoring null keeps shader_ valid for passCount, renderQueue and HasProperty.
  if (shader) shader_ = std::move(shader);
}

// A property set again is written in place: no key is made for it.
void Material::SetFloat(std::string_view n, float value) {
  if (auto it = floats_.find(n); it != floats_.end())
    it->second = value;
  else
    floats_.emplace(std::string(n), value);
}
void Material::SetFloat(int id, float value) {
  // NameOf returns a string by value; the temporary lives until the call ends, so the view passed
  // on stays valid.
  SetFloat(NameId::NameOf(id), value);
}
float Material::GetFloat(std::string_view n) const {
  auto it = floats_.find(n);
  return it == floats_.end() ? 0.f : it->second;
}
float Material::GetFloat(int id) const {
  return GetFloat(NameId::NameOf(id));
}

void Material::SetColor(std::string_view n, const Color& value) {
  // A colour set here can be read back with GetVector under the same name, and a later SetVector
  // overwrites it.
  SetVector(n, value.ToVec4());
}
void Material::SetColor(int id, const Color& value) {
  SetColor(NameId::NameOf(id), value);
}
Color Material::GetColor(std::string_view n) const {
  return Color(GetVector(n));
}
Color Material::GetColor(int id) const {
  return GetColor(NameId::NameOf(id));
}

void Material::SetVector(std::string_view n, const glm::vec4& value) {
  if (auto it = vectors_.find(n); it != vectors_.end()) {
    it->second = value;
    return;
  }
  vectors_.emplace(std::string(n), value);
}
void Material::SetVector(int id, const glm::vec4& value) {
  SetVector(NameId::NameOf(id), value);
}
glm::vec4 Material::GetVector(std::string_view n) const {
  auto it = vectors_.find(n);
  return it == vectors_.end() ? glm::vec4(0.f) : it->second;
}
glm::vec4 Material::GetVector(int id) const {
  return GetVector(NameId::NameOf(id));
}

// Only the texture changes; an offset or scale set earlier for this name stays. Setting null keeps
// the slot, so HasProperty still reports the name.
void Material::SetTexture(std::string_view n, std::shared_ptr<Texture> value) {
  // Found without making a key: effects set their source texture every frame.
  if (auto it = textures_.find(n); it != textures_.end())
    it->second.texture = std::move(value);
  else
    textures_[std::string(n)].texture = std::move(value);
}
void Material::SetTexture(int id, std::shared_ptr<Texture> value) {
  SetTexture(NameId::NameOf(id), std::move(value));
}
// A null value clears the texture. When Shared() gives no owner, the slot keeps its previous
// texture.
void Material::SetTexture(std::string_view n, Texture* value) {
  std::shared_ptr<Texture> shared = value ? value->Shared() : nullptr;
  if (value && !shared) {
    Log::Warning("Material.SetTexture: " + std::string(n) + " is not a shared texture");
    return;
  }
  SetTexture(n, std::move(shared));
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view n) const {
  auto it = textures_.find(n);
  return it == textures_.end() ? nullptr : it->second.texture;
}
std::shared_ptr<Texture> Material::GetTexture(int id) const {
  return GetTexture(NameId::NameOf(id));
}
void Material::SetTextureOffset(std::string_view n, const glm::vec2& offset) {
  // Creates the slot when missing, with a null texture and scale 1, so offset and scale may be set
  // before the texture.
  textures_[std::string(n)].offset = offset;
}
glm::vec2 Material::GetTextureOffset(std::string_view n) const {
  auto it = textures_.find(n);
  return it == textures_.end() ? glm::vec2(0.f) : it->second.offset;
}
void Material::SetTextureScale(std::string_view n, const glm::vec2& scale) {
  textures_[std::string(n)].scale = scale;
}
glm::vec2 Material::GetTextureScale(std::string_view n) const {
  auto it = textures_.find(n);
  return it == textures_.end() ? glm::vec2(1.f) : it->second.scale;
}

bool Material::HasProperty(std::string_view n) const {
  return floats_.contains(n) || vectors_.contains(n) || textures_.contains(n) ||
         shader_->declaredProperties.contains(std::string(n));
}
bool Material::HasProperty(int id) const {
  return HasProperty(NameId::NameOf(id));
}

void Material::EnableKeyword(std::string_view keyword) {
  keywords_.emplace(keyword);
}
void Material::DisableKeyword(std::string_view keyword) {
  auto it = keywords_.find(keyword);
  if (it != keywords_.end()) keywords_.erase(it);
}
bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return keywords_.contains(keyword);
}
// The set is ordered, so keywords come out sorted and without duplicates, whatever order they were
// enabled in.
std::vector<std::string> Material::shaderKeywords() const {
  return {keywords_.begin(), keywords_.end()};
}
void Material::CopyShaderKeywords(std::vector<std::string>& out) const {
  out.assign(keywords_.begin(), keywords_.end());
}
void Material::SetShaderKeywords(const std::vector<std::string>& keywords) {
  keywords_.clear();
  for (const auto& k : keywords) keywords_.insert(k);
}

// The name and render queue stay as they are too.
void Material::CopyPropertiesFromMaterial(const Material& other) {
  floats_ = other.floats_;
  vectors_ = other.vectors_;
  textures_ = other.textures_;
  keywords_ = other.keywords_;
}

void Material::Lerp(const Material& a, const Material& b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  for (const auto& [n, v] : a.floats_) floats_[n] = v + (b.GetFloat(n) - v) * t;
  for (const auto& [n, v] : a.vectors_) vectors_[n] = v + (b.GetVector(n) - v) * t;
}

}  // namespace engine
