/*
 * Builds the touch-control canvas from the rectangles in the player rig data. The widgets come
 * first and the root components that refer to them last, because those find their targets by name
 * in the finished tree. An object name is therefore a lookup key for the button recorder, the
 * gun-button shower and the saved layout, and renaming one means changing those lookups as well.
 * Area is the base of the image-backed widgets, with PushButton and GunButton built on top of it.
 */
#include "scenes/TouchControlsPrefab.h"

#include "combat/ControlButtonsStateRecorder.h"
#include "combat/JoyStickTouchManager.h"
#include "combat/JoystickController.h"
#include "combat/JoystickPositioner.h"
#include "combat/WeaponButtonSelectionVisual.h"
#include "combat/WeaponsSelectionButtonsShower.h"
#include "engine/Engine.h"
#include "engine/presentation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frontend/UIPositionerScript.h"

namespace {
using Rect = PlayerRigData::Rect;

// A rectangle placed from its parent's bottom-left corner, pivot at its centre.
engine::RectTransform* Place(engine::GameObject& g, const Rect& r) {
  auto* rt = g.AddComponent<engine::RectTransform>();
  // With both anchors on the same corner, the size delta is the real size and the position is
  // measured from that corner. A rectangle at {0, 10} sized {90, 120} gets its centre at {45, 70}.
  rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
  rt->SetSizeDelta(r.size);
  rt->SetAnchoredPosition(r.centre());
  return rt;
}

engine::GameObject* Area(engine::Transform* parent, const char* name, const Rect& r) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  Place(*g, r);
  g->AddComponent<engine::Image>();
  return g;
}

engine::Button* PushButton(engine::Transform* parent, const char* name, const Rect& r) {
  return Area(parent, name, r)->AddComponent<engine::Button>();
}

// A gun button: its look and its count label, filling the button.
void GunButton(engine::Transform* panel, const char* name, float x, float width) {
  engine::Button* b = PushButton(panel, name, {{x, 10.f}, {width, 120.f}});
  auto* look = b->gameObject()->AddComponent<WeaponButtonSelectionVisual>();
  // The background is the button's own Image, the one Area added.
  look->BGImage = b->GetComponent<engine::Image>();
  // Relative to the button and not to the panel, so it starts at zero instead of at x.
  Rect inner{{0.f, 0.f}, {width, 120.f}};
  look->GunImage = Area(b->transform(), "Gun", inner)->GetComponent<engine::Image>();
  look->BoarderImage = Area(b->transform(), "Border", inner)->GetComponent<engine::Image>();
  // Made without Area, so the label carries a Text and no Image. It takes the bottom 40 units of
  // the button.
  engine::GameObject* count = engine::GameObject::Create("Count", b->transform());
  Place(*count, {{0.f, 0.f}, {width, 40.f}});
  look->NumberOfBullets = count->AddComponent<engine::Text>();
  // Comes last so that the images and the label are already set when the look is changed.
  look->Unselect();
}
// The controls take the player's saved layout (else the shipped one) when the match starts.
// The layer has no auto-shoot switch of its own, so that place of the record stays unused.
template <class Find>
void FollowSavedLayout(engine::GameObject& root, const Find& find) {
  auto* layout = root.AddComponent<UIPositionerScript>();
  // A name that is not in the tree, or an object without a RectTransform, gives a null reference
  // here instead of a crash.
  auto rect = [&find](const char* name) {
    engine::GameObject* g = find(name);
    return engine::Ref<engine::RectTransform>(g ? g->GetComponent<engine::RectTransform>()
                                                : nullptr);
  };
  layout->JoystickTransform = rect("JoyPad");
  layout->ShootButtonTransform = rect("ShootButton");
  layout->AimButtonTransform = rect("AimButton");
  layout->MannualShootButtonTransform = rect("SmallShootButton");
  layout->JumpButtonTransformTransform = rect("JumpButton");
  layout->ReloadButtonTransform = rect("ReloadButton");
  // The panel is laid out as one piece; its gun buttons are children and move with it.
  layout->GunPistolGrenadeScrollviewTransform = rect("WeaponSelectionPanel");
}
}  // namespace

engine::Prefab TouchControlsPrefab::Make(const PlayerRigData& data) {
  // The data is copied into the builder, so the prefab can be built after the caller's copy is
  // gone.
  return {"TouchControls", [data](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<engine::Canvas>()->RefreshGeometry();
            engine::Transform* top = root.transform();

            engine::GameObject* area = Area(top, "JoystickArea", data.Rectangle("JoystickArea"));
            // Its rectangle is measured from the corner of JoystickArea, since that is its parent,
            // and not from the canvas.
            engine::GameObject* pad = Area(area->transform(), "JoyPad", data.Rectangle("JoyPad"));
            engine::GameObject* knob = engine::GameObject::Create("Knob", pad->transform());
            // Only the size is taken from the data. Place is not used, so the knob keeps its
            // default anchors and position within the pad.
            auto* knobRect = knob->AddComponent<engine::RectTransform>();
            knobRect->SetSizeDelta(data.Rectangle("Knob").size);
            auto* stick = pad->AddComponent<JoystickController>();
            stick->JoystickImage = knob->AddComponent<engine::Image>();
            stick->BlurValueOnTouchJpad = data.BlurValueOnTouchJpad;
            stick->BlurValueDefaultJpad = data.BlurValueDefaultJpad;
            stick->BlurValueOnTouchJstick = data.BlurValueOnTouchJstick;
            stick->BlurValueDefaultJstick = data.BlurValueDefaultJstick;
            area->AddComponent<JoyStickTouchManager>();
            area->AddComponent<JoystickPositioner>()->JoyPad =
                pad->GetComponent<engine::RectTransform>();

            Rect panelRect = data.Rectangle("WeaponSelectionPanel");
            engine::GameObject* panel = Area(top, "WeaponSelectionPanel", panelRect);
            // Four equal columns with a gap of 10: a panel 400 wide gives w = 100 and buttons 90
            // wide at 0, 100, 200 and 300.
            float w = panelRect.size.x / 4.f;
            GunButton(panel->transform(), "PistolButton", 0.f, w - 10.f);
            GunButton(panel->transform(), "RifleButton", w, w - 10.f);
            GunButton(panel->transform(), "SniperButton", 2.f * w, w - 10.f);
            GunButton(panel->transform(), "GrenadeButton", 3.f * w, w - 10.f);

            engine::Button* shoot = PushButton(top, "ShootButton", data.Rectangle("ShootButton"));
            shoot->gameObject()->AddComponent<engine::Animator>();
            // Starts at zero because Icon and Glow are placed from the shoot button's own corner,
            // not the canvas corner.
            Rect fill{{0.f, 0.f}, data.Rectangle("ShootButton").size};
            Area(shoot->transform(), "Icon", fill);
            Area(shoot->transform(), "Glow", fill);
            PushButton(top, "SmallShootButton", data.Rectangle("SmallShootButton"));
            engine::GameObject* zoom =
                Area(top, "SniperZoomSlider", data.Rectangle("SniperZoomSlider"));
            auto* slider = zoom->AddComponent<engine::Slider>();
            // A tall strip: the zoom goes in as the finger slides up.
            slider->direction = engine::Slider::Direction::BottomToTop;
            slider->SetMinValue(20.f);
            slider->SetMaxValue(80.f);
            zoom->SetActive(false);
            // Needs a name of its own because `find` returns one object per name and
            // "GrenadeButton" is already in the weapon panel. Its rectangle is still stored under
            // "GrenadeButton" in the data.
            engine::Button* grenade =
                PushButton(top, "GrenadeThrowButton", data.Rectangle("GrenadeButton"));
            grenade->gameObject()->AddComponent<engine::Animator>();
            engine::GameObject* count =
                engine::GameObject::Create("GrenadeCount", grenade->transform());
            Place(*count, {{0.f, 0.f}, {data.Rectangle("GrenadeButton").size.x, 40.f}});
            count->AddComponent<engine::Text>();
            PushButton(top, "AimButton", data.Rectangle("AimButton"));
            PushButton(top, "ReloadButton", data.Rectangle("ReloadButton"));
            PushButton(top, "JumpButton", data.Rectangle("JumpButton"));

            // Returns the first object with that name, or null. Passing true includes inactive
            // objects, so the hidden zoom slider can be found as well. Each call walks the whole
            // tree, which suits building but not per-frame use.
            auto find = [&root](const std::string& name) -> engine::GameObject* {
              for (engine::Transform* t : root.GetComponentsInChildren<engine::Transform>(true))
                if (t->gameObject()->name() == name) return t->gameObject();
              return nullptr;
            };
            auto* recorder = root.AddComponent<ControlButtonsStateRecorder>();
            // Keeps the order of the data's list. A name without an object is skipped, so later
            // buttons then move up one index in the recorder.
            for (const std::string& name : data.ButtonsList)
              if (engine::GameObject* g = find(name)) recorder->ButtonsList.emplace_back(g);
            // Covers the three guns only; the grenade button is not in its list. The results of
            // `find` are not checked, so these names must match the GunButton calls above.
            auto* shower = root.AddComponent<WeaponsSelectionButtonsShower>();
            shower->PistolButton = find("PistolButton");
            shower->RifleButton = find("RifleButton");
            shower->SniperButton = find("SniperButton");
            for (const char* name : {"PistolButton", "RifleButton", "SniperButton"})
              shower->ButtonsList.emplace_back(find(name));
            // Runs after the controls are created, because it looks each of them up by name.
            FollowSavedLayout(root, find);
          }};
}
