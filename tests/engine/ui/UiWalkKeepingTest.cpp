/*
 * Tests the reuse behind UI raycasts and dumps from both sides: an answer may not be stale, and
 * activity elsewhere in the scene may not discard a kept walk. The fixture sets a world object
 * beside a HUD with two full-screen panels, so the order of hits at the screen's centre tells
 * which panel is on top. Tables of small changes run on a newly built scene per entry, and an
 * epoch counter shows which changes touched a canvas tree. The last test covers canvases that must
 * follow the screen or a camera.
 */
#include <functional>
#include <string>
#include <vector>

#include "UiBuild.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiRaycaster.h"
#include "support/EngineFixture.h"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeRect;

// The raycaster and the dump keep what their walk of the canvas trees found until those trees
// change. Each case here answers once (so the walk is kept), changes one thing, and asks again:
// a kept walk that missed the change would give the first answer.
namespace {
// The members are public because the lambdas in the change table reach them through a reference to
// the fixture.
class UiWalkKeeping : public testing_support::EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("s", [](Scene&) {});
    world = GameObject::Create("World");
    hud = MakeCanvas("HUD");
    // Creation order matters: Front becomes the later sibling, so it is drawn over Back and hit
    // first.
    back = Panel("Back", "first");
    front = Panel("Front", "second");
  }
  // A full-screen image with a text, on the HUD.
  GameObject* Panel(const std::string& name, const std::string& text) {
    GameObject* g = MakeRect(name, hud, {0, 0}, {1920, 1080})->gameObject();
    g->AddComponent<Image>();
    auto* label = g->AddComponent<Text>();
    label->text = text;
    // The image alone takes pointers, so switching off just the image is enough to drop the panel
    // from the hits.
    label->raycastTarget = false;
    return g;
  }
  void Frames(int n) { RunFrames(n); }
  // Tears down what the last SetUp built before building again, which keeps the framework's own
  // SetUp and TearDown calls paired. The fixture's pointers then refer to the new objects; any
  // copy taken earlier is stale.
  void Fresh() {
    TearDown();
    SetUp();
  }
  // A miss gives a word rather than an empty name, so a failed check prints what happened.
  static std::string Top(glm::vec2 at = kCentre) {
    RaycastResult hit = UiRaycaster::Raycast(at);
    return hit.gameObject ? hit.gameObject->name() : "nothing";
  }
  static GameObject* Child(GameObject* g, int index) {
    return g->transform()->GetChild(index)->gameObject();
  }
  static std::string Hits() {
    std::string names;
    for (const RaycastResult& r : UiRaycaster::RaycastAll(kCentre))
      names += r.gameObject->name() + ";";
    return names;
  }
  static constexpr glm::vec2 kCentre{960, 540};
  GameObject* world = nullptr;
  Canvas* hud = nullptr;
  GameObject* back = nullptr;
  GameObject* front = nullptr;
};

struct Change {
  const char* what;
  std::function<void(UiWalkKeeping&)> change;
  const char* hits;  // topmost first
  // The dump's lines below the canvas's own. Empty means the whole dump is empty, without even the
  // canvas line.
  const char* texts;
};
}  // namespace

TEST_F(UiWalkKeeping, EveryChangeToACanvasTreeIsSeenAtTheNextCastAndDump) {
  // Hits and texts are listed apart because they change apart: a panel whose image is off is no
  // longer hit, yet its text is still shown. Sibling index 5 lies past the two children and puts
  // Back last.
  const std::vector<Change> changes = {
      {"front sent behind", [](UiWalkKeeping& t) { t.front->transform()->SetAsFirstSibling(); },
       "Back;Front;", "Text Front \"second\"\nText Back \"first\"\n"},
      {"back raised", [](UiWalkKeeping& t) { t.back->transform()->SetSiblingIndex(5); },
       "Back;Front;", "Text Front \"second\"\nText Back \"first\"\n"},
      {"front hidden", [](UiWalkKeeping& t) { t.front->SetActive(false); }, "Back;",
       "Text Back \"first\"\n"},
      {"front's image off",
       [](UiWalkKeeping& t) { t.front->GetComponent<Image>()->SetEnabled(false); }, "Back;",
       "Text Back \"first\"\nText Front \"second\"\n"},
      {"front lets pointers through",
       [](UiWalkKeeping& t) { t.front->GetComponent<Image>()->raycastTarget = false; }, "Back;",
       "Text Back \"first\"\nText Front \"second\"\n"},
      {"front's group blocks no raycasts",
       [](UiWalkKeeping& t) {
         auto* group = t.front->AddComponent<CanvasGroup>();
         // Adding the group already changes the tree. Casting here keeps a walk that knows the
         // group, so the plain field write that follows has to be noticed by itself.
         t.Hits();
         group->blocksRaycasts = false;
       },
       "Back;", "Text Back \"first\"\nText Front \"second\"\n"},
      {"front faded out",
       [](UiWalkKeeping& t) {
         auto* group = t.front->AddComponent<CanvasGroup>();
         // As above, the dump keeps a walk with the group in it before alpha changes. Fading hides
         // the text but does not stop raycasts, so the expected hits stay as they were.
         UiDump::Text();
         group->alpha = 0.f;
       },
       "Front;Back;", "Text Back \"first\"\n"},
      {"front renamed and retold",
       [](UiWalkKeeping& t) {
         t.front->SetName("Top");
         t.front->GetComponent<Text>()->text = "new";
       },
       "Top;Back;", "Text Back \"first\"\nText Top \"new\"\n"},
      {"a world object brought in",
       [](UiWalkKeeping& t) {
         GameObject* g = GameObject::Create("Visitor", t.world->transform());
         g->AddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
         g->AddComponent<Image>();
         auto* label = g->AddComponent<Text>();
         label->text = "hi";
         label->raycastTarget = false;
         // Both walks are kept while the visitor is still under World, where neither shows it.
         // Moving it in must then bring it to the top, as the HUD's last child.
         t.Hits();
         UiDump::Text();
         g->transform()->SetParent(t.hud->transform(), false);
       },
       "Visitor;Front;Back;", "Text Back \"first\"\nText Front \"second\"\nText Visitor \"hi\"\n"},
      {"the HUD moved into a world tree",
       [](UiWalkKeeping& t) {
         // World was outside the canvas trees during the first walk. The HUD has to be found below
         // it, still with both panels, before the next change is made.
         t.hud->transform()->SetParent(t.world->transform());
         t.Hits();
         UiDump::Text();
         // The walks marked the tree the HUD is in now: a change there is seen too.
         t.front->SetActive(false);
       },
       "Back;", "Text Back \"first\"\n"},
      {"a component gone on its own",
       [](UiWalkKeeping& t) {
         Destroy(t.front->GetComponent<Image>());
         Destroy(t.front->GetComponent<Text>());
         // Destroy is given a frame to take effect before the question is asked again;
         // DestroyImmediate, used further down, is not.
         t.Frames(1);
       },
       "Back;", "Text Back \"first\"\n"},
      {"front destroyed",
       [](UiWalkKeeping& t) {
         Destroy(t.front);
         t.Frames(1);
       },
       "Back;", "Text Back \"first\"\n"},
      {"the HUD switched off", [](UiWalkKeeping& t) { t.hud->SetEnabled(false); }, "", ""},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    Fresh();
    // This first answer does two jobs: it proves the starting state and leaves a kept walk for the
    // change to invalidate. Without it a fresh walk would pass any entry.
    ASSERT_EQ(Hits(), "Front;Back;");
    std::string dump;
    UiDump::Append(dump, true);
    ASSERT_EQ(dump, "Canvas HUD\nText Back \"first\"\nText Front \"second\"\n");
    c.change(*this);
    EXPECT_EQ(Hits(), c.hits);
    dump.clear();
    UiDump::Append(dump, true);
    const std::string shown = *c.texts ? std::string("Canvas HUD\n") + c.texts : "";
    EXPECT_EQ(dump, shown);
  }
}

// What the world's objects do (bullets, effects, soldiers) leaves the canvas trees' walks kept;
// the same change in a canvas tree does not.
TEST_F(UiWalkKeeping, OnlyChangesInCanvasTreesMoveTheirEpoch) {
  // The lambdas pick children by position: 0 is A and 1 is B, as the loop below creates them.
  const std::vector<std::pair<const char*, std::function<void(GameObject*)>>> changes = {
      {"child made", [](GameObject* g) { GameObject::Create("Spark", g->transform()); }},
      {"child deactivated", [](GameObject* g) { Child(g, 0)->SetActive(false); }},
      {"component added", [](GameObject* g) { Child(g, 1)->AddComponent<CanvasGroup>(); }},
      {"component disabled",
       [](GameObject* g) { Child(g, 0)->GetComponent<RectTransform>()->SetEnabled(false); }},
      {"component destroyed",
       [](GameObject* g) { DestroyImmediate(Child(g, 0)->GetComponent<RectTransform>()); }},
      {"child renamed", [](GameObject* g) { Child(g, 1)->SetName("Other"); }},
      {"children reordered", [](GameObject* g) { Child(g, 0)->transform()->SetAsLastSibling(); }},
      {"child destroyed", [](GameObject* g) { DestroyImmediate(Child(g, 0)); }},
      {"child made a root", [](GameObject* g) { Child(g, 0)->transform()->SetParent(nullptr); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    Fresh();
    // World and Back get the same two children, so a change runs on like objects and only the tree
    // it happens in differs.
    for (GameObject* g : {world, back})
      for (const char* name : {"A", "B"})
        GameObject::Create(name, g->transform())->AddComponent<RectTransform>();
    UiRaycaster::Raycast(kCentre);  // marks the canvas trees
    std::uint64_t before = Runtime::canvasTreeEpoch();
    change(world);
    EXPECT_EQ(Runtime::canvasTreeEpoch(), before) << "a world tree";
    // Read again, so the second check measures the change under Back and nothing before it.
    before = Runtime::canvasTreeEpoch();
    change(back);
    EXPECT_NE(Runtime::canvasTreeEpoch(), before) << "a canvas tree";
  }
}

// A cast refreshes the root canvases; one that finds a canvas where it was leaves it be, and
// one after the screen or the canvas's camera moved must still move it.
TEST_F(UiWalkKeeping, RootCanvasesFollowTheScreenAndTheirCameraFromCastToCast) {
  // Ten pixels wide, the dot covers 955..965 by 535..545: a canvas left in its old place would
  // miss it.
  MakeRect("Dot", hud, {0, 0}, {10, 10})->gameObject()->AddComponent<Image>();
  ASSERT_EQ(Top(), "Dot");
  Display::SetSize(800, 600);
  EXPECT_EQ(Top({400, 300}), "Dot");
  // The panels keep their 1920 x 1080 size around the new centre (400, 300), so Front reaches to x
  // 1360 and y 840 and still covers (960, 540).
  EXPECT_EQ(Top(), "Front") << "the dot left the old centre";
  Display::SetSize(1920, 1080);
  hud->SetEnabled(false);  // overlays are above camera canvases

  Camera* cam = ui_test::MakeCamera("UiCam", {0, 0, 0}, "Untagged");
  Canvas* controls = MakeCanvas("Controls", 5);
  controls->renderMode = RenderMode::ScreenSpaceCamera;
  controls->worldCamera = cam;
  controls->planeDistance = 10.f;
  MakeRect("Stick", controls, {0, 0}, {10, 10})->gameObject()->AddComponent<Image>();
  ASSERT_EQ(Top(), "Stick");
  // No refresh is called after the camera moves or turns; the cast has to carry the canvas along
  // to keep the stick in the middle of the view.
  cam->transform()->SetPosition({100, 0, 0});
  EXPECT_EQ(Top(), "Stick");
  cam->transform()->SetEulerAngles({0, 90, 0});
  EXPECT_EQ(Top(), "Stick");
  // Switching back has to undo the camera placement as well, which the position check below
  // confirms.
  controls->renderMode = RenderMode::ScreenSpaceOverlay;
  EXPECT_EQ(Top(), "Stick") << "an overlay at the screen's centre";
  EXPECT_EQ(controls->transform()->position(), glm::vec3(960, 540, 0));
}
