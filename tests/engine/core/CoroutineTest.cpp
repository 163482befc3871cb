#include <string>
#include <vector>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Runner : public Component {
 public:
  std::vector<std::string> log;
  bool flag = false;
  int ticks = 0;

  void Log(const std::string& s) { log.push_back(s + "@" + std::to_string(Time::frameCount)); }

  Coroutine Seconds(float s) {
    Log("begin");
    co_await WaitForSeconds{s};
    Log("end");
  }
  Coroutine Realtime(float s) {
    co_await WaitForSecondsRealtime{s};
    Log("real");
  }
  Coroutine Frames() {
    Log("a");
    co_await NextFrame{};
    Log("b");
    co_await NextFrame{};
    Log("c");
  }
  Coroutine UntilFlag() {
    co_await WaitUntil{[this] { return flag; }};
    Log("until");
    co_await WaitWhile{[this] { return flag; }};
    Log("while");
  }
  Coroutine EndOfFrame() {
    co_await WaitForEndOfFrame{};
    Log("eof");
  }
  Coroutine Fixed() {
    co_await WaitForFixedUpdate{};
    Log("fixed");
  }
  Coroutine FixedThenEndOfFrame(int rounds) {
    for (int i = 0; i < rounds; ++i) {
      co_await WaitForFixedUpdate{};
      Log("fixed");
      co_await WaitForEndOfFrame{};
      Log("eof");
    }
  }
  Coroutine Child() {
    Log("child");
    co_await WaitForSeconds{0.1f};
    Log("child done");
  }
  Coroutine Parent() {
    co_await Child();
    Log("parent");
  }
  Coroutine Forever() {
    for (;;) {
      ++ticks;
      co_await NextFrame{};
    }
  }
  Coroutine Load(AsyncOperation op) {
    co_await op;
    Log("loaded");
  }
  void Tick() { ++ticks; }
  const MethodTable* Methods() const override {
    static const MethodTable table = MethodTable().Add("Tick", &Runner::Tick);
    return &table;
  }
};

class Coroutines : public testing_support::EngineFixture {
 protected:
  Runner* runner = nullptr;
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("s", [this](Scene&) { runner = GameObject::Create("r")->AddComponent<Runner>(); });
  }
  bool Has(const std::string& entry) const {
    for (auto& l : runner->log)
      if (l == entry) return true;
    return false;
  }
};

}  // namespace

TEST_F(Coroutines, RunsSynchronouslyToItsFirstWait) {
  runner->StartCoroutine(runner->Frames());
  EXPECT_EQ(runner->log, std::vector<std::string>{"a@1"});
  RunFrames(2);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"a@1", "b@2", "c@3"}));
}

TEST_F(Coroutines, WaitForSecondsResumesInFirstFrameWhoseClockHasPassed) {
  // 0.05 s frames: 0.3 s after frame 1 (t=0.05) is t=0.35, frame 7.
  runner->StartCoroutine(runner->Seconds(0.3f));
  RunFrames(5, 0.05f);
  EXPECT_FALSE(Has("end@6"));
  RunFrames(1, 0.05f);
  EXPECT_TRUE(Has("end@7"));
}

TEST_F(Coroutines, WaitShorterThanAFrameResumesNextFrame) {
  runner->StartCoroutine(runner->Seconds(0.001f));
  RunFrames(1);
  EXPECT_TRUE(Has("end@2"));
}

TEST_F(Coroutines, RealtimeWaitRunsAtTimeScaleZeroWhileGameWaitDoesNot) {
  Time::timeScale = 0.f;
  runner->StartCoroutine(runner->Realtime(0.5f));
  runner->StartCoroutine(runner->Seconds(0.5f));
  RunRealSeconds(1.f);
  EXPECT_EQ(Time::time, 0.02f);  // the game clock stood still after the loading frame
  EXPECT_TRUE(Has("real@26"));
  EXPECT_FALSE(Has("end@26"));
}

TEST_F(Coroutines, UntilWhileEndOfFrameAndFixedUpdateWaits) {
  runner->StartCoroutine(runner->UntilFlag());
  runner->StartCoroutine(runner->EndOfFrame());
  runner->StartCoroutine(runner->Fixed());
  EXPECT_TRUE(runner->log.empty());
  RunFrames(1);
  EXPECT_TRUE(Has("fixed@2"));
  // End of frame resumes in the frame the wait began in only if that frame is still running;
  // started between frames, it resumes at the end of the next one.
  EXPECT_TRUE(Has("eof@2"));
  runner->flag = true;
  RunFrames(1);
  EXPECT_TRUE(Has("until@3"));
  runner->flag = false;
  RunFrames(1);
  EXPECT_TRUE(Has("while@4"));
}

TEST_F(Coroutines, NestedCoroutineIsWaitedFor) {
  runner->StartCoroutine(runner->Parent());
  EXPECT_TRUE(Has("child@1"));
  RunSeconds(0.2f);
  ASSERT_EQ(runner->log.size(), 3u);
  // The parent goes on in the frame its child ends.
  EXPECT_EQ(runner->log[1].substr(runner->log[1].find('@')),
            runner->log[2].substr(runner->log[2].find('@')));
}

TEST_F(Coroutines, AsyncOperationIsWaitedFor) {
  SceneManager::RegisterScene("other", [](Scene&) {});
  // The runner's scene is replaced, so keep it alive across the load.
  DontDestroyOnLoad(runner->gameObject());
  runner->StartCoroutine(runner->Load(SceneManager::LoadSceneAsync("other")));
  RunFrames(5);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "other");
  ASSERT_EQ(runner->log.size(), 1u);
  EXPECT_EQ(runner->log[0].rfind("loaded", 0), 0u);
}

TEST_F(Coroutines, StopCoroutineByHandleStopsOnlyThatOne) {
  CoroutineHandle a = runner->StartCoroutine(runner->Forever());
  runner->StartCoroutine(runner->Seconds(0.1f));
  ASSERT_TRUE(a);
  RunFrames(2);
  int ticks = runner->ticks;
  runner->StopCoroutine(a);
  RunSeconds(0.2f);
  EXPECT_EQ(runner->ticks, ticks);
  EXPECT_EQ(runner->log.size(), 2u);  // the other one finished
}

TEST_F(Coroutines, DeactivationStopsCoroutinesButNotInvokes) {
  runner->StartCoroutine(runner->Forever());
  runner->InvokeRepeating("Tick", 0.1f, 0.1f);
  RunFrames(1);
  runner->gameObject()->SetActive(false);
  int ticks = runner->ticks;
  RunSeconds(0.5f);
  // Only the repeating invoke kept counting: five calls in half a second.
  EXPECT_EQ(runner->ticks - ticks, 5);
  runner->gameObject()->SetActive(true);
  RunFrames(3);
  EXPECT_EQ(runner->ticks - ticks, 5);  // the coroutine stays dead
  EXPECT_FALSE(runner->StartCoroutine(Coroutine()));
}

TEST_F(Coroutines, StartOnInactiveObjectDoesNothing) {
  runner->gameObject()->SetActive(false);
  EXPECT_FALSE(runner->StartCoroutine(runner->Frames()));
  EXPECT_TRUE(runner->log.empty());
}

TEST_F(Coroutines, DisablingTheComponentAloneKeepsItsCoroutines) {
  runner->StartCoroutine(runner->Forever());
  runner->SetEnabled(false);
  int ticks = runner->ticks;
  RunFrames(3);
  EXPECT_EQ(runner->ticks - ticks, 3);
}

TEST_F(Coroutines, InvokeFamily) {
  runner->Invoke("Tick", 0.5f);
  EXPECT_TRUE(runner->IsInvoking("Tick"));
  RunSeconds(0.4f);
  EXPECT_EQ(runner->ticks, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(runner->ticks, 1);
  EXPECT_FALSE(runner->IsInvoking());
  runner->InvokeRepeating("Tick", 0.f, 0.25f);
  RunSeconds(1.f);
  runner->CancelInvoke("Tick");
  int ticks = runner->ticks;
  RunSeconds(1.f);
  EXPECT_EQ(runner->ticks, ticks);
  EXPECT_GE(ticks, 5);
  runner->Invoke("NoSuchMethod", 0.f);
  RunFrames(1);
  EXPECT_TRUE(Log::Contains("NoSuchMethod"));
}

TEST_F(Coroutines, SeveralPendingInvokesOfOneNameAllRun) {
  // Each call is its own entry: a later one neither replaces nor swallows an earlier one.
  runner->Invoke("Tick", 1.f);
  RunSeconds(0.5f);
  runner->Invoke("Tick", 1.f);
  runner->Invoke("Tick", 1.f);
  RunSeconds(0.6f);
  EXPECT_EQ(runner->ticks, 1);
  EXPECT_TRUE(runner->IsInvoking("Tick"));
  RunSeconds(0.5f);
  EXPECT_EQ(runner->ticks, 3);
  EXPECT_FALSE(runner->IsInvoking("Tick"));
}

TEST_F(Coroutines, DestroyedOwnerEndsItsCoroutinesAndInvokes) {
  Ref<Runner> ref = runner;
  runner->StartCoroutine(runner->Forever());
  runner->Invoke("Tick", 1.f);
  Destroy(runner->gameObject());
  RunSeconds(2.f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(Runtime::Get().coroutines().count(), 0u);
}

// The fixed step and the end of the frame look only when some task is asleep on them: tasks
// stopped while asleep there must not leave the next ones unwoken, and a task moving from one
// phase to the other wakes in each.
TEST_F(Coroutines, PhaseWaitsWakeAfterOthersWereStoppedAsleepOnThem) {
  CoroutineHandle fixed = runner->StartCoroutine(runner->Fixed());
  CoroutineHandle eof = runner->StartCoroutine(runner->EndOfFrame());
  runner->StopCoroutine(fixed);
  runner->StopCoroutine(eof);
  RunFrames(1);
  EXPECT_TRUE(runner->log.empty());
  EXPECT_EQ(Runtime::Get().coroutines().count(), 0u) << "the stopped ones are freed";

  runner->StartCoroutine(runner->FixedThenEndOfFrame(2));
  CoroutineHandle late = runner->StartCoroutine(runner->Fixed());
  RunFrames(1);
  runner->StopCoroutine(late);  // already done: stopping it changes nothing
  runner->StartCoroutine(runner->Fixed());
  RunFrames(1);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"fixed@3", "fixed@3", "eof@3", "fixed@4",
                                                   "fixed@4", "eof@4"}));
  EXPECT_EQ(Runtime::Get().coroutines().count(), 0u);
}
