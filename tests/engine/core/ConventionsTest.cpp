/*
 * Pins down conventions that other code can lean on: rotation direction and order, how a child's
 * pose follows its parent, which ends of a random range can be drawn, and what stored data reads
 * as after a restart. The geometry tests apply a rotation or pose to a known axis or point and
 * compare within a tolerance, because float results are not exact. The preference test writes,
 * lets a frame run so the values are flushed, then calls SimulateRestart before reading, so the
 * answers come from the file.
 */
#include <cmath>
#include <filesystem>
#include <fstream>

#include "support/EngineFixture.h"

using namespace engine;

namespace {
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
class Conventions : public testing_support::EngineFixture {};
}  // namespace

TEST_F(Conventions, PositiveRotationsFollowTheLeftHandRule) {
  // Yaw turns forward to the right, pitch turns it down, roll turns right to up.
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down);
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up);
}

TEST_F(Conventions, EulerOrderIsZThenXThenY) {
  glm::quat q = Quaternion::Euler(30, 40, 50);
  // Quaternion products apply from right to left, so the factor for z (50) acts first, then x
  // (30), then y (40).
  glm::quat manual = Quaternion::AngleAxis(40, Vector3::up) *
                     Quaternion::AngleAxis(30, Vector3::right) *
                     Quaternion::AngleAxis(50, Vector3::forward);
  // Compares a rotated vector and not the quaternions themselves, since q and -q are the same
  // rotation with different components.
  ExpectNear(q * glm::vec3(1, 2, 3), manual * glm::vec3(1, 2, 3));
}

TEST_F(Conventions, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    glm::vec3 in, out;
  } cases[] = {
      {{10, 20, 30}, {10, 20, 30}}, {{-10, 0, 0}, {350, 0, 0}}, {{0, -90, 0}, {0, 270, 0}},
      {{0, 450, 0}, {0, 90, 0}},    {{0, 0, -45}, {0, 0, 315}}, {{45, 180, 0}, {45, 180, 0}},
  };
  // Angles are in degrees and pass through a quaternion and back, hence the looser tolerance. A
  // full turn is lost on the way: 450 reads back as 450 - 360 = 90, and -10 as 350.
  for (const auto& c : cases)
    ExpectNear(Quaternion::EulerAngles(Quaternion::Euler(c.in)), c.out, 1e-2f);
}

TEST_F(Conventions, LookAtPointsForwardAtTheTargetWithUpKept) {
  GameObject* g = GameObject::Create("eye");
  g->transform()->SetPosition({1, 0, 1});
  g->transform()->LookAt(glm::vec3(1, 0, 5));
  ExpectNear(g->transform()->eulerAngles(), {0, 0, 0});
  g->transform()->LookAt(glm::vec3(5, 0, 1));
  ExpectNear(g->transform()->forward(), Vector3::right);
  ExpectNear(g->transform()->eulerAngles(), {0, 90, 0}, 1e-2f);
  // The direction is (0, -4, 4), as far down as forward, which is a pitch of 45; it is positive
  // because pitch turns forward down. An unchanged right axis shows that no roll crept in.
  g->transform()->LookAt(glm::vec3(1, -4, 5));
  ExpectNear(g->transform()->eulerAngles(), {45, 0, 0}, 1e-2f);
  ExpectNear(g->transform()->right(), Vector3::right);
}

TEST_F(Conventions, ChildPoseFollowsParent) {
  GameObject* p = GameObject::Create("p");
  GameObject* c = GameObject::Create("c", p->transform());
  c->transform()->SetLocalPosition({0, 0, 2});
  p->transform()->SetPosition({1, 0, 0});
  p->transform()->SetEulerAngles({0, 90, 0});
  // The yaw of 90 turns the local offset (0, 0, 2) into (2, 0, 0), and adding the parent's (1, 0,
  // 0) gives (3, 0, 0).
  ExpectNear(c->transform()->position(), {3, 0, 0});
  // Detaching keeps the world position, so the local one has to be recomputed.
  c->transform()->SetParent(nullptr);
  ExpectNear(c->transform()->position(), {3, 0, 0});
  EXPECT_EQ(p->transform()->childCount(), 0);
  // An index past the last child gives null.
  EXPECT_EQ(p->transform()->GetChild(0), nullptr);
}

TEST_F(Conventions, RandomIsReproducibleFromItsSeedAndQueuedDrawsComeFirst) {
  Random::InitState(7);
  std::vector<float> first;
  for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0.f, 10.f));
  Random::InitState(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0.f, 10.f), first[i]);
  for (int i = 0; i < 1000; ++i) {
    // With integers the upper bound is excluded, so only 3, 4 and 5 can come up.
    int v = Random::Range(3, 6);
    EXPECT_GE(v, 3);
    EXPECT_LT(v, 6);
  }
  // Queued values are used up in order by whichever draw comes next, integer or float. Here 4 and
  // 0.25 fit their draws, and 99 is cut to 9, the largest value Range(0, 10) can give.
  Random::Queue({4, 0.25, 99});
  EXPECT_EQ(Random::Range(0, 10), 4);
  EXPECT_FLOAT_EQ(Random::value(), 0.25f);
  EXPECT_EQ(Random::Range(0, 10), 9);  // clamped into the range
  EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST_F(Conventions, ReversedIntegerBoundsDrawFromAboveTheLowerToTheUpper) {
  Random::InitState(11);
  bool sawLow = false, sawHigh = false;
  // There are 359 possible values, so each is drawn about 56 times on average; missing either end
  // would point to a wrong bound, not to bad luck.
  for (int i = 0; i < 20000; ++i) {
    int v = Random::Range(359, 0);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 359);
    sawLow |= v == 1;
    sawHigh |= v == 359;
  }
  EXPECT_TRUE(sawLow);
  EXPECT_TRUE(sawHigh);
  Random::Queue({0, 200, 400});
  EXPECT_EQ(Random::Range(359, 0), 1);  // clamped into (0, 359]
  EXPECT_EQ(Random::Range(359, 0), 200);
  EXPECT_EQ(Random::Range(359, 0), 359);
}

TEST_F(Conventions, PrefsSurviveARestartAndADamagedFileReadsEmpty) {
  Prefs::SetInt("gamemode", 3);
  Prefs::SetFloat("sens", 0.5f);
  Prefs::SetString("name", "Émile");
  RunFrames(1);  // flushed at the end of the frame
  SimulateRestart();
  EXPECT_EQ(Prefs::GetInt("gamemode"), 3);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("sens"), 0.5f);
  EXPECT_EQ(Prefs::GetString("name"), "Émile");
  // A key stored under another type counts as absent, so the caller's default comes back.
  EXPECT_EQ(Prefs::GetInt("sens", -1), -1);  // stored as a float
  EXPECT_FALSE(Prefs::HasKey("missing"));

  { std::ofstream(Prefs::FilePath(), std::ios::trunc) << "{\"ints\": {\"gamemode\": "; }
  // The JSON now stops in the middle of an object. Loading must drop it whole and fall back to
  // defaults, without failing.
  SimulateRestart();
  EXPECT_FALSE(Prefs::HasKey("gamemode"));
  EXPECT_EQ(Prefs::GetInt("gamemode", 9), 9);
}

TEST_F(Conventions, AtomicWriteLeavesNoTemporaryAndReplacesWhole) {
  std::string path = dataDir() + "/Data/file.bin";
  ASSERT_TRUE(AtomicFile::WriteText(path, "a long first version"));
  // The second text is shorter on purpose: writing over the old bytes in place would leave the
  // tail of the first version behind.
  ASSERT_TRUE(AtomicFile::WriteText(path, "short"));
  EXPECT_EQ(*AtomicFile::ReadText(path), "short");
  // A temporary file left next to the target would raise this count to 2.
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dataDir() + "/Data")) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);
  // A folder in the way: the write fails and reports it.
  std::filesystem::create_directories(dataDir() + "/blocked/target");
  EXPECT_FALSE(AtomicFile::WriteText(dataDir() + "/blocked/target", "x"));
}

TEST_F(Conventions, ApplicationFoldersAndRequests) {
  EXPECT_EQ(Application::persistentDataPath(), dataDir());
  Application::OpenURL("https://example.org/privacy");
  Application::Quit();
  EXPECT_EQ(Application::openedURLs().back(), "https://example.org/privacy");
  EXPECT_TRUE(Application::quitRequested());
  SimulateRestart();
  EXPECT_TRUE(Application::openedURLs().empty());
  EXPECT_FALSE(Application::quitRequested());
}
