/*
 * Reads the profile screen's authored values from a JSON file over built-in ones and hands them to
 * the components that use them. Load starts from a default-built record and replaces fields as the
 * file supplies them. Each Apply overload then copies its share into one component, so Load must
 * come first for the file to count.
 */
#include "frontend/ProfileScreenEditorData.h"

#include "core/EditorDataFile.h"
#include "frontend/Graph.h"
#include "frontend/PlayerProfileManagerMainMenu.h"
#include "frontend/ProfileImageHolderMainMenu.h"
#include "missions/CommonTextAnimation.h"

namespace {
glm::vec2 ReadPoint(const EditorDataFile& f, const nlohmann::json& parent, const char* key,
                    glm::vec2 fallback) {
  // Each coordinate has its own fallback: a bad y keeps the built-in y while x still comes from
  // the file.
  const nlohmann::json* p = f.Object(parent, "chart", key);
  if (!p) return fallback;
  const std::string where = EditorDataFile::Join("chart", key);
  return {f.Float(*p, where, "x", fallback.x), f.Float(*p, where, "y", fallback.y)};
}
}  // namespace

ProfileScreenEditorData ProfileScreenEditorData::Load() {
  ProfileScreenEditorData d;
  EditorDataFile f(kFileName);
  const nlohmann::json& root = f.root();
  if (const nlohmann::json* list = f.Array(root, "", "avatars")) {
    std::vector<std::string> names;
    for (const auto& entry : *list) {
      // One bad entry rejects the whole list, since dropping it alone would shift the indices by
      // which the avatar panel identifies pictures.
      if (!entry.is_string() || entry.get<std::string>().empty()) {
        f.Report("avatars", "holds a value that is not a picture name; the defaults are used");
        names.clear();
        break;
      }
      names.push_back(entry.get<std::string>());
    }
    // An empty list also keeps the built-in pictures.
    if (!names.empty()) d.avatars = std::move(names);
  }
  if (const nlohmann::json* chart = f.Object(root, "", "chart")) {
    d.chartMin = ReadPoint(f, *chart, "Min", d.chartMin);
    d.chartMax = ReadPoint(f, *chart, "Max", d.chartMax);
    // The last two arguments are the accepted limits.
    d.dotThickness = f.Float(*chart, "chart", "DotThickness", d.dotThickness, 0.f, 10.f);
    d.lineThickness = f.Float(*chart, "chart", "LineThickness", d.lineThickness, 0.f, 10.f);
  }
  d.textOffsetY = f.Float(root, "", "TextOffsetY", d.textOffsetY, 0.f, 1000.f);
  d.totalAnimationTime =
      f.Float(root, "", "TotalanimationTime", d.totalAnimationTime, 0.01f, 600.f);
  return d;
}

void ProfileScreenEditorData::Apply(ProfileImageHolderMainMenu& holder) const {
  holder.Images = avatars;
}

void ProfileScreenEditorData::Apply(Graph& graph) const {
  graph.Min = chartMin;
  graph.Max = chartMax;
  graph.DotThickness = dotThickness;
  graph.LineThickness = lineThickness;
}

void ProfileScreenEditorData::Apply(PlayerProfileManagerMainMenu& profile) const {
  profile.TextOffsetY = textOffsetY;
}

void ProfileScreenEditorData::Apply(CommonTextAnimation& reveal) const {
  reveal.TotalanimationTime = totalAnimationTime;
}
