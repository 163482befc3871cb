#include "UiBuild.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/EngineFixture.h"

using namespace engine;
using ui_test::MakeCamera;
using ui_test::MakeCanvas;
using ui_test::MakeRect;

namespace {
class RectTransformTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("s", [](Scene&) {});
  }
};
}  // namespace

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectangle) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* panel = MakeRect("Panel", canvas, {0, 0}, {400, 200});
  RectTransform* bar = MakeRect("Bar", panel, {0, 0}, {0, 0});
  // Stretched across the top quarter with 10 px margins each side.
  bar->SetAnchors({0.f, 0.75f}, {1.f, 1.f});
  bar->SetSizeDelta({-20.f, 0.f});
  EXPECT_FLOAT_EQ(bar->rect().width, 380.f);
  EXPECT_FLOAT_EQ(bar->rect().height, 50.f);
  // Parent grows: the stretched child follows and keeps its anchored position.
  bar->SetAnchoredPosition({5.f, -3.f});
  panel->SetSizeDelta({800.f, 400.f});
  EXPECT_FLOAT_EQ(bar->rect().width, 780.f);
  EXPECT_FLOAT_EQ(bar->rect().height, 100.f);
  EXPECT_EQ(bar->anchoredPosition(), glm::vec2(5.f, -3.f));
  // Offsets: the edges relative to the anchor corners.
  EXPECT_EQ(bar->offsetMin(), glm::vec2(15.f, -3.f));
  EXPECT_EQ(bar->offsetMax(), glm::vec2(-5.f, -3.f));
  bar->SetOffsetMin({0.f, 0.f});
  EXPECT_FLOAT_EQ(bar->rect().width, 795.f);
  EXPECT_EQ(bar->offsetMax(), glm::vec2(-5.f, -3.f));
}

TEST_F(RectTransformTest, OverlayCanvasWorldIsScreenPixels) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* box = MakeRect("Box", canvas, {100, 50}, {200, 100});
  auto corners = box->GetWorldCorners();
  // Centre of the screen is (960, 540); the box's centre sits 100 right and 50 up from it.
  EXPECT_EQ(corners[0], glm::vec3(960, 540, 0));   // bottom-left
  EXPECT_EQ(corners[2], glm::vec3(1160, 640, 0));  // top-right
  box->transform()->SetLocalScale({2, 2, 1});
  corners = box->GetWorldCorners();
  EXPECT_EQ(corners[0], glm::vec3(860, 490, 0));

  struct Case {
    glm::vec2 point;
    bool inside;
  } cases[] = {{{861, 491}, true}, {{1259, 689}, true}, {{859, 600}, false}, {{1000, 691}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(box, c.point, nullptr), c.inside)
        << c.point.x << "," << c.point.y;

  glm::vec2 local{-1.f};
  ASSERT_TRUE(
      RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {1160, 640}, nullptr, local));
  EXPECT_EQ(local, glm::vec2(50.f, 25.f));  // scaled by 2: 100 px right is 50 local units
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(nullptr, {0, 0}, nullptr));
}

TEST_F(RectTransformTest, CameraCanvasIsSeenThroughItsCamera) {
  Camera* cam = MakeCamera("UiCam", {0, 0, -10}, "Untagged");
  cam->fieldOfView = 60.f;
  Canvas* canvas = MakeCanvas("Canvas");
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  canvas->planeDistance = 5.f;
  canvas->RefreshGeometry();
  // The canvas fills the camera's view, 5 units in front of it.
  RectTransform* root = canvas->GetComponent<RectTransform>();
  EXPECT_EQ(root->rect().size(), glm::vec2(1920, 1080));
  EXPECT_NEAR(canvas->transform()->position().z, -5.f, 1e-4f);

  // A box in the canvas's top-right quarter, in canvas pixels.
  RectTransform* box = MakeRect("Box", canvas, {480, 270}, {200, 100});
  glm::vec2 centre(960 + 480, 540 + 270);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, centre, cam));
  EXPECT_TRUE(
      RectTransformUtility::RectangleContainsScreenPoint(box, centre + glm::vec2(99, 49), cam));
  EXPECT_FALSE(
      RectTransformUtility::RectangleContainsScreenPoint(box, centre + glm::vec2(101, 0), cam));
  // Without the camera the same point misses: the canvas is not at screen pixels.
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, centre, nullptr));

  glm::vec2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
      box, centre + glm::vec2(-60, 30), cam, local));
  EXPECT_NEAR(local.x, -60.f, 0.05f);
  EXPECT_NEAR(local.y, 30.f, 0.05f);

  // Seen through a camera that faces away from the canvas, nothing converts.
  Camera* away = MakeCamera("Away", {0, 0, -10}, "Untagged");
  away->transform()->SetEulerAngles({0, 180, 0});
  glm::vec2 untouched{7.f, 7.f};
  EXPECT_FALSE(
      RectTransformUtility::ScreenPointToLocalPointInRectangle(box, centre, away, untouched));
  EXPECT_EQ(untouched, glm::vec2(7.f, 7.f));
}

TEST_F(RectTransformTest, ScalerMatchesTheReferenceResolution) {
  Canvas* canvas = MakeCanvas("Canvas");
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1280, 720};
  scaler->matchWidthOrHeight = 0.5f;
  Display::SetSize(2560, 1440);
  canvas->RefreshGeometry();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.f);
  EXPECT_EQ(canvas->GetComponent<RectTransform>()->rect().size(), glm::vec2(1280, 720));
  // A 100-unit box is 200 pixels on screen.
  RectTransform* box = MakeRect("Box", canvas, {0, 0}, {100, 100});
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {1280 + 99, 720}, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {1280 + 101, 720}, nullptr));
}
