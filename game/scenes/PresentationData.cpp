/*
 * Lays checked file values over the defaults for the match's visual and sound effects, section by
 * section. A missing section leaves its fields as they are, except that the weather clips are
 * created even without one. Vec3 and Clip read the value shapes that occur several times, while
 * colours, tile counts and flashes are checked in place. Some upper limits are read against a
 * lower one, so the minimum of such a pair has to be loaded first.
 */
#include "scenes/PresentationData.h"

#include "core/EditorDataFile.h"
#include "engine/presentation/AudioClip.h"

namespace {

// Must pass before any entry is read as a float, because reading a non-number that way throws.
bool Numbers(const nlohmann::json& v, std::size_t n) {
  if (!v.is_array() || v.size() != n) return false;
  for (const auto& x : v)
    if (!x.is_number()) return false;
  return true;
}

// Three numbers, each at least `min`; the fallback (reported) otherwise.
glm::vec3 Vec3(const EditorDataFile& f, const nlohmann::json& parent, const std::string& where,
               const char* key, glm::vec3 fallback, float min) {
  // A missing key is reported here, unlike in Clip, which falls back silently when the key is
  // absent.
  if (!parent.contains(key)) {
    f.Report(EditorDataFile::Join(where, key), "is missing; the built-in value is used");
    return fallback;
  }
  const nlohmann::json& v = parent[key];
  bool ok = Numbers(v, 3);
  // Stops at the first component below the minimum; there is no upper limit. One bad component
  // rejects all three, so file and fallback values are not mixed.
  for (std::size_t i = 0; ok && i < 3; ++i) ok = v[i].get<float>() >= min;
  if (!ok) {
    f.Report(EditorDataFile::Join(where, key),
             "is not three numbers in range; the built-in value is used");
    return fallback;
  }
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

std::shared_ptr<engine::AudioClip> Clip(const EditorDataFile& f, const nlohmann::json& parent,
                                        const std::string& where, const char* key, const char* name,
                                        float length) {
  if (parent.contains(key)) {
    const nlohmann::json& v = parent[key];
    // The type tests come before the reads they protect. An empty name or a length of 0 is refused
    // like a wrong type.
    if (v.is_array() && v.size() == 2 && v[0].is_string() && !v[0].get<std::string>().empty() &&
        v[1].is_number() && v[1].get<float>() > 0.f)
      return engine::AudioClip::Create(v[0].get<std::string>(), v[1].get<float>());
    f.Report(EditorDataFile::Join(where, key),
             "is not [name, length > 0]; the built-in clip is used");
  }
  // Reached both when the key is absent and when its value was refused, so the caller gets a newly
  // created clip either way.
  return engine::AudioClip::Create(name, length);
}

}  // namespace

PresentationData PresentationData::Load() {
  PresentationData d;
  EditorDataFile f(kFileName);
  const nlohmann::json& root = f.root();
  if (const nlohmann::json* snap = f.Object(root, "", "snap")) {
    // The floor of 0.01, used for all four scales, keeps each axis above zero.
    d.MinSnapHeadColliderScale =
        Vec3(f, *snap, "snap", "MinSnapHeadColliderScale", d.MinSnapHeadColliderScale, 0.01f);
    d.MaxSnapHeadColliderScale =
        Vec3(f, *snap, "snap", "MaxSnapHeadColliderScale", d.MaxSnapHeadColliderScale, 0.01f);
    d.MinSnapBodyColliderScale =
        Vec3(f, *snap, "snap", "MinSnapBodyColliderScale", d.MinSnapBodyColliderScale, 0.01f);
    d.MaxSnapBodyColliderScale =
        Vec3(f, *snap, "snap", "MaxSnapBodyColliderScale", d.MaxSnapBodyColliderScale, 0.01f);
    d.MaxCollisionScaleDistance = f.Float(*snap, "snap", "MaxCollisionScaleDistance",
                                          d.MaxCollisionScaleDistance, 0.1f, 10000.f);
  }
  d.KillFeedPanels = f.Int(root, "", "killFeedPanels", d.KillFeedPanels, 4, 20);
  if (const nlohmann::json* light = f.Object(root, "", "muzzleLight")) {
    d.MuzzleLightMinWait =
        f.Float(*light, "muzzleLight", "minWaitTime", d.MuzzleLightMinWait, 0.001f, 10.f);
    // The minimum just loaded is the lower limit here, so the order of the two reads matters: with
    // a minimum of 0.5, the range for the maximum is 0.5 to 10.
    d.MuzzleLightMaxWait = f.Float(*light, "muzzleLight", "maxWaitTime", d.MuzzleLightMaxWait,
                                   d.MuzzleLightMinWait, 10.f);
  }
  // A velocity may point backwards along an axis, so the floor is negative here, unlike for the
  // scales above.
  d.ShellEjectVelocity = Vec3(f, root, "", "shellEjectVelocity", d.ShellEjectVelocity, -100.f);
  if (const nlohmann::json* blood = f.Object(root, "", "blood")) {
    d.BloodSplatPoolSize =
        f.Int(*blood, "blood", "BloodSplatPoolSize", d.BloodSplatPoolSize, 1, 200);
    d.Droplets = f.Int(*blood, "blood", "droplets", d.Droplets, 1, 100);
    d.DropletFlightBound =
        f.Float(*blood, "blood", "dropletFlightBound", d.DropletFlightBound, 0.1f, 60.f);
    d.SplatTime = f.Float(*blood, "blood", "Time", d.SplatTime, 0.01f, 600.f);
    if (blood->contains("Tiles")) {
      const nlohmann::json& t = (*blood)["Tiles"];
      // Both counts are taken or neither, so a file value is not paired with a built-in one.
      if (Numbers(t, 2) && t[0].get<float>() >= 1.f && t[1].get<float>() >= 1.f)
        d.Tiles = {t[0].get<float>(), t[1].get<float>()};
      else
        f.Report("blood.Tiles", "is not two counts of at least 1; the built-in atlas is used");
    }
    d.MinVelocityStrength =
        f.Float(*blood, "blood", "MinVelocityStrength", d.MinVelocityStrength, 0.f, 100.f);
    // As with the muzzle light, the minimum read just before is the lower limit. Equal values are
    // within the range.
    d.MaxVelocityStrength = f.Float(*blood, "blood", "MaxVelocityStrength", d.MaxVelocityStrength,
                                    d.MinVelocityStrength, 100.f);
    if (blood->contains("BloodSplatColor")) {
      const nlohmann::json& c = (*blood)["BloodSplatColor"];
      bool ok = Numbers(c, 4);
      // The loop is skipped unless there are exactly four numbers, and it ends at the first one
      // outside 0..1.
      for (std::size_t i = 0; ok && i < 4; ++i)
        ok = c[i].get<float>() >= 0.f && c[i].get<float>() <= 1.f;
      if (ok)
        d.BloodSplatColor = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                             c[3].get<float>()};
      else
        f.Report("blood.BloodSplatColor", "is not four numbers 0..1; the built-in red is used");
    }
  }
  d.DecalLifeTime = f.Float(root, "", "decalLifeTime", d.DecalLifeTime, 0.01f, 600.f);
  // Zero is within the range here, whereas the blood pool above needs at least one.
  d.KitDecalsPerType = f.Int(root, "", "kitDecalsPerType", d.KitDecalsPerType, 0, 100);
  d.GlowMaterial = f.Text(root, "", "glowFresnelMaterial", d.GlowMaterial);
  const nlohmann::json* weather = f.Object(root, "", "weather");
  // Stands in for a missing weather section, so the three clip reads below need no null test: they
  // find no key and create the built-in clips. It has to be a named local because w refers to it
  // until the end of Load.
  const nlohmann::json empty = nlohmann::json::object();
  const nlohmann::json& w = weather ? *weather : empty;
  d.ThunderClip = Clip(f, w, "weather", "thunderClip", "thunder", 3.5f);
  d.RainAmbienceClip = Clip(f, w, "weather", "rainAmbienceClip", "rainAmbience", 20.f);
  d.SnowAmbienceClip = Clip(f, w, "weather", "snowAmbienceClip", "snowAmbience", 20.f);
  if (weather) {
    d.SunnySky = f.Text(w, "weather", "sunnySky", d.SunnySky);
    d.SnowMaterialsPerMap =
        f.Int(w, "weather", "snowMaterialsPerMap", d.SnowMaterialsPerMap, 0, 50);
    if (w.contains("thunderFlashes")) {
      const nlohmann::json& v = w["thunderFlashes"];
      bool ok = v.is_array() && v.size() == 2;
      // The shape of each pair is tested before its numbers are read. The first number must be
      // above 0 and the second may be 0, so [0.2, 0] passes and [0, 1] does not.
      for (std::size_t i = 0; ok && i < 2; ++i)
        ok = v[i].is_array() && v[i].size() == 2 && v[i][0].is_number() && v[i][1].is_number() &&
             v[i][0].get<float>() > 0.f && v[i][1].get<float>() >= 0.f;
      // Copying waits until both pairs have passed, so one bad pair leaves both built-in flashes
      // in place.
      if (ok)
        for (std::size_t i = 0; i < 2; ++i)
          d.ThunderFlashes[i] = {v[i][0].get<float>(), v[i][1].get<float>()};
      else
        f.Report("weather.thunderFlashes",
                 "is not two [length > 0, intensity >= 0]; the built-in flashes are used");
    }
  }
  return d;
}
