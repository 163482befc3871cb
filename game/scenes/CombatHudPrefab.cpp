/*
 * Builds the combat overlay in one pass, creating each group of widgets together with the
 * component that drives it and storing the widgets in that component's fields. Small helpers make
 * the nodes, the pictures and the prefabs for marks that are copied later. Only the number of kill
 * feed lines comes from the presentation data. The blood effect is a separate prefab, and the
 * overlay holds just the layer for its copies.
 */
#include "scenes/CombatHudPrefab.h"

#include <string>

#include "combat/AutoShootManager.h"
#include "combat/BloodOnCamera.h"
#include "combat/HeadShotAndDoubleKillNotificationManager.h"
#include "combat/PointerImageManager.h"
#include "combat/ShowBulletDirection.h"
#include "combat/ShowOpponentsDirection.h"
#include "combat/WhoKillsWhomDisplay.h"
#include "combat/WhoKillsWhomManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

engine::GameObject* Node(engine::Transform* parent, const std::string& name) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  g->AddComponent<engine::RectTransform>();
  return g;
}

// Stretches a rect over its whole parent by anchoring it to opposite corners with no margins, so
// it follows changes of size. The object must already have a RectTransform, as it is used without
// a check.
void FillScreen(engine::GameObject& g) {
  auto* rect = g.GetComponent<engine::RectTransform>();
  rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
  rect->SetOffsetMin({0.f, 0.f});
  rect->SetOffsetMax({0.f, 0.f});
}

// Makes an image that ignores raycasts, so that a picture lying over a button, such as a mode
// border, does not take its touches.
engine::Image* Picture(engine::Transform* parent, const std::string& name,
                       const std::string& sprite) {
  auto* image = Node(parent, name)->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->raycastTarget = false;
  return image;
}

// Describes a mark to be copied later, without creating one now. The lambda keeps only the pointer
// to the sprite name, so callers must pass text that outlives the prefab, as the string literals
// here do.
engine::Prefab Mark(const char* name, const char* sprite) {
  return engine::Prefab{name, [sprite](engine::GameObject& root) {
                          root.AddComponent<engine::RectTransform>();
                          auto* image = root.AddComponent<engine::Image>();
                          image->sprite = sprite;
                          image->raycastTarget = false;
                        }};
}

}  // namespace

// Copies the panel count out of the data, so the stored builder does not depend on the caller's
// object still existing when it runs.
engine::Prefab CombatHudPrefab::Make(const PresentationData& data) {
  int panels = data.KillFeedPanels;
  return engine::Prefab{
      "CombatHud", [panels](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>();
        engine::Transform* at = root.transform();

        engine::Image* cursor = Picture(at, "Crosshair", "crosshair");
        Node(at, "AimPointer")->AddComponent<engine::Image>()->sprite = "aimPointer";
        at->Find("AimPointer")->gameObject()->AddComponent<PointerImageManager>();
        auto* snap = root.AddComponent<AutoShootManager>();
        snap->Cursor = cursor;
        snap->AutoShoot = Node(at, "AutoShoot")->AddComponent<engine::Button>();
        // Both mode buttons have a child called "Border", so a search by that name has to start
        // from the right button.
        snap->AutoShootBorder = Picture(snap->AutoShoot->transform(), "Border", "modeBorder");
        snap->ManualShoot = Node(at, "ManualShoot")->AddComponent<engine::Button>();
        snap->ManualShootBorder = Picture(snap->ManualShoot->transform(), "Border", "modeBorder");
        snap->AutoShootToogle = Node(at, "AutoShootToggle")->AddComponent<engine::Toggle>();

        auto* marks = Node(at, "HitMarks")->AddComponent<ShowBulletDirection>();
        marks->BulletDirectionImage = Mark("HitMark", "hitDirection");

        engine::GameObject* pointersRoot = Node(at, "Pointers");
        auto* pointers = pointersRoot->AddComponent<ShowOpponentsDirection>();
        pointers->pointerImage = Mark("OpponentPointer", "opponentPointer");
        pointers->HostagesImage =
            Picture(pointersRoot->transform(), "HostagePointer", "hostagePointer")->gameObject();
        pointers->HostagesImage->SetActive(false);
        // The hit marks need the opponents' pointers, so this link is made only after that
        // component exists.
        marks->DirectionShowClass = pointers;

        engine::GameObject* feedRoot = Node(at, "KillFeed");
        auto* feed = feedRoot->AddComponent<WhoKillsWhomDisplay>();
        // A count of 3 gives KillLine0 to KillLine2, and zero gives an empty feed. Each line
        // starts hidden and is added to the display in order, from 0 up.
        for (int i = 0; i < panels; ++i) {
          engine::GameObject* line = Node(feedRoot->transform(), "KillLine" + std::to_string(i));
          auto* panel = line->AddComponent<WhoKillsWhomManager>();
          panel->BGImage = line->AddComponent<engine::Image>();
          panel->Killer = Node(line->transform(), "Killer")->AddComponent<engine::Text>();
          panel->DeadSoldier = Node(line->transform(), "Dead")->AddComponent<engine::Text>();
          // These channels run from 0 to 255, unlike the blood image's color, which uses fractions
          // from 0 to 1.
          panel->RedColor = {205, 40, 40, 255};
          panel->BlueColor = {40, 90, 205, 255};
          line->SetActive(false);
          feed->Panels.emplace_back(panel);
        }

        engine::GameObject* bannersRoot = Node(at, "Banners");
        auto* banners = bannersRoot->AddComponent<HeadShotAndDoubleKillNotificationManager>();
        // The two banners are built alike and hidden, while the sprites to choose from are kept on
        // the component below.
        banners->NotificationAnnouncementImage1 = Picture(bannersRoot->transform(), "Banner1", "");
        banners->NotificationAnnouncementImage2 = Picture(bannersRoot->transform(), "Banner2", "");
        banners->NotificationAnnouncementImage1->gameObject()->SetActive(false);
        banners->NotificationAnnouncementImage2->gameObject()->SetActive(false);
        banners->HeadShotSprite = "headShotBanner";
        banners->DoubleKillSprite = "doubleKillBanner";
        banners->TrippleKillSprite = "tripleKillBanner";
        banners->RevengeSprite = "revengeBanner";
        banners->BrureForceSprite = "bruteForceBanner";
        banners->FirstBloodSprite = "firstBloodBanner";

        // Stays empty here and active; it covers the screen so that the blood copies placed under
        // it can stretch to the full size.
        FillScreen(*Node(at, "ScreenBlood"));
      }};
}

engine::Prefab CombatHudPrefab::ScreenBlood() {
  return engine::Prefab{
      "ScreenBlood", [](engine::GameObject& root) {
        // Switched off before the components are added, so they join an inactive object and the
        // effect waits until it is shown.
        root.SetActive(false);
        root.AddComponent<engine::RectTransform>();
        // Has to follow the line above, which adds the RectTransform that the stretching works on.
        FillScreen(root);
        auto* image = root.AddComponent<engine::Image>();
        image->sprite = "screenBlood";
        image->color = {0.6f, 0.f, 0.f, 0.f};  // each showing starts it at full strength
        image->raycastTarget = false;
        root.AddComponent<BloodOnCamera>();
      }};
}
