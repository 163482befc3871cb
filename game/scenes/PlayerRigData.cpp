/*
 * Starts from a full set of built-in values and overwrites them with the file entries that pass
 * their checks, so a poor file still yields usable data. Rectangles are settled name by name, the
 * colour and the button list as wholes, and footsteps clip by clip. After loading, Rectangle falls
 * back on the same built-in table, and the two masks are worked out from the layer numbers at each
 * call.
 */
#include "scenes/PlayerRigData.h"

#include "core/EditorDataFile.h"
#include "engine/presentation/AudioClip.h"

namespace {
using Rect = PlayerRigData::Rect;

// Built on the first call and then shared by reference: Load copies it and Rectangle falls back on
// it. std::less<> lets find take a string_view without making a string.
const std::map<std::string, Rect, std::less<>>& BuiltInRectangles() {
  static const std::map<std::string, Rect, std::less<>> rects = {
      {"JoystickArea", {{0, 0}, {760, 600}}},
      {"JoyPad", {{220, 220}, {300, 300}}},
      {"Knob", {{0, 0}, {120, 120}}},
      {"WeaponSelectionPanel", {{660, 940}, {600, 140}}},
      {"ShootButton", {{1500, 250}, {300, 300}}},
      {"SmallShootButton", {{160, 650}, {160, 160}}},
      {"SniperZoomSlider", {{1820, 300}, {80, 500}}},
      {"GrenadeButton", {{1340, 80}, {140, 140}}},
      {"AimButton", {{1640, 580}, {140, 140}}},
      {"ReloadButton", {{1340, 560}, {140, 140}}},
      {"JumpButton", {{1700, 60}, {160, 160}}},
  };
  return rects;
}

const std::vector<std::string>& BuiltInButtons() {
  static const std::vector<std::string> names = {
      "ShootButton",        "SmallShootButton", "AimButton",   "ReloadButton", "JumpButton",
      "GrenadeThrowButton", "PistolButton",     "RifleButton", "SniperButton", "GrenadeButton"};
  return names;
}

// Settles type and exact count first, so callers can index the array and read floats without an
// exception.
bool Numbers(const nlohmann::json& v, std::size_t n) {
  if (!v.is_array() || v.size() != n) return false;
  for (const auto& x : v)
    if (!x.is_number()) return false;
  return true;
}

// A clip as [name, length in seconds]; null (reported) when malformed.
std::shared_ptr<engine::AudioClip> ReadClip(const EditorDataFile& f, const nlohmann::json& v,
                                            const std::string& where) {
  // The tests run left to right, so a value is read only once its type is known.
  if (!v.is_array() || v.size() != 2 || !v[0].is_string() || !v[1].is_number() ||
      v[1].get<float>() <= 0.f || v[0].get<std::string>().empty()) {
    f.Report(where, "is not [name, length > 0]; the clip is left out");
    // Null means different things to the callers in Load: a named clip keeps its built-in, a
    // footstep entry is dropped.
    return nullptr;
  }
  return engine::AudioClip::Create(v[0].get<std::string>(), v[1].get<float>());
}
}  // namespace

PlayerRigData PlayerRigData::Load() {
  PlayerRigData d;
  // Set before the file is read, because the rectangle loop below walks these names.
  d.rectangles = BuiltInRectangles();
  d.ButtonsList = BuiltInButtons();
  EditorDataFile f(kFileName);
  const nlohmann::json& root = f.root();
  // The field's current value is passed as the fallback, here and below, so these defaults are
  // kept in the struct alone. The range keeps gravity negative.
  d.CustomGravityForPlayer =
      f.Float(root, "", "CustomGravityForPlayer", d.CustomGravityForPlayer, -100.f, -0.1f);
  d.JumpDistance = f.Float(root, "", "JumpDistance", d.JumpDistance, 0.01f, 10.f);
  // Held to 0..31 because the masks shift a 32-bit one by this number.
  d.RaySkipLayer = f.Int(root, "", "RaySkipLayer", d.RaySkipLayer, 0, 31);
  d.ObstacleRaySkipLayer = f.Int(root, "", "ObstacleRaySkipLayer", d.ObstacleRaySkipLayer, 0, 31);
  d.GrenadeHandsWeight = f.Float(root, "", "GrenadeHandsWeight", d.GrenadeHandsWeight, 0.1f, 3.f);
  d.GrenadeMass = f.Float(root, "", "GrenadeMass", d.GrenadeMass, 0.1f, 5.f);
  d.GrenadeForceToThrow =
      f.Float(root, "", "GrenadeForceToThrow", d.GrenadeForceToThrow, 0.1f, 50.f);
  // An absent colour leaves the default without a report. The presence test must come first, since
  // a const json may not be indexed by a missing key.
  if (root.contains("ScopeGreenColor")) {
    const auto& c = root["ScopeGreenColor"];
    bool ok = Numbers(c, 4);
    // With ok in the loop condition, no entry is read as a float unless all four are numbers, and
    // the first one out of range ends the loop.
    for (std::size_t i = 0; ok && i < 4; ++i)
      ok = c[i].get<float>() >= 0.f && c[i].get<float>() <= 1.f;
    if (ok)
      d.ScopeGreenColor = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                           c[3].get<float>()};
    else
      f.Report("ScopeGreenColor", "is not four numbers 0..1; the built-in green is used");
  }
  if (const nlohmann::json* rects = f.Object(root, "", "rectangles")) {
    // Walks the built-in names, not the file's, so extra names in the file are ignored and the map
    // keeps its full set.
    for (auto& [name, rect] : d.rectangles) {
      std::string where = EditorDataFile::Join("rectangles", name);
      if (!rects->contains(name)) {
        f.Report(where, "is missing; the built-in place is used");
        continue;
      }
      const auto& v = (*rects)[name];
      // The whole rectangle must fit the layout: a slider 80 wide at x 1820 ends at 1900 and
      // passes, while at x 1850 it would end at 1930 and be refused. Corners relative to a parent
      // go through the same test, so they cannot be negative either.
      if (!Numbers(v, 4) || v[2].get<float>() <= 0.f || v[3].get<float>() <= 0.f ||
          v[0].get<float>() < 0.f || v[1].get<float>() < 0.f ||
          v[0].get<float>() + v[2].get<float>() > kLayout.x ||
          v[1].get<float>() + v[3].get<float>() > kLayout.y) {
        f.Report(where,
                 "is not [x, y, width, height] on the 1920 x 1080 screen; the built-in "
                 "place is used");
        continue;
      }
      rect = {{v[0].get<float>(), v[1].get<float>()}, {v[2].get<float>(), v[3].get<float>()}};
    }
  }
  auto alpha = [&](const char* key, float& field) {
    field = f.Float(root, "", key, field, 0.f, 255.f);
  };
  alpha("BlurValueOnTouchJpad", d.BlurValueOnTouchJpad);
  alpha("BlurValueDefaultJpad", d.BlurValueDefaultJpad);
  alpha("BlurValueOnTouchJstick", d.BlurValueOnTouchJstick);
  alpha("BlurValueDefaultJstick", d.BlurValueDefaultJstick);
  if (const nlohmann::json* list = f.Array(root, "", "ButtonsList")) {
    std::vector<std::string> names;
    for (const auto& v : *list)
      if (v.is_string() && !v.get<std::string>().empty()) names.push_back(v.get<std::string>());
    // One bad entry leaves names shorter than the file's list, and then the whole list is refused,
    // not used in part.
    if (names.size() == list->size())
      d.ButtonsList = std::move(names);
    else
      f.Report("ButtonsList", "holds something other than button names; the built-in list is used");
  }
  // Built-in clips go in first, so a missing section or a bad entry below still leaves a clip in
  // each of these fields.
  d.ZoomInAudio = engine::AudioClip::Create("zoom_in", 0.3f);
  d.ZoomOutAudio = engine::AudioClip::Create("zoom_out", 0.3f);
  d.SwitchGunAudio = engine::AudioClip::Create("switch_gun", 0.4f);
  d.SitAndStandSound = engine::AudioClip::Create("sit_stand", 0.6f);
  d.GrenadeThrowAudio = engine::AudioClip::Create("grenade_throw", 0.5f);
  if (const nlohmann::json* clips = f.Object(root, "", "clips")) {
    auto clip = [&](const char* key, std::shared_ptr<engine::AudioClip>& field) {
      if (!clips->contains(key)) return f.Report(EditorDataFile::Join("clips", key), "is missing");
      if (auto c = ReadClip(f, (*clips)[key], EditorDataFile::Join("clips", key))) field = c;
    };
    clip("ZoomInAudio", d.ZoomInAudio);
    clip("ZoomOutAudio", d.ZoomOutAudio);
    clip("SwitchGunAudio", d.SwitchGunAudio);
    clip("SitAndStandSound", d.SitAndStandSound);
    clip("GrenadeThrowAudio", d.GrenadeThrowAudio);
  }
  // Footsteps have no built-in clips: a missing section or list leaves the field empty.
  if (const nlohmann::json* steps = f.Object(root, "", "footsteps")) {
    auto list = [&](const char* key, Clips& field) {
      std::string where = EditorDataFile::Join("footsteps", key);
      const nlohmann::json* v = f.Array(*steps, "footsteps", key);
      if (!v) return;
      // Bad entries are dropped one at a time and the good ones keep their order. The reported
      // index is the place in the file's list, which can differ from the place in the field.
      for (std::size_t i = 0; i < v->size(); ++i)
        if (auto c = ReadClip(f, (*v)[i], where + "[" + std::to_string(i) + "]"))
          field.push_back(c);
    };
    list("concreteSteps", d.concreteSteps);
    list("RainSteps", d.RainSteps);
    list("SnowSteps", d.SnowSteps);
  }
  return d;
}

PlayerRigData::Rect PlayerRigData::Rectangle(std::string_view name) const {
  // Load keeps all the built-in names, so the second look-up serves data filled in some other way.
  // A name in neither table gives Rect's defaults, corner 0,0 and size 100 x 100.
  if (auto it = rectangles.find(name); it != rectangles.end()) return it->second;
  if (auto it = BuiltInRectangles().find(name); it != BuiltInRectangles().end()) return it->second;
  return {};
}

std::uint32_t PlayerRigData::ObstacleMask() const {
  // With the defaults 2 and 23, the bits 0x4 and 0x800000 are cleared, giving 0xFF7FFFFB.
  return ~((1u << RaySkipLayer) | (1u << ObstacleRaySkipLayer));
}

std::uint32_t PlayerRigData::SlideMask() const {
  // With the default 23 this gives 0xFF7FFFFF; unlike ObstacleMask, it still includes
  // RaySkipLayer.
  return ~(1u << ObstacleRaySkipLayer);
}
