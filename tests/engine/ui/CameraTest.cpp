#include <glm/gtc/epsilon.hpp>

#include "UiBuild.h"
#include "engine/ui/Display.h"
#include "support/EngineFixture.h"

using namespace engine;
using ui_test::MakeCamera;

namespace {
class CameraTest : public testing_support::EngineFixture {};

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST_F(CameraTest, ProjectsWithLeftHandedScreenConventions) {
  LoadScene("s", [](Scene&) {});
  Camera* cam = MakeCamera("Cam", {0, 0, 0});
  cam->fieldOfView = 90.f;
  cam->SetAspect(2.f);
  // Straight ahead is the screen's centre; z is the distance along the view.
  ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {960, 540, 10});
  // At fov 90 and aspect 2 the view is 2 units tall and 4 wide at distance 1: a point one unit
  // right (x) and up (y) lands a quarter across to the right and half up from the centre.
  ExpectNear(cam->WorldToViewportPoint({1, 1, 1}), {0.75f, 1.f, 1.f});
  // Behind the camera the distance is negative.
  EXPECT_LT(cam->WorldToViewportPoint({0, 0, -5}).z, 0.f);
  // Screen origin is bottom-left.
  ExpectNear(cam->ViewportToScreenPoint({0, 0, 3}), {0, 0, 3});
}

TEST_F(CameraTest, ScreenPointToRayAndWorldToScreenPointRoundTrip) {
  LoadScene("s", [](Scene&) {});
  Camera* cam = MakeCamera("Cam", {3, 2, -7});
  cam->transform()->SetEulerAngles({20, 35, 0});
  for (bool ortho : {false, true}) {
    cam->orthographic = ortho;
    for (glm::vec3 screen : {glm::vec3(100, 900, 0), glm::vec3(1500, 200, 0)}) {
      Ray ray = cam->ScreenPointToRay(screen);
      EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-4f);
      glm::vec3 world = ray.GetPoint(25.f);
      glm::vec3 back = cam->WorldToScreenPoint(world);
      EXPECT_NEAR(back.x, screen.x, 0.05f) << "ortho " << ortho;
      EXPECT_NEAR(back.y, screen.y, 0.05f) << "ortho " << ortho;
      // The ray starts on the near plane.
      EXPECT_NEAR(cam->WorldToViewportPoint(ray.origin).z, cam->nearClipPlane, 1e-3f);
      // ScreenToWorldPoint inverts WorldToScreenPoint, z included.
      ExpectNear(cam->ScreenToWorldPoint(back), world, 2e-2f);
    }
  }
  // The centre ray runs along the camera's forward.
  Ray centre = cam->ViewportPointToRay({0.5f, 0.5f, 0});
  ExpectNear(centre.direction, cam->transform()->forward(), 1e-4f);
}

TEST_F(CameraTest, PixelSizeAndAspectFollowTheScreen) {
  LoadScene("s", [](Scene&) {});
  Camera* cam = MakeCamera("Cam", {0, 0, 0});
  EXPECT_EQ(cam->pixelWidth(), 1920);
  EXPECT_EQ(cam->pixelHeight(), 1080);
  Display::SetSize(1000, 500);
  EXPECT_FLOAT_EQ(cam->aspect(), 2.f);
  cam->SetAspect(0.f);  // refused: stays on the screen's
  EXPECT_FLOAT_EQ(cam->aspect(), 2.f);
  Display::SetSize(0, -4);  // never a zero size to divide by
  EXPECT_EQ(cam->pixelWidth(), 1);
  EXPECT_EQ(cam->pixelHeight(), 1);
}

TEST_F(CameraTest, MainIsTheFirstEnabledActiveCameraTaggedMainCamera) {
  LoadScene("s", [](Scene&) {});
  EXPECT_EQ(Camera::main(), nullptr);
  MakeCamera("Untagged", {0, 0, 0}, "Untagged");
  Camera* off = MakeCamera("Disabled", {0, 0, 0});
  off->SetEnabled(false);
  Camera* hidden = MakeCamera("Inactive", {0, 0, 0});
  hidden->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = MakeCamera("First", {0, 0, 0});
  Camera* second = MakeCamera("Second", {0, 0, 0});
  EXPECT_EQ(Camera::main(), first);
  first->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), second);
  // allCameras: enabled ones on active objects, the untagged one included.
  EXPECT_EQ(Camera::allCamerasCount(), 2);
}
