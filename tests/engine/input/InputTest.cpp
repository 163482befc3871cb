/*
 * Feeds touches, keys, an axis and gyroscope readings to InputDriver, runs frames, and checks what
 * Input then reports. Events given before a frame do not all land at once: a touch that begins,
 * moves and ends, or a key that is tapped, is spread over the frames that follow. Because such
 * states are gone by the time several frames have run, a Reader component records them from inside
 * its Update, while other checks read Input straight after the last frame.
 */
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Records what game code sees in Update each frame.
class Reader : public Component {
 public:
  // Grows only on frames with a touch, so an index counts touch frames, not frames run.
  std::vector<TouchPhase> phases;
  std::vector<glm::vec2> deltas;
  // One entry for each Update, touch or not, so the index is the frame number since the reader was
  // made.
  std::vector<bool> escapeDown, escapeHeld, mouseDown;
  void Update() override {
    if (Input::touchCount() > 0) {
      phases.push_back(Input::GetTouch(0).phase);
      deltas.push_back(Input::GetTouch(0).deltaPosition);
    }
    escapeDown.push_back(Input::GetKeyDown(KeyCode::Escape));
    escapeHeld.push_back(Input::GetKey(KeyCode::Escape));
    mouseDown.push_back(Input::GetMouseButtonDown(0));
  }
};

class InputTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("s", [](Scene&) {});
    reader = GameObject::Create("Reader")->AddComponent<Reader>();
  }
  // Made anew in SetUp for each test, so its lists start empty.
  Reader* reader = nullptr;
};
}  // namespace

TEST_F(InputTest, TouchPhasesLastOneFrameEach) {
  // All three events come before the first frame, yet each phase needs a frame of its own: five
  // frames give three entries and two frames without a touch.
  InputDriver::BeginTouch(4, {100, 100});
  InputDriver::MoveTouch(4, {130, 90});
  InputDriver::EndTouch(4);
  RunFrames(5);
  std::vector<TouchPhase> expected = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
  EXPECT_EQ(reader->phases, expected);
  // The second entry is the move: (130, 90) less (100, 100).
  EXPECT_EQ(reader->deltas[1], glm::vec2(30, -10));
  EXPECT_EQ(Input::touchCount(), 0);

  // A finger held without moving is stationary; lifting it anywhere else moves it there.
  InputDriver::BeginTouch(1, {10, 10});
  // The first frame shows Began; only the later ones can show a finger at rest.
  RunFrames(3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  InputDriver::EndTouch(1, {50, 10});
  RunFrames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(50, 10));

  // Out of range reads a cancelled nobody.
  EXPECT_EQ(Input::GetTouch(5).fingerId, -1);
  EXPECT_EQ(Input::GetTouch(-1).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, TwoFingersKeepTheirOwnPhasesAndMultiTouchCanBeOff) {
  // This frame uses up finger 0's Began, so that its move can show in the same frame as finger 1's
  // Began.
  InputDriver::BeginTouch(0, {10, 10});
  RunFrames(1);
  InputDriver::BeginTouch(1, {500, 500});
  InputDriver::MoveTouch(0, {20, 10});
  InputDriver::MoveTouch(9, {0, 0});  // not down: ignored
  RunFrames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  Input::multiTouchEnabled = false;
  // No frame runs after the switch: the count and the list must obey it at once, though both
  // fingers are still down.
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touches().size(), 1u);
}

TEST_F(InputTest, KeyDownAndUpLastOneFrameAndTheBackKeyIsEscape) {
  InputDriver::TapKey(KeyCode::Escape);
  RunFrames(3);
  // Pressed in the first frame, released in the second.
  EXPECT_EQ(reader->escapeDown, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(reader->escapeHeld, (std::vector<bool>{true, false, false}));

  InputDriver::PressKey(KeyCode::Space);
  // The second frame is what ends GetKeyDown while GetKey stays true.
  RunFrames(2);
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  InputDriver::ReleaseKey(KeyCode::Space);
  RunFrames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::None));
  EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(9999)));
}

TEST_F(InputTest, FirstFingerDrivesTheMousePointer) {
  // The finger's id is 2: being first down is what counts, not having id 0.
  InputDriver::BeginTouch(2, {300, 200});
  InputDriver::EndTouch(2);
  RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), glm::vec3(300, 200, 0));
  RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, GyroscopeReadsAtRestUntilSwitchedOnOnADeviceWithOne) {
  // Given once, before the gyroscope is enabled or available, and expected to show when both hold
  // without being given again.
  InputDriver::SetGyroscope(Quaternion::Euler(10, 0, 0), {0.5f, -0.25f, 0.f});
  RunFrames(1);
  EXPECT_EQ(Input::gyro().rotationRateUnbiased, glm::vec3(0.f));
  Input::gyro().enabled = true;
  RunFrames(1);
  EXPECT_EQ(Input::gyro().rotationRateUnbiased, glm::vec3(0.f)) << "no gyroscope on this device";
  InputDriver::SetGyroscopeAvailable(true);
  RunFrames(1);
  EXPECT_TRUE(Input::isGyroAvailable());
  EXPECT_EQ(Input::gyro().rotationRateUnbiased, glm::vec3(0.5f, -0.25f, 0.f));
}

TEST_F(InputTest, ARestartStartsWithNoInput) {
  InputDriver::PressKey(KeyCode::A);
  InputDriver::BeginTouch(0, {1, 1});
  InputDriver::SetAxis("Horizontal", 0.5f);
  RunFrames(1);
  Input::multiTouchEnabled = false;
  ASSERT_TRUE(Input::GetKey(KeyCode::A));
  Runtime::Reset();
  // No frame runs between the reset and these reads, so the reset itself must clear the state.
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.f);
  EXPECT_TRUE(Input::multiTouchEnabled);
}
