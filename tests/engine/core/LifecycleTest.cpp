/*
 * Records hooks in order and compares the list with what the lifecycle promises, from waking
 * through Start and Update to teardown, scene changes and delayed loads. Probe writes "label.Hook"
 * into the shared list `calls`, emptied before each test and sometimes again after the load to
 * keep only what follows. The fixture's LoadScene runs one frame, so a test that then calls
 * RunFrames(3) sees four updates. Scenes loaded directly through SceneManager change only when the
 * next frame runs.
 */
#include <string>
#include <vector>

#include "support/EngineFixture.h"

using namespace engine;

namespace {
std::vector<std::string> calls;

class Probe : public Component {
 public:
  std::string label;
  int value = 0;
  // Stays -1 until Awake copies `value`, which tells "did not wake" apart from "woke with 0".
  int seenInAwake = -1;
  void Awake() override {
    seenInAwake = value;
    calls.push_back(label + ".Awake");
  }
  void OnEnable() override { calls.push_back(label + ".OnEnable"); }
  void Start() override { calls.push_back(label + ".Start"); }
  void Update() override { calls.push_back(label + ".Update"); }
  void OnDisable() override { calls.push_back(label + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};

class Early : public Probe {
 public:
  // Lower numbers go first, so an Early runs ahead of a plain Probe even when it was created
  // later.
  static constexpr int kExecutionOrder = -10;
};

class Thrower : public Component {
 public:
  void Update() override { throw std::runtime_error("boom"); }
};

class Counter : public Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

class Lifecycle : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    calls.clear();
  }
};

int IndexOf(const std::string& s) {
  // Gives the first match, or -1 if the hook did not run.
  for (std::size_t i = 0; i < calls.size(); ++i)
    if (calls[i] == s) return static_cast<int>(i);
  return -1;
}
}  // namespace

TEST_F(Lifecycle, SceneLoadWakesEverythingBeforeAnyStartInExecutionOrder) {
  LoadScene("s", [](Scene&) {
    auto* a = GameObject::Create("a")->AddComponent<Probe>();
    a->label = "a";
    auto* b = GameObject::Create("b")->AddComponent<Early>();
    b->label = "b";
    auto* c = GameObject::Create("c", a->transform())->AddComponent<Probe>();
    c->label = "c";
  });
  // Each component gets Awake and OnEnable as a pair before the next one wakes. Only then come all
  // Starts, and after them all Updates. Within each pass b leads through its order of -10, while a
  // and c keep the order of creation.
  std::vector<std::string> expected = {"b.Awake", "b.OnEnable", "a.Awake",  "a.OnEnable",
                                       "c.Awake", "c.OnEnable", "b.Start",  "a.Start",
                                       "c.Start", "b.Update",   "a.Update", "c.Update"};
  EXPECT_EQ(calls, expected);
}

TEST_F(Lifecycle, TemplateSpawnedInactiveWakesWithItsSetUpValues) {
  Prefab soldier{"Soldier", [](GameObject& root) {
                   root.AddComponent<Probe>()->label = "p";
                   // Switched off inside the builder, before the probe can wake; this leaves the
                   // caller time to fill in values.
                   root.SetActive(false);
                 }};
  LoadScene("s", [](Scene&) {});
  GameObject* g = Instantiate(soldier);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(g->name(), "Soldier(Clone)");
  g->GetComponent<Probe>()->value = 42;
  // Wakes the probe within this call, without waiting for a frame. Start and the first Update
  // follow in the next frame.
  g->SetActive(true);
  EXPECT_EQ(g->GetComponent<Probe>()->seenInAwake, 42);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  RunFrames(1);
  EXPECT_EQ(calls.back(), "p.Update");
}

TEST_F(Lifecycle, AwakeRunsOnDisabledComponentButStartWaitsForEnable) {
  LoadScene("s", [](Scene&) {
    auto* p = GameObject::Create("a")->AddComponent<Probe>();
    p->label = "a";
    // Awake depends on the object being active, not on the component being enabled; OnEnable,
    // Start and Update need both.
    p->SetEnabled(false);
  });
  RunFrames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake"}));
  FindObjectOfType<Probe>()->SetEnabled(true);
  RunFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(Lifecycle, DestroyLandsAtEndOfFrameAndRefsReadNull) {
  Ref<Probe> ref;
  Ref<GameObject> obj;
  LoadScene("s", [&](Scene&) {
    auto* p = GameObject::Create("a")->AddComponent<Probe>();
    p->label = "a";
    // A Ref does not keep its target alive; it turns null when the target is freed.
    ref = p;
    obj = p->gameObject();
  });
  calls.clear();
  Destroy(obj.get());
  EXPECT_TRUE(ref);
  // The mark is visible at once, although the object stays usable until the frame ends.
  EXPECT_TRUE(obj->IsDestroying());
  RunFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(obj);
  // Marked for destruction: no further Update, then OnDisable and OnDestroy.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, DelayedDestroyWaitsGameSeconds) {
  Ref<GameObject> obj;
  LoadScene("s", [&](Scene&) { obj = GameObject::Create("a"); });
  Destroy(obj.get(), 1.f);
  // 0.9 s is still short of the delay of 1 s; the further 0.2 s below brings the total to 1.1 s
  // and past it.
  RunSeconds(0.9f);
  EXPECT_TRUE(obj);
  RunSeconds(0.2f);
  EXPECT_FALSE(obj);
}

TEST_F(Lifecycle, DuplicateDestroyedInAwakeNeverStarts) {
  class Single : public Probe {
   public:
    void Awake() override {
      Probe::Awake();
      // Both objects exist before either wakes, so the count is 2 in both Awake calls. Without the
      // test on the label the first would destroy itself as well and none would be left.
      if (FindObjectsOfType<Single>().size() > 1 && label == "second") Destroy(gameObject());
    }
  };
  LoadScene("s", [](Scene&) {
    GameObject::Create("a")->AddComponent<Single>()->label = "first";
    GameObject::Create("b")->AddComponent<Single>()->label = "second";
  });
  RunFrames(1);
  EXPECT_EQ(IndexOf("second.Start"), -1);
  EXPECT_EQ(IndexOf("second.Update"), -1);
  EXPECT_NE(IndexOf("first.Start"), -1);
  EXPECT_EQ(FindObjectsOfType<Single>().size(), 1u);
}

TEST_F(Lifecycle, ExceptionInOneHookLeavesTheRestOfTheFrameRunning) {
  Ref<Counter> counter;
  LoadScene("s", [&](Scene&) {
    // Created first, so its exception comes before the counter's turn in each frame.
    GameObject::Create("t")->AddComponent<Thrower>();
    counter = GameObject::Create("c")->AddComponent<Counter>();
  });
  RunFrames(3);
  EXPECT_EQ(counter->updates, 4);
  EXPECT_TRUE(Log::Contains("boom"));
}

TEST_F(Lifecycle, DeactivationCascadesDownTheTree) {
  Ref<GameObject> parent;
  LoadScene("s", [&](Scene&) {
    parent = GameObject::Create("p");
    GameObject::Create("c", parent->transform())->AddComponent<Probe>()->label = "c";
  });
  RunFrames(1);
  calls.clear();
  parent->SetActive(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
  // The child's own flag stays true while its parent is off. That is why switching the parent on
  // again brings the child back without touching it.
  EXPECT_FALSE(parent->transform()->GetChild(0)->gameObject()->activeInHierarchy());
  EXPECT_TRUE(parent->transform()->GetChild(0)->gameObject()->activeSelf());
  RunFrames(1);
  // Still only OnDisable: the frame gave the inactive child no Update.
  EXPECT_EQ(calls.size(), 1u);
  parent->SetActive(true);
  // Coming back runs OnEnable alone, as the last entry shows; Awake and Start are not repeated
  // within the call.
  EXPECT_EQ(calls.back(), "c.OnEnable");
}

TEST_F(Lifecycle, SceneChangeKeepsSurvivorsAndDestroysTheRest) {
  Ref<GameObject> keep, lose;
  SceneManager::RegisterScene("first", [&](Scene&) {
    keep = GameObject::Create("keep");
    DontDestroyOnLoad(keep.get());
    lose = GameObject::Create("lose");
  });
  SceneManager::RegisterScene("second", [](Scene&) { GameObject::Create("new"); });
  SceneManager::LoadScene("first");
  RunFrames(1);
  // Scenes are numbered from 0 in the order of registration, so 1 means "second".
  SceneManager::LoadScene(1);
  // The request alone changes nothing; objects of the old scene remain valid until the next frame
  // makes the switch.
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "first");
  RunFrames(1);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "second");
  EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
  EXPECT_TRUE(keep);
  EXPECT_FALSE(lose);
  EXPECT_NE(GameObject::Find("new"), nullptr);
}

TEST_F(Lifecycle, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  SceneManager::RegisterScene("splash", [](Scene&) {});
  SceneManager::RegisterScene("menu", [](Scene&) { GameObject::Create("menu"); });
  SceneManager::LoadScene("splash");
  RunFrames(1);
  AsyncOperation op = SceneManager::LoadSceneAsync(1);
  // Has to be set before a frame runs, or the load could finish and activate the scene first.
  op.SetAllowSceneActivation(false);
  RunFrames(10);
  // Progress stops at 0.9 however many frames pass, so code waiting for 1 or for isDone must allow
  // activation first.
  EXPECT_FLOAT_EQ(op.progress(), 0.9f);
  EXPECT_FALSE(op.isDone());
  EXPECT_EQ(GameObject::Find("menu"), nullptr);
  op.SetAllowSceneActivation(true);
  // One frame is enough to build the held scene and complete the operation.
  RunFrames(1);
  EXPECT_TRUE(op.isDone());
  EXPECT_FLOAT_EQ(op.progress(), 1.f);
  EXPECT_NE(GameObject::Find("menu"), nullptr);
}
