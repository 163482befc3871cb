#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

class Graph;
class ProfileImageHolderMainMenu;
class PlayerProfileManagerMainMenu;
class CommonTextAnimation;

// The profile screen's and story labels' authored values ("profile_screen.json" in the data
// root): the avatar pictures, the chart's corners and sizes, the row gap and the reveal time. A
// bad value is reported with the file and field, and the built-in value below is used.
struct ProfileScreenEditorData {
  std::vector<std::string> avatars = {"avatar_0", "avatar_1", "avatar_2", "avatar_3",
                                      "avatar_4", "avatar_5", "avatar_6", "avatar_7"};
  glm::vec2 chartMin{0.f, 0.f};
  // 12 on x leaves the 11 recorded matches inside the chart.
  glm::vec2 chartMax{12.f, 10.f};
  float dotThickness = 0.25f;
  float lineThickness = 0.08f;
  float textOffsetY = 12.f;
  float totalAnimationTime = 2.f;

  static constexpr const char* kFileName = "profile_screen.json";
  static ProfileScreenEditorData Load();
  void Apply(ProfileImageHolderMainMenu& holder) const;
  void Apply(Graph& graph) const;
  void Apply(PlayerProfileManagerMainMenu& profile) const;
  void Apply(CommonTextAnimation& reveal) const;
};
