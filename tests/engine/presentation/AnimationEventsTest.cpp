#include <string>
#include <vector>

#include "engine/presentation/Animation.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Records the clip events that reach it, in order.
class ClipProbe : public Component {
 public:
  std::vector<std::string> calls;
  bool stopOnStep = false;
  void Step() {
    calls.push_back("Step");
    if (stopOnStep) GetComponent<Animation>()->Stop();
  }
  void Land() { calls.push_back("Land"); }
  const MethodTable* Methods() const override {
    static const MethodTable table =
        MethodTable().Add("Step", &ClipProbe::Step).Add("Land", &ClipProbe::Land);
    return &table;
  }
};

class AnimationEvents : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("s", [](Scene&) {});
    GameObject* g = GameObject::Create("Runner");
    probe = g->AddComponent<ClipProbe>();
    clips = g->AddComponent<Animation>();
    clips->playAutomatically = false;
    AnimationState& run = clips->AddClip("run", 1.f, WrapMode::Loop);
    run.AddEvent(0.f, "Land");
    run.AddEvent(0.5f, "Step");
    clips->AddClip("jump", 0.6f, WrapMode::Once).AddEvent(0.4f, "Land");
  }
  ClipProbe* probe = nullptr;
  Animation* clips = nullptr;
};

TEST_F(AnimationEvents, ALoopingClipFiresEachEventOncePerPassInOrder) {
  clips->Play("run");
  RunSeconds(2.25f, 0.05f);
  // Passes at 0, 1 and 2 s land; steps at 0.5 and 1.5 s.
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Land", "Step", "Land", "Step", "Land"}));
  // A frame longer than a pass still fires every pass's events.
  probe->calls.clear();
  (*clips)["run"]->speed = 8.f;
  RunFrames(1, 0.25f);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Step", "Land", "Step", "Land"}));
}

TEST_F(AnimationEvents, AOneShotClipFiresOnceAndReplayingFiresAgain) {
  clips->Play("jump");
  RunSeconds(2.f, 0.05f);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Land"}));
  EXPECT_FALSE(clips->IsPlaying("jump"));
  clips->Play("jump");
  RunSeconds(1.f, 0.05f);
  EXPECT_EQ(probe->calls.size(), 2u);
  // A clip playing on (Play again while playing) does not rewind, so no extra event.
  probe->calls.clear();
  clips->Play("run");
  RunSeconds(0.3f, 0.05f);
  clips->Play("run");
  RunSeconds(0.3f, 0.05f);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Land", "Step"}));
}

TEST_F(AnimationEvents, SpeedStopsAndMissingReceiversAreHandled) {
  (*clips)["run"]->speed = 2.f;
  clips->Play("run");
  RunSeconds(0.9f, 0.05f);  // 1.8 s of the clip
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Land", "Step", "Land", "Step"}));
  // An event that stops its clip ends the pass: nothing more fires.
  probe->calls.clear();
  clips->Stop();
  (*clips)["run"]->speed = 1.f;
  probe->stopOnStep = true;
  clips->Play("run");
  RunSeconds(3.f, 0.05f);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Land", "Step"}));
  // An event nobody handles is logged, not fatal.
  Log::Clear();
  (*clips)["jump"]->AddEvent(0.1f, "Nobody");
  clips->Play("jump");
  RunSeconds(1.f, 0.05f);
  bool logged = false;
  for (const auto& l : Log::Lines()) logged |= l.text.find("\"Nobody\"") != std::string::npos;
  EXPECT_TRUE(logged);
  // A disabled player advances nothing and fires nothing.
  probe->calls.clear();
  clips->Play("run");
  clips->SetEnabled(false);
  RunSeconds(2.f, 0.05f);
  EXPECT_TRUE(probe->calls.empty());
}

}  // namespace
