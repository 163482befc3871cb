/*
 * Destroys objects at awkward moments and checks which hooks still run. Components append
 * "label.Hook" to the shared list `calls`, which outlives them, and tests count entries there once
 * the objects are gone. LoadScene both builds the scene and runs its first frame, so Awake, Start
 * and one Update have already happened when it returns. DestroyImmediate takes effect inside the
 * running pass, while Destroy only marks its target and frees it at the end of the frame; the
 * later tests look at the time between mark and removal.
 */
#include <string>
#include <vector>

#include "support/EngineFixture.h"

using namespace engine;

// What destroying does to the passes that are running when it happens: the wake pass, the Start
// pass, Update, teardown and the coroutine resumptions.
namespace {
std::vector<std::string> calls;

class Noted : public Component {
 public:
  // Can be set after AddComponent in a scene builder, because Awake waits until the builder has
  // returned.
  std::string label;
  void Awake() override { calls.push_back(label + ".Awake"); }
  void Start() override { calls.push_back(label + ".Start"); }
  void Update() override { calls.push_back(label + ".Update"); }
  void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};

// Destroys `victim` at once from the hook named by `when`.
class Killer : public Component {
 public:
  enum When { InAwake, InStart, InUpdate, InOnDestroy };
  When when = InAwake;
  Ref<GameObject> victim;
  // The Ref reads null once the victim is gone, so calling this again in later frames does
  // nothing.
  void Kill() {
    if (victim) DestroyImmediate(victim.get());
  }
  void Awake() override {
    if (when == InAwake) Kill();
  }
  void Start() override {
    if (when == InStart) Kill();
  }
  void Update() override {
    if (when == InUpdate) Kill();
  }
  void OnDestroy() override {
    if (when == InOnDestroy) Kill();
  }
};

class Guarantees : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    calls.clear();
  }
};

// Each comparison adds 0 or 1. Tests use the exact count, as a hook that ran twice is as wrong as
// one that was skipped.
int Count(const std::string& s) {
  int n = 0;
  for (const auto& c : calls) n += c == s;
  return n;
}
}  // namespace

// The victim comes later in the pass than its killer, so the pass still holds it when it goes.
TEST_F(Guarantees, DestroyImmediateOfALaterObjectInTheWakeOrStartPass) {
  for (Killer::When when : {Killer::InAwake, Killer::InStart}) {
    SCOPED_TRACE(when == Killer::InAwake ? "Awake" : "Start");
    calls.clear();
    Ref<GameObject> victim;
    LoadScene(when == Killer::InAwake ? "awake" : "start", [&](Scene&) {
      // Created first so that its hook runs ahead of the victim's in the same pass.
      auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
      killer->when = when;
      auto* g = GameObject::Create("victim");
      auto* noted = g->AddComponent<Noted>();
      noted->label = "victim";
      // Destroying the victim takes its children along, so the pass loses two entries at once.
      GameObject::Create("child", g->transform())->AddComponent<Noted>()->label = "child";
      killer->victim = g;
      victim = g;
    });
    RunFrames(2);
    EXPECT_FALSE(victim);
    // Awake is not counted here: in the Start round the victim has already woken when the killer
    // strikes.
    EXPECT_EQ(Count("victim.Start"), 0);
    EXPECT_EQ(Count("victim.Update"), 0);
    EXPECT_EQ(Count("child.Update"), 0);
    EXPECT_EQ(GameObject::Find("victim"), nullptr);
  }
}

// Tearing down the parent reaches `first`, whose OnDestroy destroys its sibling `second`, itself
// part of the same teardown. Both routes lead to `second` and its child, yet their OnDestroy must
// run once, not twice and not zero times.
TEST_F(Guarantees, DestroyImmediateOfAnObjectBeingTornDownRunsItsHooksOnce) {
  Ref<GameObject> parent;
  LoadScene("s", [&](Scene&) {
    auto* p = GameObject::Create("parent");
    auto* first = GameObject::Create("first", p->transform());
    auto* second = GameObject::Create("second", p->transform());
    auto* killer = first->AddComponent<Killer>();
    killer->when = Killer::InOnDestroy;
    killer->victim = second;
    second->AddComponent<Noted>()->label = "second";
    GameObject::Create("grandchild", second->transform())->AddComponent<Noted>()->label = "grand";
    parent = p;
  });
  // Only marks the parent; the teardown happens at the end of the frame below.
  Destroy(parent.get());
  RunFrames(1);
  EXPECT_FALSE(parent);
  EXPECT_EQ(Count("second.OnDestroy"), 1);
  EXPECT_EQ(Count("grand.OnDestroy"), 1);
  EXPECT_EQ(GameObject::Find("second"), nullptr);
  RunFrames(1);
}

TEST_F(Guarantees, DestroyImmediateOfAnotherObjectInUpdateIsSafe) {
  Ref<GameObject> victim;
  LoadScene("s", [&](Scene&) {
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    killer->when = Killer::InUpdate;
    auto* g = GameObject::Create("victim");
    g->AddComponent<Noted>()->label = "victim";
    killer->victim = g;
    victim = g;
    // Stands behind the victim in the pass, to show that the pass carries on past the hole.
    GameObject::Create("after")->AddComponent<Noted>()->label = "after";
  });
  EXPECT_FALSE(victim);
  EXPECT_EQ(Count("victim.Update"), 0);
  EXPECT_EQ(Count("after.Update"), 1);
}

TEST_F(Guarantees, SelfDestroyImmediateInUpdateDoesNotSkipTheNextComponent) {
  class SelfKiller : public Component {
   public:
    // Nothing follows the call, so no member is touched after the object has been destroyed.
    void Update() override { DestroyImmediate(gameObject()); }
  };
  // Each self-destroying object is followed by one that must still update. A pass that closed the
  // gap at once and then moved on would step over b and d.
  LoadScene("s", [](Scene&) {
    GameObject::Create("a")->AddComponent<SelfKiller>();
    GameObject::Create("b")->AddComponent<Noted>()->label = "b";
    GameObject::Create("c")->AddComponent<SelfKiller>();
    GameObject::Create("d")->AddComponent<Noted>()->label = "d";
  });
  // The frame of the load ran the first Update of each.
  EXPECT_EQ(Count("b.Update"), 1);
  EXPECT_EQ(Count("d.Update"), 1);
  RunFrames(1);
  EXPECT_EQ(Count("b.Update"), 2);
  EXPECT_EQ(Count("d.Update"), 2);
}

namespace {
class Pulse : public Component {
 public:
  int beats = 0;
  // The coroutine waits before it counts, so `beats` stays 0 until its first resumption.
  void Start() override { StartCoroutine(Beat()); }
  Coroutine Beat() {
    for (;;) {
      co_await NextFrame{};
      ++beats;
    }
  }
};

// Runs before Pulse's coroutines resume; destroys its target on demand.
class Marker : public Component {
 public:
  // Typed as Object so that one marker can aim at a whole GameObject or at a single component.
  Ref<Object> target;
  bool now = false;
  void Update() override {
    if (now && target) Destroy(target.get());
    // Cleared on each Update, so one request marks at most one target.
    now = false;
  }
};
}  // namespace

// In the tested frame the marker's Update marks the target, the coroutine's turn comes next,
// LateUpdate reads the count, and the end of the frame frees the component. The count must
// therefore equal the one taken before the frame, whether the object or only the component was
// marked.
TEST_F(Guarantees, CoroutineOfAnObjectMarkedForDestructionIsNotResumed) {
  for (bool wholeObject : {true, false}) {
    SCOPED_TRACE(wholeObject ? "object" : "component");
    Pulse* pulse = nullptr;
    Marker* marker = nullptr;
    LoadScene(wholeObject ? "object" : "component", [&](Scene&) {
      marker = GameObject::Create("marker")->AddComponent<Marker>();
      pulse = GameObject::Create("pulse")->AddComponent<Pulse>();
    });
    RunFrames(2);
    Ref<Pulse> alive = pulse;
    int beats = pulse->beats;
    // Proves that the coroutine was running; with 0 beats the final comparison would pass without
    // testing anything.
    ASSERT_GT(beats, 0);
    if (wholeObject)
      marker->target = pulse->gameObject();
    else
      marker->target = pulse;
    marker->now = true;
    std::vector<int> seen;
    // Read the count in the frame itself, before the deferred destroy frees the component.
    class Reader : public Component {
     public:
      Ref<Pulse> pulse;
      std::vector<int>* seen = nullptr;
      void LateUpdate() override {
        // Once the pulse is gone this test also keeps Reader from writing to `seen`, which lives
        // only for one round of the loop.
        if (pulse) seen->push_back(pulse->beats);
      }
    };
    auto* reader = GameObject::Create("reader")->AddComponent<Reader>();
    reader->pulse = pulse;
    reader->seen = &seen;
    RunFrames(1);  // Reader starts
    EXPECT_FALSE(alive);
    // One entry means that LateUpdate ran while the marked component still existed, so the count
    // was really read between mark and removal.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], beats);
  }
}

TEST_F(Guarantees, FindObjectOfTypeSkipsAComponentMarkedForDestruction) {
  // A type local to the test, so no other component can match the search.
  class Solo : public Component {};
  Solo* first = nullptr;
  Solo* second = nullptr;
  LoadScene("s", [&](Scene&) {
    first = GameObject::Create("first")->AddComponent<Solo>();
    second = GameObject::Create("second")->AddComponent<Solo>();
  });
  EXPECT_EQ(FindObjectOfType<Solo>(), first);
  Destroy(first);
  EXPECT_EQ(FindObjectOfType<Solo>(), second);
  EXPECT_EQ(FindObjectsOfType<Solo>(), std::vector<Solo*>{second});
  Destroy(second);
  EXPECT_EQ(FindObjectOfType<Solo>(), nullptr);
  // Searches skip a marked component, but its own object still returns it. The pointer `first` may
  // be used here because no frame has run since Destroy.
  EXPECT_EQ(first->gameObject()->GetComponent<Solo>(), first) << "kept until the end of the frame";
  RunFrames(1);
  EXPECT_EQ(FindObjectOfType<Solo>(), nullptr);
}

// Look-ups are cached; the cache must follow every change that can alter the answer.
TEST_F(Guarantees, FindObjectOfTypeFollowsCreationActivationAndDestruction) {
  class Solo : public Component {};
  class Other : public Component {};
  LoadScene("s", [](Scene&) { GameObject::Create("x")->AddComponent<Other>(); });
  EXPECT_EQ(FindObjectOfType<Solo>(), nullptr);
  // Asked twice so that the second answer can come from the cache: "none found" has to be
  // forgotten too when a Solo is added below.
  EXPECT_EQ(FindObjectOfType<Solo>(), nullptr);
  auto* g = GameObject::Create("late");
  Solo* late = g->AddComponent<Solo>();
  EXPECT_EQ(FindObjectOfType<Solo>(), late);
  g->SetActive(false);
  EXPECT_EQ(FindObjectOfType<Solo>(), nullptr);
  // The argument true includes inactive objects, so the same state has two answers and the cache
  // must not mix them up.
  EXPECT_EQ(FindObjectOfType<Solo>(true), late);
  g->SetActive(true);
  EXPECT_EQ(FindObjectOfType<Solo>(), late);
  auto* early = GameObject::Create("survivor");
  Solo* survivor = early->AddComponent<Solo>();
  EXPECT_EQ(FindObjectOfType<Solo>(), late) << "creation order within a scene";
  DontDestroyOnLoad(early);
  EXPECT_EQ(FindObjectOfType<Solo>(), survivor) << "surviving objects come first";
  // Removal takes effect without a frame in between, so the very next search must already give the
  // other object.
  DestroyImmediate(early);
  EXPECT_EQ(FindObjectOfType<Solo>(), late);
  DestroyImmediate(late);
  EXPECT_EQ(FindObjectOfType<Solo>(), nullptr);
}
