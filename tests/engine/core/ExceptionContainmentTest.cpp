/*
 * Throws from each kind of callback the engine runs here and checks that its neighbours still get
 * their turn. In each scene or list the throwing party is registered or created ahead of a
 * counting one, so a throw that escaped would leave the counter short. The exact counts include
 * the frame that LoadScene itself runs, and the log is searched for the message that names the
 * failed part.
 */
#include <string>

#include "support/EngineFixture.h"

using namespace engine;

// Whatever a game callback throws (not only std::exception), the engine logs it and the frame
// goes on.
namespace {
// Has no base class, so a handler for std::exception does not catch it; only a catch-all does.
struct NotAnException {};

class Beat : public Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

class BadWait : public Component {
 public:
  int after = 0;
  void Start() override { StartCoroutine(Run()); }
  Coroutine Run() {
    // The predicate throws while the engine polls it, outside the coroutine's own body, so the
    // line below must not be reached.
    co_await WaitUntil{[]() -> bool { throw NotAnException{}; }};
    ++after;
  }
};

class BadBody : public Component {
 public:
  void Start() override { StartCoroutine(Run()); }
  Coroutine Run() {
    // Waiting first moves the throw to a later resumption by the scheduler, away from the
    // StartCoroutine call in Start.
    co_await NextFrame{};
    throw 42;
  }
};

class BadHook : public Component {
 public:
  void Awake() override { throw NotAnException{}; }
  void Update() override { throw 7; }
};

using Containment = testing_support::EngineFixture;
}  // namespace

TEST_F(Containment, AnyThrowFromHooksCoroutinesAndWaitsIsLoggedAndTheFrameGoesOn) {
  Beat* beat = nullptr;
  BadWait* wait = nullptr;
  LoadScene("s", [&](Scene&) {
    GameObject::Create("hook")->AddComponent<BadHook>();
    wait = GameObject::Create("wait")->AddComponent<BadWait>();
    GameObject::Create("body")->AddComponent<BadBody>();
    beat = GameObject::Create("beat")->AddComponent<Beat>();
  });
  RunFrames(3);
  // One update in the frame of the load and three from RunFrames.
  EXPECT_EQ(beat->updates, 4);
  EXPECT_EQ(wait->after, 0) << "a failed wait stops its sequence";
  EXPECT_TRUE(Log::Contains("Awake"));
  EXPECT_TRUE(Log::Contains("wait predicate failed"));
  EXPECT_TRUE(Log::Contains("coroutine failed"));
}

TEST_F(Containment, SystemsBuildersAndSceneLoadedListenersAreContained) {
  int systemRuns = 0, listenerRuns = 0;
  Runtime::RegisterSystem(FramePhase::Advance, "test.throwing", [] { throw NotAnException{}; });
  Runtime::RegisterSystem(FramePhase::Advance, "test.counting", [&] { ++systemRuns; });
  SceneManager::AddSceneLoadedListener([](Scene&) { throw 3; });
  SceneManager::AddSceneLoadedListener([&](Scene&) { ++listenerRuns; });
  Prefab bad{"Bad", [](GameObject& root) {
               // Added before the throw: what a failed builder has made so far stays, and
               // Instantiate still returns the object.
               root.AddComponent<Beat>();
               throw NotAnException{};
             }};
  Beat* beat = nullptr;
  LoadScene("s", [&](Scene&) {
    beat = GameObject::Create("beat")->AddComponent<Beat>();
    throw NotAnException{};
  });
  EXPECT_EQ(listenerRuns, 1);
  GameObject* spawned = Instantiate(bad);
  ASSERT_NE(spawned, nullptr);
  RunFrames(2);
  EXPECT_EQ(beat->updates, 3);
  // One fewer than the scene's own Beat, since this object was spawned after the frame of the
  // load.
  EXPECT_EQ(spawned->GetComponent<Beat>()->updates, 2);
  EXPECT_EQ(systemRuns, 3);
  EXPECT_TRUE(Log::Contains("system test.throwing failed"));
  EXPECT_TRUE(Log::Contains("building scene 's' failed"));
  EXPECT_TRUE(Log::Contains("building 'Bad' failed"));
  // Systems stay registered across resets: leave harmless ones behind.
  Runtime::RegisterSystem(FramePhase::Advance, "test.throwing", [] {});
  // Registering under the same name replaces the old entry. The old one holds a reference to the
  // local `systemRuns`, which ends with this test.
  Runtime::RegisterSystem(FramePhase::Advance, "test.counting", [] {});
}
