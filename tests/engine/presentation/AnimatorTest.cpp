/*
 * Drives an Animator through a small JSON state machine and compares its states, parameters and
 * events with times worked out by hand. The fixture puts the Animator and an EventProbe on one
 * object; clip events find the probe's methods by name, and the tests count the calls. Event and
 * exit times are fractions of a state's length, so seconds have to be divided by that length
 * before comparing. The last tests leave the shared controller for malformed descriptions, layers
 * and a change of controller.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/presentation/Animator.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Counts the animation events that reach it, with the argument each carried.
class EventProbe : public Component {
 public:
  std::vector<std::string> calls;
  // One entry for each "Step" in calls, in the same order.
  std::vector<int> stepArgs;
  // Makes Eject change the state from inside the event that called it.
  bool playReloadOnEject = false;
  void Step(int foot) {
    calls.push_back("Step");
    stepArgs.push_back(foot);
  }
  void Eject() {
    calls.push_back("Eject");
    if (playReloadOnEject) GetComponent<Animator>()->Play("Reload");
  }
  void Start0() { calls.push_back("Start0"); }
  int Count(const std::string& n) const {
    int c = 0;
    // Each comparison adds 0 or 1.
    for (const auto& s : calls) c += s == n;
    return c;
  }
  // The names here are what an event's "function" is matched against; a method left out of the
  // table gets no events. The table is static, built on the first call and shared by all probes,
  // so the returned pointer stays valid.
  const MethodTable* Methods() const override {
    static const MethodTable table = MethodTable()
                                         .Add("Step", &EventProbe::Step)
                                         .Add("Eject", &EventProbe::Eject)
                                         .Add("Start0", &EventProbe::Start0);
    return &table;
  }
};

// Idle loops (1 s, a step at half way); Fire plays once (0.5 s, a casing at 0.6, then back to
// Idle at its end); Reload (2 s) starts with an event at 0; SHOOT fires from any state.
constexpr const char* kRifle = R"({
  "name": "Rifle",
  "parameters": [
    {"name": "SHOOT", "type": "Trigger"},
    {"name": "AIM", "type": "Bool", "default": true},
    {"name": "MOVEMENT_VALUE", "type": "Float", "default": 0.25},
    {"name": "AMMO", "type": "Int", "default": 30}
  ],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1.0, "loop": true,
     "events": [{"time": 0.5, "function": "Step", "int": 2}]},
    {"name": "Fire", "length": 0.5, "events": [{"time": 0.6, "function": "Eject"}]},
    {"name": "Reload", "length": 2.0, "tag": "busy",
     "events": [{"time": 0.0, "function": "Start0"}]}
  ],
  "transitions": [
    {"from": "Any", "to": "Fire", "conditions": [{"parameter": "SHOOT", "mode": "If"}]},
    {"from": "Fire", "to": "Idle", "exitTime": 1.0}
  ]
})";

// Gives each test a fresh controller and a "Gun" object that starts in Idle.
class AnimatorTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    controller = AnimatorController::FromJson(kRifle, "Rifle.json");
    // A fatal failure here also keeps the test body from running, so no test meets the null
    // animator.
    ASSERT_TRUE(controller);
    // The load runs a frame of its own, so a test that does not call Play first starts slightly
    // into Idle.
    LoadScene("s", [this](Scene&) {
      GameObject* g = GameObject::Create("Gun");
      animator = g->AddComponent<Animator>();
      animator->SetController(controller);
      probe = g->AddComponent<EventProbe>();
    });
  }
  std::string Current() const { return animator->GetCurrentAnimatorStateInfo(0).name; }

  std::shared_ptr<AnimatorController> controller;
  Animator* animator = nullptr;
  EventProbe* probe = nullptr;
};

TEST_F(AnimatorTest, LoopingStateFiresItsEventOncePerLoop) {
  // The scene's loading frame already advanced 0.02 s.
  RunSeconds(0.4f);
  EXPECT_EQ(probe->Count("Step"), 0);
  RunSeconds(0.2f);  // past 0.5
  EXPECT_EQ(probe->Count("Step"), 1);
  EXPECT_EQ(probe->stepArgs, std::vector<int>{2});
  RunSeconds(0.8f);  // 1.42: second loop, before its half
  EXPECT_EQ(probe->Count("Step"), 1);
  RunSeconds(0.2f);  // 1.62
  EXPECT_EQ(probe->Count("Step"), 2);
  // A single long frame spanning several loops fires once per loop passed.
  animator->AdvanceBy(3.f);
  EXPECT_EQ(probe->Count("Step"), 5);
}

// Eject is due at 0.6 of 0.5 s, which is 0.3 s after entry; the exit to Idle follows at 0.5 s.
TEST_F(AnimatorTest, OneShotStateFiresOnceAndNotWhileHeldOrLeftEarly) {
  animator->Play("Fire");
  RunSeconds(0.2f);  // 0.4 of the pass
  EXPECT_EQ(probe->Count("Eject"), 0);
  RunSeconds(0.2f);  // 0.8
  EXPECT_EQ(probe->Count("Eject"), 1);
  RunSeconds(2.f);  // the exit transition went back to Idle
  EXPECT_EQ(probe->Count("Eject"), 1);
  EXPECT_EQ(Current(), "Idle");

  // Left before its time: no event.
  animator->Play("Fire");
  // 0.2 s is 0.4 of the pass, short of the event at 0.6.
  RunSeconds(0.2f);
  animator->Play("Reload");
  RunSeconds(1.f);
  EXPECT_EQ(probe->Count("Eject"), 1);
}

TEST_F(AnimatorTest, EventAtTimeZeroFiresOnEntryAndOnEveryReplay) {
  animator->Play("Reload");
  RunFrames(1);
  EXPECT_EQ(probe->Count("Start0"), 1);
  RunFrames(5);
  EXPECT_EQ(probe->Count("Start0"), 1);
  // The explicit start time of 0 rewinds a state that is already playing, which puts the event at
  // 0 ahead again.
  animator->Play("Reload", 0, 0.f);
  RunFrames(1);
  EXPECT_EQ(probe->Count("Start0"), 2);
}

TEST_F(AnimatorTest, PlayJumpsToTheStateAtTheGivenTimeWithItsLengthFromData) {
  // Layer -1 names no particular layer; the state is found on layer 0. The time is a fraction, so
  // 0.25 of Reload is 0.5 s in.
  animator->Play("Reload", -1, 0.25f);
  AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Reload"));
  // The JSON declares no layers, so its states answer to the "Base Layer" prefix as well as to the
  // bare name.
  EXPECT_TRUE(info.IsName("Base Layer.Reload"));
  EXPECT_FALSE(info.IsName("Idle"));
  EXPECT_TRUE(info.IsTag("busy"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
  EXPECT_FLOAT_EQ(info.length, 2.f);
  // Starting a quarter in, the event at 0 is behind it.
  RunSeconds(0.5f);
  EXPECT_EQ(probe->Count("Start0"), 0);
  // 0.5 s at the start plus 0.5 s played is 1 s of 2.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);

  // A one-shot state's time runs on past 1 while it holds its end.
  RunSeconds(2.f);
  // 3 s in all over a length of 2 s.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-3f);

  // Unknown state or layer: logged, nothing changes.
  animator->Play("Sprint");
  animator->Play("Idle", 3);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Reload"));
  EXPECT_TRUE(Log::Contains("Sprint"));
  // Asking for a layer that does not exist still returns an info, one that matches no Reload.
  EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(7).IsName("Reload"));
}

TEST_F(AnimatorTest, SpeedTimeScaleAndUpdateMode) {
  animator->Play("Reload");
  animator->speed = 2.f;
  // Speed 2 turns 0.5 s into 1 s of the state, half of its length.
  RunSeconds(0.5f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
  Time::timeScale = 0.f;
  // Real time passes while game time stands still, so an animator in the default mode must not
  // move.
  RunRealSeconds(1.f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
  animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  // Unscaled time ignores the zero time scale but not speed: 0.5 s * 2 adds 1 s, the second half
  // of Reload.
  RunRealSeconds(0.5f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.f, 1e-4f);
}

TEST_F(AnimatorTest, ParametersKeepTheirDeclaredTypesAndDefaults) {
  EXPECT_TRUE(animator->GetBool("AIM"));
  EXPECT_FLOAT_EQ(animator->GetFloat("MOVEMENT_VALUE"), 0.25f);
  EXPECT_EQ(animator->GetInteger("AMMO"), 30);

  animator->SetBool("AIM", false);
  animator->SetFloat("MOVEMENT_VALUE", 0.45f);
  animator->SetInteger("AMMO", 29);
  EXPECT_FALSE(animator->GetBool("AIM"));
  EXPECT_FLOAT_EQ(animator->GetFloat("MOVEMENT_VALUE"), 0.45f);
  EXPECT_EQ(animator->GetInteger("AMMO"), 29);

  // The wrong type for a declared parameter is refused.
  animator->SetFloat("AIM", 1.f);
  animator->SetBool("AMMO", true);
  EXPECT_FALSE(animator->GetBool("AIM"));
  EXPECT_EQ(animator->GetInteger("AMMO"), 29);
  EXPECT_TRUE(Log::Contains("\"AIM\" is a Bool"));

  // Undeclared names are made by their first set; hashes reach the same parameter.
  int walk = Animator::StringToHash("WALK");
  animator->SetBool(walk, true);
  EXPECT_TRUE(animator->GetBool("WALK"));
  EXPECT_EQ(Animator::StringToHash("WALK"), walk);
  // Reading an undeclared name gives the type's zero value.
  EXPECT_FALSE(animator->GetBool("NEVER_SET"));
  EXPECT_FLOAT_EQ(animator->GetFloat("NEVER_SET"), 0.f);
}

TEST_F(AnimatorTest, TriggerIsTakenByItsTransitionAndResetClearsIt) {
  animator->SetTrigger("SHOOT");
  // A pending trigger reads as true until a transition uses it up.
  EXPECT_TRUE(animator->GetBool("SHOOT"));
  RunFrames(1);
  EXPECT_EQ(Current(), "Fire");
  EXPECT_FALSE(animator->GetBool("SHOOT"));
  // Fire lasts 0.5 s, so 0.6 s is enough to reach its exit at 1.0.
  RunSeconds(0.6f);  // Fire's exit time brings Idle back
  EXPECT_EQ(Current(), "Idle");

  animator->SetTrigger("SHOOT");
  // Cleared before a frame runs, so the Any transition never sees it.
  animator->ResetTrigger("SHOOT");
  RunFrames(3);
  EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsThenRestartsFromItsDefaults) {
  animator->Play("Reload", 0, 0.5f);
  animator->SetBool("AIM", false);
  animator->SetEnabled(false);
  RunSeconds(1.f);
  // A whole second passes without moving the time.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  animator->SetEnabled(true);
  // Enabling again resets both the state and the parameters, at once and without a frame in
  // between.
  EXPECT_EQ(Current(), "Idle");
  EXPECT_TRUE(animator->GetBool("AIM"));

  // With this set, the same off and on keeps the current state.
  animator->keepAnimatorStateOnDisable = true;
  animator->Play("Reload", 0, 0.5f);
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  EXPECT_EQ(Current(), "Reload");
}

// Eject calls Play while the animator is still working through Fire's events. Reload must survive
// the rest of that step, and Fire's own exit to Idle must not apply to it.
TEST_F(AnimatorTest, AnEventMayLeaveItsOwnState) {
  probe->playReloadOnEject = true;
  animator->Play("Fire");
  RunSeconds(0.4f);
  EXPECT_EQ(probe->Count("Eject"), 1);
  EXPECT_EQ(Current(), "Reload");
  // The event at 0 of the state entered this way is still delivered, once.
  RunFrames(1);
  EXPECT_EQ(probe->Count("Start0"), 1);
}

TEST_F(AnimatorTest, EventWithoutReceiverIsLogged) {
  auto c = std::make_shared<AnimatorController>();
  // Half of 0.1 s puts the event 0.05 s in.
  c->AddState("Wave", 0.1f).events.push_back({0.5f, "NoSuchMethod", {}});
  animator->SetController(c);
  RunFrames(5);
  EXPECT_TRUE(Log::Contains("NoSuchMethod"));
}

// Records what a state behaviour is told.
class Recorder : public StateMachineBehaviour {
 public:
  // Borrowed, so the vector must live as long as callbacks can still arrive.
  std::vector<std::string>* out;
  explicit Recorder(std::vector<std::string>* o) : out(o) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override {
    out->push_back("enter " + s.name);
  }
  void OnStateUpdate(Animator&, const AnimatorStateInfo& s, int) override {
    // Repeated updates of one state fold into a single entry, so the expected list does not depend
    // on how many frames ran.
    if (out->empty() || out->back() != "update " + s.name) out->push_back("update " + s.name);
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override {
    out->push_back("exit " + s.name);
  }
};

TEST_F(AnimatorTest, StateBehavioursHearEnterUpdateAndExit) {
  std::vector<std::string> seen;
  animator->AddBehaviour("Reload", std::make_unique<Recorder>(&seen));
  animator->Play("Reload");
  RunFrames(2);
  animator->Play("Idle");
  // No frame runs after Play("Idle"), so the exit has to be reported from within that call.
  EXPECT_EQ(seen, (std::vector<std::string>{"enter Reload", "update Reload", "exit Reload"}));
  EXPECT_NE(animator->GetBehaviour<Recorder>(), nullptr);
}

TEST(AnimatorControllerData, BadDescriptionsNameTheFileAndField) {
  struct Case {
    const char* json;
    const char* field;
  };
  // Each field is a piece of text the log must contain beside the file name. The cut-off JSON has
  // no field to name, so it looks for the file name alone.
  const Case cases[] = {
      {R"({"states": [{"name": "Idle", "length": 0}]})", "states[0].length"},
      {R"({"states": [{"name": "Idle"}]})", "states[0].length: missing"},
      {R"({"states": [{"name": "Idle", "length": "1"}]})", "states[0].length: not a number"},
      {R"({"states": [{"name": "A", "length": 1, "events": [{"time": 2, "function": "F"}]}]})",
       "events[0].time"},
      {R"({"states": [{"name": "A", "length": 1}], "defaultState": "B"})", "defaultState"},
      {R"({"states": [{"name": "A", "length": 1}], "transitions": [{"from": "A", "to": "C"}]})",
       "transitions[0].to"},
      {R"({"parameters": [{"name": "P", "type": "Colour"}]})", "parameters[0].type"},
      {R"({"states": [{"name": "A", "length": 1}, {"name": "A", "length": 2}]})",
       "states[1].name: duplicate"},
      {R"({"states": [)", "Rifle.json"},
      {R"([1, 2])", "not an object"},
  };
  for (const Case& c : cases) {
    // Without this, a message from an earlier case could satisfy the checks.
    Log::Clear();
    EXPECT_EQ(AnimatorController::FromJson(c.json, "Rifle.json"), nullptr) << c.json;
    EXPECT_TRUE(Log::Contains("Rifle.json")) << c.json;
    EXPECT_TRUE(Log::Contains(c.field)) << c.json;
  }
  Log::Clear();
  EXPECT_EQ(AnimatorController::LoadFile("/nonexistent/Rifle.json"), nullptr);
  EXPECT_TRUE(Log::Contains("cannot be read"));
}

TEST(AnimatorControllerData, LayersAndDefaultsFromJson) {
  auto c = AnimatorController::FromJson(R"({
    "layers": [
      {"name": "Base", "states": [{"name": "Idle", "length": 1.5, "loop": true}]},
      {"name": "Arms", "defaultState": "Aim",
       "states": [{"name": "Lower", "length": 1}, {"name": "Aim", "length": 0.3, "speed": 2}]}
    ]})",
                                        "two-layers");
  ASSERT_TRUE(c);
  ASSERT_EQ(c->layers.size(), 2u);
  // The layer's name prefixes the state's, and the result is an index into that layer's states.
  EXPECT_EQ(c->layers[1].FindState("Arms.Aim"), 1);
  EXPECT_FLOAT_EQ(c->layers[0].states[0].length, 1.5f);
  EXPECT_TRUE(c->layers[0].states[0].loop);
  EXPECT_FLOAT_EQ(c->layers[1].states[1].speed, 2.f);
}

}  // namespace

// Parameters are looked up by name through an index beside their store: a rebind that drops
// some, keeps others and adds new ones must leave no name answering for a parameter gone.
TEST_F(AnimatorTest, ARebindToAnotherControllerKeepsParameterLookupsTrue) {
  constexpr const char* kPistol = R"({
    "name": "Pistol",
    "parameters": [
      {"name": "AMMO", "type": "Int", "default": 12},
      {"name": "HOLSTER", "type": "Bool"}
    ],
    "states": [{"name": "Idle", "length": 1.0, "loop": true}]
  })";
  auto pistol = AnimatorController::FromJson(kPistol, "Pistol.json");
  ASSERT_TRUE(pistol);
  // Differs from both controllers' defaults, so the 12 read later can only come from the pistol's
  // declaration.
  animator->SetInteger("AMMO", 3);
  animator->SetBool("WALK", true);  // made by its set, not declared

  animator->SetController(pistol);
  EXPECT_FALSE(animator->HasParameter("AIM"));
  EXPECT_FALSE(animator->HasParameter("WALK"));
  EXPECT_EQ(animator->GetInteger("AMMO"), 12) << "a kept parameter is back to its default";
  animator->SetBool("HOLSTER", true);
  EXPECT_TRUE(animator->GetBool("HOLSTER"));
  // A dropped name set again is made afresh, with the type of that set.
  animator->SetFloat("AIM", 0.5f);
  EXPECT_FLOAT_EQ(animator->GetFloat("AIM"), 0.5f);

  animator->SetController(controller);
  EXPECT_FALSE(animator->HasParameter("HOLSTER"));
  // AIM is a Bool here, for which GetFloat must give 0; the 0.5 stored under the pistol would show
  // up otherwise.
  EXPECT_FALSE(animator->HasParameter("AIM") && animator->GetFloat("AIM") != 0.f);
  EXPECT_TRUE(animator->GetBool("AIM")) << "the rifle's Bool again, with its default";
  // Checks that the transition's condition and SetTrigger still reach the same parameter after two
  // rebinds.
  animator->SetTrigger("SHOOT");
  RunFrames(1);
  EXPECT_EQ(Current(), "Fire");
  EXPECT_FALSE(animator->GetBool("SHOOT")) << "the transition took its trigger";

  // Without a controller no declared parameter remains, but a set still creates one.
  animator->SetController(nullptr);
  EXPECT_FALSE(animator->HasParameter("AMMO"));
  animator->SetInteger("AMMO", 7);
  EXPECT_EQ(animator->GetInteger("AMMO"), 7);
}
