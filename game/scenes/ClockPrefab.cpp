/*
 * Builds the match clock around one Timer, whose fields receive the tick sound, the running time
 * text, the large last-seconds figure and the extra-time text. The figure carries its own
 * animator, and an event in its animation asks for a new text as each pass begins.
 */
#include "scenes/ClockPrefab.h"

#include "engine/Engine.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Text.h"
#include "match/LastRemainingTimeManager.h"
#include "match/Timer.h"
#include "scenes/PanelWidgets.h"

namespace scenes {

namespace {
constexpr int kClockSorting = 5;
constexpr float kTickLength = 0.2f;
// One figure a second: the scaling pass fits inside it and refreshes the figure as it starts.
constexpr float kScalingLength = 0.9f;

// Takes the scaling state's name from Timer's constant, so both sides agree on it. The event at
// time 0 sets the text before the figure grows; later in the pass, the previous second would be
// seen first.
std::shared_ptr<engine::AnimatorController> LastSecondsAnimation() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "LastRemainingTime";
  controller->AddState("Idle", 1.f, true);
  controller->AddState(Timer::kLastRemainingScaling, kScalingLength)
      .events.push_back({0.f, "UpdateTimeText", {}});
  return controller;
}
}  // namespace

engine::Prefab ClockPrefab() {
  return {"Clock", [](engine::GameObject& root) {
            MakePanelCanvas(root, kClockSorting);
            auto* clock = root.AddComponent<Timer>();
            clock->TimerAudio = root.AddComponent<engine::AudioSource>();
            clock->ClockTick = engine::AudioClip::Create("ClockTick", kTickLength);
            clock->TimerText = MakeLabel("TimerText", root, {0.f, 480.f});

            engine::Text* figure = MakeLabel("LastRemainingTime", root, {0.f, 200.f});
            figure->fontSize = 120;
            figure->gameObject()->AddComponent<LastRemainingTimeManager>();
            auto* animator = figure->gameObject()->AddComponent<engine::Animator>();
            animator->SetController(LastSecondsAnimation());
            // Timer gets the object to show or hide and the animator to play, both on the same
            // figure.
            clock->LastRemainingTime = figure->gameObject();
            clock->LastRemainingTimeAnimator = animator;
            figure->gameObject()->SetActive(false);

            clock->ExtraTimeText = MakeLabel("ExtraTimeText", root, {0.f, 420.f});
            clock->ExtraTimeText->gameObject()->SetActive(false);
          }};
}

}  // namespace scenes
