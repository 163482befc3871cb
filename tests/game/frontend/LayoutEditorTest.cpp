/*
 * Checks where the eight on-screen controls are placed, how they are dragged and how a layout is
 * saved and read back. Each Open loads a fresh panel with the controls at their scene places; the
 * layout component then moves them to the points of the custom file, else of the default resource,
 * else leaves them. Drag works through the input driver and the movers, and SavePosition writes
 * points that a later Open scales to its own screen size. Control numbers mean the same in
 * Controls(), Points() and kDefault, so 5 is the jump button throughout.
 */
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "core/FileManagerMainMenu.h"
#include "engine/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/presentation/Screen.h"
#include "engine/ui/RectTransform.h"
#include "frontend/DefaultUIPosition.h"
#include "frontend/RectTransformMover.h"
#include "frontend/UIPositionerScript.h"
#include "match/ResolutionSetter.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The shipped default layout, in 1920 x 1080 pixels (data/README.md).
const std::array<glm::vec2, 8> kDefault = {{{260.f, 260.f},
                                            {1650.f, 330.f},
                                            {1780.f, 560.f},
                                            {1500.f, 180.f},
                                            {180.f, 620.f},
                                            {1850.f, 100.f},
                                            {1480.f, 560.f},
                                            {960.f, 980.f}}};

class LayoutEditor : public testing_support::EngineFixture {
 protected:
  // An overlay panel the size of the screen, its origin at the lower-left corner, with the
  // eight controls (80 x 80) at their scene places and a mover on each.
  UIPositionerScript* Open(int w, int h) {
    // The screen size has to be set before the load, because the tests expect the controls in
    // their scaled places as soon as Open returns.
    Screen::width = w;
    Screen::height = h;
    LoadScene("menu" + std::to_string(++loads), [this, w, h](Scene&) {
      GameObject* panel = GameObject::Create("LayoutPanel");
      auto* rect = panel->AddComponent<RectTransform>();
      rect->SetPivot({0.f, 0.f});
      rect->SetSizeDelta({static_cast<float>(w), static_cast<float>(h)});
      panel->transform()->SetPosition({0.f, 0.f, 0.f});
      auto* layout = panel->AddComponent<UIPositionerScript>();
      // The order of these slots ties each control number to its entry in kDefault, so the two
      // lists must be changed together.
      Ref<RectTransform>* slots[] = {
          &layout->JoystickTransform,           &layout->ShootButtonTransform,
          &layout->AimButtonTransform,          &layout->AutoShootButtonTransform,
          &layout->MannualShootButtonTransform, &layout->JumpButtonTransformTransform,
          &layout->ReloadButtonTransform,       &layout->GunPistolGrenadeScrollviewTransform};
      for (int i = 0; i < 8; ++i) {
        GameObject* control = GameObject::Create("Control" + std::to_string(i), panel->transform());
        auto* r = control->AddComponent<RectTransform>();
        // Anchors at the lower-left corner of a panel whose pivot and position are zero make an
        // anchored position equal the screen pixel: control 3 starts at (80, 50).
        r->SetAnchors({0.f, 0.f}, {0.f, 0.f});
        r->SetSizeDelta({80.f, 80.f});
        r->SetAnchoredPosition({50.f + 10.f * i, 50.f});
        control->AddComponent<RectTransformMover>();
        *slots[i] = r;
      }
    });
    return FindObjectOfType<UIPositionerScript>();
  }
  static glm::vec2 At(UIPositionerScript* layout, int i) {
    return glm::vec2(layout->Controls()[i]->transform()->position());
  }
  static void ExpectAt(UIPositionerScript* layout, int i, glm::vec2 p) {
    EXPECT_NEAR(At(layout, i).x, p.x, 0.01f) << i;
    EXPECT_NEAR(At(layout, i).y, p.y, 0.01f) << i;
  }
  // The assertion ends just this helper when it fails; the calling test goes on.
  void SaveCustom(const ButtonPosition& record) {
    ASSERT_TRUE(FileManagerMainMenu::GetInstance().SerializeAndSave(
        record, std::string(UIPositionerScript::CustomLayoutPath), 1.f));
  }
  std::string CustomPath() const {
    return FileManagerMainMenu::GetInstance().AttachPersistentDataPath(
        std::string(UIPositionerScript::CustomLayoutPath));
  }
  // Each step gets two frames, so a mover can claim the press before the pointer jumps and can
  // follow it before the release. The start point must lie on a control.
  void Drag(glm::vec2 from, glm::vec2 to) {
    InputDriver::SetMousePosition(from);
    InputDriver::PressMouseButton(0);
    RunFrames(2);
    InputDriver::SetMousePosition(to);
    RunFrames(2);
    InputDriver::ReleaseMouseButton(0);
    RunFrames(2);
  }
  // Numbers the loads, so each Open gets a scene name of its own: menu1, menu2 and so on.
  int loads = 0;
};

TEST_F(LayoutEditor, CustomFileElseResourceElseScene) {
  UIPositionerScript* layout = Open(1920, 1080);
  EXPECT_FALSE(layout->_hasUserSetDifferentPosition);
  for (int i = 0; i < 8; ++i) ExpectAt(layout, i, kDefault[i]);

  ButtonPosition custom;
  auto points = UIPositionerScript::Points(custom);
  // The half pixel in x shows that fractions survive the round trip through the file.
  for (int i = 0; i < 8; ++i) *points[i] = SerializableVector3(100.f * i + 0.5f, 40.f * i, 0.f);
  SaveCustom(custom);
  layout = Open(1920, 1080);
  EXPECT_TRUE(layout->_hasUserSetDifferentPosition);
  for (int i = 0; i < 8; ++i) ExpectAt(layout, i, {100.f * i + 0.5f, 40.f * i});

  // Without the resource the scene's places stay.
  std::filesystem::remove(CustomPath());
  Application::SetDataRoot(dataDir());
  layout = Open(1920, 1080);
  for (int i = 0; i < 8; ++i) ExpectAt(layout, i, {50.f + 10.f * i, 50.f});
  // Asking for the default with no resource to read must also leave the controls where they are.
  layout->DefaultPosition();
  ExpectAt(layout, 0, {50.f, 50.f});
}

TEST_F(LayoutEditor, DamagedOrFarOffScreenCustomFileGivesTheDefault) {
  // The first two values are not finite; the last two are, but lie far outside the screen. One
  // such coordinate is enough to have the custom file refused and its flag left false.
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    1e9f, -5000.f}) {
    ButtonPosition custom;
    custom.JumpButtonPositionPosition = {bad, 100.f, 0.f};
    SaveCustom(custom);
    UIPositionerScript* layout = Open(1920, 1080);
    EXPECT_FALSE(layout->_hasUserSetDifferentPosition) << bad;
    ExpectAt(layout, 5, kDefault[5]);
  }
}

TEST_F(LayoutEditor, PointsScaleFromTheirReferenceScreenAndStayOnScreen) {
  UIPositionerScript* layout = Open(1280, 720);
  for (int i = 0; i < 8; ++i) {
    // 1280 / 1920 and 720 / 1080 are both 2/3, so the jump button goes from (1850, 100) to
    // (1233.33, 66.67).
    ExpectAt(layout, i, kDefault[i] * (2.f / 3.f));
    EXPECT_LE(At(layout, i).x, 1280.f);
    EXPECT_LE(At(layout, i).y, 720.f);
  }

  // A wide phone: the editor runs at the normal size, a match at the lowered one.
  Screen::width = 2340;
  Screen::height = 1080;
  GameObject::Create("Resolution")->AddComponent<ResolutionSetter>();
  layout = Open(2340, 1080);
  // The axes scale separately: x is 1850 x 2340 / 1920 = 2254.69, while y stays 100 because the
  // height is still 1080.
  ExpectAt(layout, 5, {2254.69f, 100.f});
  Drag(At(layout, 5), {2000.f, 300.f});
  ExpectAt(layout, 5, {2000.f, 300.f});
  layout->SavePosition();
  EXPECT_FALSE(layout->gameObject()->activeSelf());

  layout = Open(1560, 720);  // as ResolutionSetter::GamePlayStarted sets it
  // The file was saved on a 2340 x 1080 screen and is opened at 1560 x 720, so both axes shrink by
  // 2/3: (2000, 300) becomes (1333.33, 200).
  ExpectAt(layout, 5, {2000.f * 2.f / 3.f, 200.f});
  // A control that was not dragged was saved too, at its scaled place. 260 became 316.875 on the
  // wide screen and is now 211.25; scaling it again from 1920 would give a different x.
  ExpectAt(layout, 0, {260.f * 2340.f / 1920.f * 2.f / 3.f, 260.f * 2.f / 3.f});
}

TEST_F(LayoutEditor, SaveWritesAllEightAndCancelKeepsTheFile) {
  UIPositionerScript* layout = Open(1920, 1080);
  Drag(kDefault[5], {700.f, 400.f});
  ExpectAt(layout, 5, {700.f, 400.f});
  layout->SavePosition();

  ButtonPosition saved;
  float version = 0.f;
  // Reads the file directly instead of through a new panel, to see that the seven untouched
  // controls were written along with the moved one.
  ASSERT_TRUE(FileManagerMainMenu::GetInstance().DeserializeAndGetData(
      saved, version, std::string(UIPositionerScript::CustomLayoutPath)));
  EXPECT_EQ(version, 1.f);
  const auto points = UIPositionerScript::Points(saved);
  for (int i = 0; i < 8; ++i) {
    const glm::vec2 expected = i == 5 ? glm::vec2(700.f, 400.f) : kDefault[i];
    EXPECT_NEAR(points[i]->x, expected.x, 0.01f) << i;
    EXPECT_NEAR(points[i]->y, expected.y, 0.01f) << i;
  }

  // The content is taken before the drag, so the comparison after the cancel shows that the file
  // was not rewritten.
  const auto before = AtomicFile::Read(CustomPath());
  layout = Open(1920, 1080);
  // Starts from the saved place, so the drag moves the button only if the custom layout was
  // loaded.
  Drag({700.f, 400.f}, {900.f, 900.f});
  ExpectAt(layout, 5, {900.f, 900.f});
  ASSERT_TRUE(layout->CallMethod("CancelChanges"));
  EXPECT_FALSE(layout->gameObject()->activeSelf());
  EXPECT_EQ(AtomicFile::Read(CustomPath()), before);
  layout = Open(1920, 1080);
  ExpectAt(layout, 5, {700.f, 400.f});
}

TEST_F(LayoutEditor, OverlappingControlsOnlyTheFirstClaimerMoves) {
  UIPositionerScript* layout = Open(1920, 1080);
  // Controls 2 (aim) and 6 (reload) of the default overlap around (1480..1780, 560).
  layout->Controls()[6]->transform()->SetPosition({1760.f, 560.f, 0.f});
  Drag({1770.f, 560.f}, {1000.f, 700.f});
  // The control is centred on the pointer: it was grabbed 10 pixels left of its centre and still
  // ends exactly at the release point.
  ExpectAt(layout, 2, {1000.f, 700.f});
  ExpectAt(layout, 6, {1760.f, 560.f});
  // The claim is shared by the movers, so it must be given up on release or it would carry over
  // into the next drag.
  EXPECT_FALSE(RectTransformMover::_isCurrentMousePositionHandled);
}

TEST_F(LayoutEditor, CaptureToolRecordsViewportPoints) {
  UIPositionerScript* layout = Open(1920, 1080);
  auto* capture = GameObject::Create("Capture")->AddComponent<DefaultUIPosition>();
  capture->JoystickTransform = layout->JoystickTransform;
  capture->JumpButtonTransformTransform = layout->JumpButtonTransformTransform;
  // The capture component writes its file within its first frame. Just two of its transforms are
  // set, so it must cope with the others being empty.
  RunFrames(1);
  ButtonPosition captured;
  float version = 0.f;
  ASSERT_TRUE(FileManagerMainMenu::GetInstance().DeserializeAndGetData(
      captured, version, std::string(DefaultUIPosition::CapturePath)));
  // Captured points are fractions of the screen, not pixels: 1850 / 1920 = 0.9635 and 100 / 1080 =
  // 0.0926.
  EXPECT_NEAR(captured.JumpButtonPositionPosition.x, 1850.f / 1920.f, 1e-5f);
  EXPECT_NEAR(captured.JumpButtonPositionPosition.y, 100.f / 1080.f, 1e-5f);
  EXPECT_EQ(capture->_customButtonPos, capture->_defaultButtonPos);
}

}  // namespace
