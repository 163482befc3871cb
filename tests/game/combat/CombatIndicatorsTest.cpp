/*
 * Drives the combat overlays (hit direction marks, kill feed, banners, opponent pointers, aim
 * pointer) through the calls the match makes on them, then reads back the scene objects they
 * switch on, recolour or turn. The fixture builds the marks and the feed; the other overlays are
 * put together inside their tests. Several overlays reorder their own lists as they reuse objects,
 * so tests copy the raw pointers first and follow one object by identity. Fading and hiding depend
 * on time, so the frames and seconds run between calls are part of what is checked.
 */
#include <cmath>
#include <string>
#include <vector>

#include "combat/HeadShotAndDoubleKillNotificationManager.h"
#include "combat/PointerImageManager.h"
#include "combat/ShowBulletDirection.h"
#include "combat/ShowOpponentsDirection.h"
#include "combat/WhoKillsWhomDisplay.h"
#include "combat/WhoKillsWhomManager.h"
#include "core/Constants.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GameModeManager.h"
#include "support/SoldierArena.h"

using namespace engine;

namespace {

// An angle read back from a transform, in (-180, 180].
float Signed(float degrees) {
  // The remainder keeps the sign of its input and lies within (-360, 360), so one correction
  // either way is enough: 270 becomes -90, -200 becomes 160, and -180 becomes 180.
  float a = std::fmod(degrees, 360.f);
  if (a > 180.f) a -= 360.f;
  if (a <= -180.f) a += 360.f;
  return a;
}

// Both builders return raw pointers to components in the scene, valid only while those objects
// live.
class CombatIndicators : public testing_support::SoldierArena {
 protected:
  ShowBulletDirection* BuildMarks() {
    auto* marks = GameObject::Create("HitMarks")->AddComponent<ShowBulletDirection>();
    // Must be set before the frame below, which is when the marks are made from it.
    marks->BulletDirectionImage =
        Prefab{"Mark", [](GameObject& root) { root.AddComponent<Image>(); }};
    RunFrames(1);
    return marks;
  }
  WhoKillsWhomDisplay* BuildFeed(int panels) {
    GameObject* feedRoot = GameObject::Create("KillFeed");
    auto* feed = feedRoot->AddComponent<WhoKillsWhomDisplay>();
    for (int i = 0; i < panels; ++i) {
      GameObject* line = GameObject::Create("Line" + std::to_string(i), feedRoot->transform());
      auto* panel = line->AddComponent<WhoKillsWhomManager>();
      panel->Killer = GameObject::Create("Killer", line->transform())->AddComponent<Text>();
      panel->DeadSoldier = GameObject::Create("Dead", line->transform())->AddComponent<Text>();
      panel->BGImage = line->AddComponent<Image>();
      // Alpha is full here on purpose: the feed applies its own, so a line that merely copied the
      // colour would fail the alpha checks.
      panel->RedColor = Color32{200, 10, 10, 255};
      panel->BlueColor = Color32{10, 20, 200, 255};
      // Lines start switched off, so a line seen active later was shown by the feed.
      line->SetActive(false);
      feed->Panels.emplace_back(panel);
    }
    return feed;
  }
  int ShowingMarks(const ShowBulletDirection* marks) {
    int n = 0;
    for (const auto& m : marks->DirImages) n += m->activeSelf() ? 1 : 0;
    return n;
  }
};

}  // namespace

TEST_F(CombatIndicators, HitMarksAreReusedOldestFirstAndFadeAfterTwentyFrames) {
  BuildMatch();
  ShowBulletDirection* marks = BuildMarks();
  ASSERT_EQ(marks->DirImages.size(), 5u);
  EXPECT_EQ(ShowingMarks(marks), 0);
  // Hits move marks within DirImages, so the starting order is kept here; order[i] is the mark
  // that takes hit i.
  std::vector<GameObject*> order;
  for (const auto& m : marks->DirImages) order.push_back(m.get());
  // Two frames per hit put the fifth only 8 frames after the first, so no mark has faded when all
  // five are counted.
  for (int i = 0; i < 5; ++i) {
    marks->PlayerHit({0.f, 0.f, -10.f * static_cast<float>(i + 1)});
    RunFrames(2);
  }
  EXPECT_EQ(ShowingMarks(marks), 5);
  // The sixth hit within 20 frames takes the oldest mark and turns it at once.
  marks->PlayerHit({0.f, 0.f, -135.f});
  // The newest mark sits at the back of the list, which leaves the next one to reuse at the front.
  EXPECT_EQ(marks->DirImages.back().get(), order[0]);
  EXPECT_TRUE(order[0]->activeSelf());
  EXPECT_NEAR(Signed(order[0]->transform()->eulerAngles().z), -135.f, 1e-3f);
  // The second mark still holds its own hit's angle, so reuse turned only the one mark.
  EXPECT_NEAR(Signed(order[1]->transform()->eulerAngles().z), -20.f, 1e-3f);
  // The reused mark was first shown 10 frames before the sixth hit. Still being on after 19 more
  // shows that its count started again; the twentieth frame hides it.
  RunFrames(19);
  EXPECT_TRUE(order[0]->activeSelf());
  RunFrames(1);
  EXPECT_EQ(ShowingMarks(marks), 0);

  // Two hits in the same frame take two different marks, and the user's death hides both without
  // waiting for the fade.
  marks->PlayerHit({0.f, 0.f, -30.f});
  marks->PlayerHit({0.f, 0.f, -60.f});
  EXPECT_EQ(ShowingMarks(marks), 2);
  marks->UserPlayerDead();
  EXPECT_EQ(ShowingMarks(marks), 0);
}

TEST_F(CombatIndicators, AHitBeforeTheMarksExistDoesNothing) {
  auto* marks = GameObject::Create("HitMarks")->AddComponent<ShowBulletDirection>();
  marks->PlayerHit({0.f, 0.f, -10.f});
  marks->UserPlayerDead();
  EXPECT_TRUE(marks->DirImages.empty());
}

TEST_F(CombatIndicators, KillFeedColoursReuseAndHide) {
  BuildMatch();
  WhoKillsWhomDisplay* feed = BuildFeed(4);
  std::vector<WhoKillsWhomManager*> lines;
  for (auto& p : feed->Panels) lines.push_back(p.get());

  // The third argument picks the colour: true gives blue, false gives red.
  feed->ShowStats("You", "Bravo", true, Constants::AR15Gun);
  EXPECT_TRUE(lines[0]->gameObject()->activeSelf());
  EXPECT_EQ(lines[0]->Killer->text, "You");
  EXPECT_EQ(lines[0]->DeadSoldier->text, "Bravo");
  glm::vec4 blue = lines[0]->BGImage->color;
  EXPECT_NEAR(blue.r, 10 / 255.f, 1e-6f);
  EXPECT_NEAR(blue.b, 200 / 255.f, 1e-6f);
  // 0.5882353 is 150 / 255.
  EXPECT_NEAR(blue.a, 0.5882353f, 1e-6f);

  RunSeconds(1.f);
  feed->ShowStats("Bravo", "Alpha", false, Constants::AR15Gun);
  glm::vec4 red = lines[1]->BGImage->color;
  EXPECT_NEAR(red.r, 200 / 255.f, 1e-6f);
  EXPECT_NEAR(red.a, 0.5882353f, 1e-6f);
  feed->ShowStats("C", "D", true, "");
  feed->ShowStats("E", "F", true, "");
  RunSeconds(1.f);
  // The fifth line reuses the oldest at once and is drawn last.
  feed->ShowStats("G", "H", false, "");
  EXPECT_EQ(lines[0]->Killer->text, "G");
  Transform* parent = lines[0]->transform()->parent();
  EXPECT_EQ(lines[0]->transform()->GetSiblingIndex(), parent->childCount() - 1);
  EXPECT_EQ(feed->Panels.back().get(), lines[0]);
  // Lines 1 to 3 were last used at 1 s, line 0 at 2 s.
  RunSeconds(2.96f);
  EXPECT_TRUE(lines[1]->gameObject()->activeSelf());
  RunSeconds(0.08f);
  EXPECT_FALSE(lines[1]->gameObject()->activeSelf());
  EXPECT_FALSE(lines[3]->gameObject()->activeSelf());
  EXPECT_TRUE(lines[0]->gameObject()->activeSelf());
  RunSeconds(1.f);
  EXPECT_FALSE(lines[0]->gameObject()->activeSelf());
}

TEST_F(CombatIndicators, KillFeedWithoutPanelsDoesNothing) {
  BuildMatch();
  WhoKillsWhomDisplay* feed = BuildFeed(0);
  feed->ShowStats("You", "Bravo", true, "");
  SUCCEED();
}

TEST_F(CombatIndicators, ABannerWithinTheLastKeepsItsImageUntilBothHide) {
  BuildMatch();
  GameObject* root = GameObject::Create("Banners");
  auto* banners = root->AddComponent<HeadShotAndDoubleKillNotificationManager>();
  Image* one = GameObject::Create("Banner1", root->transform())->AddComponent<Image>();
  Image* two = GameObject::Create("Banner2", root->transform())->AddComponent<Image>();
  one->gameObject()->SetActive(false);
  two->gameObject()->SetActive(false);
  banners->NotificationAnnouncementImage1 = one;
  banners->NotificationAnnouncementImage2 = two;
  banners->HeadShotSprite = "headshot";
  banners->DoubleKillSprite = "doublekill";

  // Frames of 0.02 s: the head shot at frame 0, the double kill at 1 s (frame 50).
  banners->ShowNotification(Constants::HeadShotAnnounce);
  RunFrames(18);
  // Frame 18 is 0.36 s and frame 22 is 0.44 s, so the two checks bracket the delay between the
  // call and the image showing.
  EXPECT_FALSE(one->gameObject()->activeSelf());
  RunFrames(4);
  EXPECT_TRUE(one->gameObject()->activeSelf());
  EXPECT_EQ(one->sprite, "headshot");
  RunFrames(28);
  banners->ShowNotification(Constants::DoubleKillAnnounce);
  RunFrames(18);
  EXPECT_FALSE(two->gameObject()->activeSelf());
  RunFrames(4);  // 1.4 s
  EXPECT_TRUE(two->gameObject()->activeSelf());
  EXPECT_EQ(two->sprite, "doublekill");
  // The first image is still up, so the second banner takes the other image instead of replacing
  // the sprite.
  EXPECT_TRUE(one->gameObject()->activeSelf());
  RunFrames(96);  // 3.36 s: the head shot's own end (2.6 s) was cancelled
  EXPECT_TRUE(one->gameObject()->activeSelf());
  EXPECT_TRUE(two->gameObject()->activeSelf());
  RunFrames(4);  // 3.44 s
  EXPECT_FALSE(one->gameObject()->activeSelf());
  EXPECT_FALSE(two->gameObject()->activeSelf());
}

TEST_F(CombatIndicators, OpponentPointersFollowDeathsAndRespawns) {
  BuildMatch();
  GameObject::Create("LookAt", user->transform());
  // Index 1 is the new LookAt object only while the user has exactly one child before it; another
  // child in the arena's soldier would shift it.
  user->_transformToLookAtBulletDir = user->transform()->GetChild(1)->gameObject();
  GameModeManager* mode = GameModeManager::GetInstance();
  std::vector<MonsterController*> foes;
  for (int i = 0; i < 4; ++i) {
    foes.push_back(AddBot("Foe" + std::to_string(i), std::string(Constants::OpponentsTeam),
                          {10.f * static_cast<float>(i + 1), 0.f, 0.f}));
    mode->OpponentsTeam.emplace_back(foes.back()->gameObject());
  }
  MonsterController* fallen = AddBot("Fallen", std::string(Constants::OpponentsTeam));
  fallen->SetDead(true);  // a dead opponent gets no pointer
  mode->OpponentsTeam.emplace_back(fallen->gameObject());
  auto* pointers = GameObject::Create("Pointers")->AddComponent<ShowOpponentsDirection>();
  pointers->pointerImage = Prefab{"Pointer", [](GameObject& root) { root.AddComponent<Image>(); }};
  // The component was already enabled when it was added, before it had a prefab. Switching it off
  // and on makes it collect the opponents again, now with the prefab set; the lists are full
  // before any frame runs.
  pointers->gameObject()->SetActive(false);
  pointers->gameObject()->SetActive(true);
  EXPECT_EQ(pointers->Players.size(), 4u);
  EXPECT_EQ(pointers->Pointers.size(), 4u);
  RunFrames(1);
  // An opponent 90 degrees to the right of the view.
  EXPECT_NEAR(Signed(pointers->Pointers[0]->transform()->eulerAngles().z), -90.f, 1e-3f);

  // Players and Pointers are parallel lists, so an unknown object must leave both alone.
  pointers->RemoveOpponentsPointer(user->gameObject());  // never tracked
  EXPECT_EQ(pointers->Players.size(), 4u);
  EXPECT_EQ(pointers->Pointers.size(), 4u);

  // One point of health against a hit of 5 is a certain kill. The death itself removes the
  // pointer, with no call from the test.
  foes[1]->MainHealth = 1;
  foes[1]->PlayerShut(5, user->gameObject());
  ASSERT_TRUE(foes[1]->IsDead());
  EXPECT_EQ(pointers->Players.size(), 3u);
  EXPECT_EQ(pointers->Pointers.size(), 3u);
  // The dead opponent's pointer is put away hidden, and the next respawn shows it again
  // instead of making one.
  const std::int64_t given = pointers->Pointers.back()->GetInstanceID();
  int shown = 0, hidden = 0;
  for (int i = 0; i < pointers->transform()->childCount(); ++i)
    ++(pointers->transform()->GetChild(i)->gameObject()->activeSelf() ? shown : hidden);
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(hidden, 1);
  pointers->RemoveOpponentsPointer(foes[1]->gameObject());  // a second removal changes nothing
  EXPECT_EQ(pointers->Pointers.size(), 3u);
  pointers->AddNewOpponentsPointer(foes[1]->gameObject());
  EXPECT_EQ(pointers->Players.size(), 4u);
  EXPECT_EQ(pointers->Pointers.size(), 4u);
  EXPECT_TRUE(pointers->Pointers.back()->activeSelf());
  EXPECT_EQ(pointers->transform()->childCount(), 4);
  // The returning opponent must not share a pointer that a living one still uses; `given` was the
  // last of the three left in use.
  EXPECT_NE(pointers->Pointers.back()->GetInstanceID(), given);
}

TEST_F(CombatIndicators, AimPointerIsOneStaticImage) {
  GameObject* pointer = GameObject::Create("Pointer");
  pointer->AddComponent<Image>();
  pointer->AddComponent<PointerImageManager>();
  // No frame has run: adding the component is enough to register the static image.
  ASSERT_TRUE(PointerImageManager::PointerImage);
  PointerImageManager::SetPointerImage(false);
  EXPECT_FALSE(pointer->activeSelf());
  EXPECT_FALSE(PointerImageManager::IsPointerShown());
  PointerImageManager::SetPointerImage(true);
  EXPECT_TRUE(PointerImageManager::IsPointerShown());
}
