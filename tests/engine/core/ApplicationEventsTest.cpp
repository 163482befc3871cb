/*
 * Checks how quit and pause requests reach components: a listener records what it receives, and
 * the tests compare one on an active object with one on an inactive object, then put one beside a
 * component that throws.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/EngineFixture.h"

namespace {

class Listener : public engine::Component {
 public:
  void OnApplicationQuit() override { ++quits; }
  // Keeps the values in order, so a lost, repeated or swapped pause and resume shows up.
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  int quits = 0;
  std::vector<bool> pauses;
};

class ApplicationEvents : public testing_support::EngineFixture {};

TEST_F(ApplicationEvents, QuitIsSentOnceAndPauseEachTime) {
  Listener* live = nullptr;
  Listener* hidden = nullptr;
  LoadScene("s", [&](engine::Scene&) {
    live = engine::GameObject::Create("Live")->AddComponent<Listener>();
    engine::GameObject* off = engine::GameObject::Create("Off");
    hidden = off->AddComponent<Listener>();
    // Switched off only after the listener is attached, so the component exists and just its
    // object is inactive.
    off->SetActive(false);
  });
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(false);
  EXPECT_EQ(live->pauses, (std::vector<bool>{true, false}));
  engine::Application::Quit();
  // The second request must leave the count at one.
  engine::Application::Quit();
  EXPECT_TRUE(engine::Application::quitRequested());
  EXPECT_EQ(live->quits, 1);
  EXPECT_EQ(hidden->quits, 0);
  EXPECT_TRUE(hidden->pauses.empty());
}

TEST_F(ApplicationEvents, AThrowingListenerDoesNotStopTheOthers) {
  struct Thrower : engine::Component {
    void OnApplicationQuit() override { throw std::runtime_error("boom"); }
  };
  Listener* after = nullptr;
  LoadScene("s", [&](engine::Scene&) {
    // Created ahead of the listener, so a delivery in creation order meets the exception first.
    engine::GameObject::Create("Thrower")->AddComponent<Thrower>();
    after = engine::GameObject::Create("After")->AddComponent<Listener>();
  });
  // The exception must also stay inside this call, since one that escaped would fail the test
  // here.
  engine::Application::Quit();
  EXPECT_EQ(after->quits, 1);
}

}  // namespace
