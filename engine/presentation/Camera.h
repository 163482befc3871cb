#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ray.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A viewpoint onto the world. Nothing is drawn; the camera is the state a renderer would use and
// the conversions between world, viewport and screen points the game and the UI rely on.
//
// Conventions: the camera looks along its transform's forward (+z), x right, y up. Viewport
// points run 0..1 from the bottom-left corner; screen points are pixels from the bottom-left
// corner of the screen (engine::Display). The z of a viewport or screen point is the distance
// in world units in front of the camera, measured along its forward axis. `fieldOfView` is the
// vertical angle in degrees; the transform's scale is ignored.
class Camera : public Component {
 public:
  float fieldOfView = 60.f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  bool orthographic = false;
  // Whether the camera also renders a depth texture (effects that need depth ask for it).
  bool depthTextureMode = false;
  // State only: nothing is culled headless.
  bool useOcclusionCulling = true;
  float orthographicSize = 5.f;  // half the view's height in world units
  float depth = 0.f;             // drawing order: higher draws later, on top
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  glm::vec4 backgroundColor{0.192f, 0.302f, 0.475f, 0.f};

  // Width over height: the screen's until set; ResetAspect returns to the screen's.
  float aspect() const;
  void SetAspect(float value);
  void ResetAspect();

  int pixelWidth() const;
  int pixelHeight() const;

  // The first enabled camera, on an active object tagged "MainCamera", in the order
  // FindObjectOfType uses; null when there is none.
  // The first enabled camera tagged "MainCamera", in FindObjectOfType order; cached until
  // something that could change the answer changes.
  static Camera* main();
  // Every enabled camera on an active object, in the same order.
  static std::vector<Camera*> allCameras();
  static int allCamerasCount();

  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
  // A ray from the near clip plane through the point (z of the point is ignored).
  Ray ViewportPointToRay(const glm::vec3& viewport) const;
  Ray ScreenPointToRay(const glm::vec3& screen) const;

  // Live cameras run their image-effect chain once a frame, at the end of the frame.
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half extents of the view at one unit of distance (perspective) or in total (orthographic).
  glm::vec2 HalfExtents(float distance) const;

  float aspect_ = 0.f;  // 0: follow the screen
};

}  // namespace engine
