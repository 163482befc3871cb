/*
 * Reads the difficulty file over the built-in values and hands the result to the level's
 * difficulty manager. Load starts from a default-built struct, so whatever the file omits or gets
 * wrong keeps its default. Apply passes on the gameplay ranges; the slider range and the colours
 * stay in the struct.
 */
#include "match/LevelDifficultyData.h"

#include <string>

#include "core/EditorDataFile.h"
#include "match/LevelDifficultyManager.h"

namespace {
// On entry min and max hold the built-in values and serve as fallbacks; they are overwritten only
// once both ends have been read and compared.
template <class T>
void Range(const EditorDataFile& f, const nlohmann::json& parent, const std::string& where,
           const char* minKey, const char* maxKey, T& min, T& max) {
  T lo, hi;
  if constexpr (std::is_same_v<T, int>) {
    lo = f.Int(parent, where, minKey, min, 0);
    hi = f.Int(parent, where, maxKey, max, 0);
  } else {
    lo = f.Float(parent, where, minKey, min, 0.f);
    hi = f.Float(parent, where, maxKey, max, 0.f);
  }
  // Both ends fall back together: a minimum of 350 against a maximum of 300 restores the built-in
  // 100 to 300, not a mix. Equal ends pass.
  if (hi < lo) {
    f.Report(EditorDataFile::Join(where, maxKey),
             "is below its minimum; the built-in range is used");
    return;
  }
  min = lo;
  max = hi;
}

// A missing key is silent, since colours are optional; a malformed one is reported and leaves
// `out` untouched.
void Colour(const EditorDataFile& f, const nlohmann::json& hud, const char* key, glm::vec4& out) {
  auto it = hud.find(key);
  if (it == hud.end()) return;
  if (!it->is_array() || it->size() != 4) {
    f.Report(EditorDataFile::Join("hud", key), "is not four numbers; the built-in colour is used");
    return;
  }
  // Filled aside and assigned at the end, so a bad fourth value cannot leave three new components
  // beside an old one.
  glm::vec4 c;
  for (int i = 0; i < 4; ++i) {
    const auto& v = (*it)[static_cast<std::size_t>(i)];
    // The type test must come first: get<float> throws on a value such as a string.
    if (!v.is_number() || v.get<float>() < 0.f || v.get<float>() > 1.f) {
      f.Report(EditorDataFile::Join("hud", key),
               "has a value outside 0 to 1; the built-in colour is used");
      return;
    }
    c[i] = v.get<float>();
  }
  out = c;
}
}  // namespace

LevelDifficultyData LevelDifficultyData::Load() {
  LevelDifficultyData d;
  EditorDataFile f(kFileName);
  const nlohmann::json& r = f.root();
  Range(f, r, "", "MinOpponentsLife", "MaxOpponentsLife", d.MinOpponentsLife, d.MaxOpponentsLife);
  Range(f, r, "", "MinOpponentsSpeed", "MaxOpponentsSpeed", d.MinOpponentsSpeed,
        d.MaxOpponentsSpeed);
  Range(f, r, "", "MinZoominLevel", "MaxZoomInLevel", d.MinZoominLevel, d.MaxZoomInLevel);
  Range(f, r, "", "MinVisibility", "MaxVisibility", d.MinVisibility, d.MaxVisibility);
  Range(f, r, "", "MinPlayersHealth", "MaxPlayersHealth", d.MinPlayersHealth, d.MaxPlayersHealth);
  // A null section is skipped, which keeps its defaults.
  if (const nlohmann::json* zoom = f.Object(r, "", "zoomSlider", false))
    Range(f, *zoom, "zoomSlider", "min", "max", d.ZoomSliderMin, d.ZoomSliderMax);
  if (const nlohmann::json* hud = f.Object(r, "", "hud", false)) {
    Colour(f, *hud, "RedColor", d.RedColor);
    Colour(f, *hud, "GreenColor", d.GreenColor);
  }
  return d;
}

void LevelDifficultyData::Apply(LevelDifficultyManager& m) const {
  m.MinOpponentsLife = MinOpponentsLife;
  m.MaxOpponentsLife = MaxOpponentsLife;
  m.MinOpponentsSpeed = MinOpponentsSpeed;
  m.MaxOpponentsSpeed = MaxOpponentsSpeed;
  m.MinZoominLevel = MinZoominLevel;
  m.MaxZoomInLevel = MaxZoomInLevel;
  m.MinVisibility = MinVisibility;
  m.MaxVisibility = MaxVisibility;
  m.MinPlayersHealth = MinPlayersHealth;
  m.MaxPlayersHealth = MaxPlayersHealth;
}
