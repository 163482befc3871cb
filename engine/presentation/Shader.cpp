/*
 * Stores shader assets and global shader values by name in one process-wide set of maps. Calls by
 * id are turned back into names first, so both forms reach the same entry. Integers are kept as
 * floats and colours as vectors, so each pair shares one map. Reading a name that was not set
 * gives zero or null and adds no entry. A process reset replaces all the maps at once.
 */
#include "engine/presentation/Shader.h"

#include "engine/core/ProcessStatics.h"
#include "engine/presentation/NameId.h"

namespace engine {

namespace {
struct Globals {
  // The transparent comparator lets lookups take a string_view without building a string.
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, glm::vec4, std::less<>> vectors;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
  std::set<std::string, std::less<>> keywords;
  std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
};
Globals& globals() {
  static Globals g;
  return g;
}
// Shaders held elsewhere survive this, but the next Find of the same name makes a new object.
const bool registered = ProcessStatics::Register([] { globals() = Globals{}; });
}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  (void)registered;
  auto& shaders = globals().shaders;
  auto it = shaders.find(name);
  if (it != shaders.end()) return it->second;
  auto s = std::make_shared<Shader>(std::string(name));
  // Stored so that later calls for this name return the same shader and see changes made to its
  // fields.
  shaders.emplace(std::string(name), s);
  return s;
}

int Shader::PropertyToID(std::string_view name) {
  return NameId::Of(name);
}

void Shader::SetGlobalFloat(std::string_view name, float value) {
  globals().floats[std::string(name)] = value;
}
void Shader::SetGlobalFloat(int id, float value) {
  SetGlobalFloat(NameId::NameOf(id), value);
}
float Shader::GetGlobalFloat(std::string_view name) {
  auto it = globals().floats.find(name);
  return it == globals().floats.end() ? 0.f : it->second;
}
void Shader::SetGlobalInt(std::string_view name, int value) {
  // A float holds whole numbers exactly up to 16777216; 16777217 reads back as 16777216.
  SetGlobalFloat(name, static_cast<float>(value));
}
int Shader::GetGlobalInt(std::string_view name) {
  // Drops the fraction: a global float of 2.7 reads as 2.
  return static_cast<int>(GetGlobalFloat(name));
}
void Shader::SetGlobalColor(std::string_view name, const Color& value) {
  SetGlobalVector(name, value.ToVec4());
}
Color Shader::GetGlobalColor(std::string_view name) {
  return Color(GetGlobalVector(name));
}
void Shader::SetGlobalVector(std::string_view name, const glm::vec4& value) {
  globals().vectors[std::string(name)] = value;
}
glm::vec4 Shader::GetGlobalVector(std::string_view name) {
  auto it = globals().vectors.find(name);
  return it == globals().vectors.end() ? glm::vec4(0.f) : it->second;
}
void Shader::SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> value) {
  globals().textures[std::string(name)] = std::move(value);
}
void Shader::SetGlobalTexture(int id, std::shared_ptr<Texture> value) {
  SetGlobalTexture(NameId::NameOf(id), std::move(value));
}
std::shared_ptr<Texture> Shader::GetGlobalTexture(std::string_view name) {
  auto it = globals().textures.find(name);
  return it == globals().textures.end() ? nullptr : it->second;
}
void Shader::EnableKeyword(std::string_view keyword) {
  // Keywords are a set, not a count: after enabling one twice, a single DisableKeyword turns it
  // off.
  globals().keywords.emplace(keyword);
}
void Shader::DisableKeyword(std::string_view keyword) {
  auto it = globals().keywords.find(keyword);
  if (it != globals().keywords.end()) globals().keywords.erase(it);
}
bool Shader::IsKeywordEnabled(std::string_view keyword) {
  return globals().keywords.contains(keyword);
}

}  // namespace engine
