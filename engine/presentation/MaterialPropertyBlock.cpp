/*
 * Holds override values in three maps keyed by property name: floats, vectors and textures.
 * Overloads taking an id resolve it through NameId and use the same entries as the name versions.
 * Colours are stored as vectors, so a colour and a vector of one name are the same value.
 */
#include "engine/presentation/MaterialPropertyBlock.h"

#include "engine/presentation/NameId.h"

namespace engine {

void MaterialPropertyBlock::SetFloat(int id, float value) {
  SetFloat(NameId::NameOf(id), value);
}
float MaterialPropertyBlock::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.f : it->second;
}
float MaterialPropertyBlock::GetFloat(int id) const {
  return GetFloat(NameId::NameOf(id));
}
void MaterialPropertyBlock::SetColor(int id, const Color& value) {
  SetColor(NameId::NameOf(id), value);
}
Color MaterialPropertyBlock::GetColor(int id) const {
  return GetColor(NameId::NameOf(id));
}
void MaterialPropertyBlock::SetVector(int id, const glm::vec4& value) {
  SetVector(NameId::NameOf(id), value);
}
glm::vec4 MaterialPropertyBlock::GetVector(std::string_view name) const {
  auto it = vectors_.find(name);
  return it == vectors_.end() ? glm::vec4(0.f) : it->second;
}
glm::vec4 MaterialPropertyBlock::GetVector(int id) const {
  return GetVector(NameId::NameOf(id));
}
std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}
// Tests for an entry, not its value: a float set to 0 or a texture set to null still counts as
// present, until Clear.
bool MaterialPropertyBlock::HasProperty(std::string_view name) const {
  return floats_.contains(name) || vectors_.contains(name) || textures_.contains(name);
}
void MaterialPropertyBlock::Clear() {
  floats_.clear();
  vectors_.clear();
  textures_.clear();
}

}  // namespace engine
