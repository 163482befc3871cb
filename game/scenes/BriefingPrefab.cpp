/*
 * Builds the campaign briefing: a mission card and four stories that all point to it. The card
 * comes first because each story stores a pointer to it. Within a story, one timed animation event
 * reveals the skip button and another marks the end of the first story; the skip button reports to
 * the briefing's manager, while the card's own buttons report to the card. The root, the stories
 * and the card are all left inactive, so nothing shows until something switches them on.
 */
#include "scenes/BriefingPrefab.h"

#include "engine/Engine.h"
#include "engine/presentation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/LaterStoryManager.h"
#include "missions/StoryFinishedAnimationEvent.h"
#include "missions/StoryModeFirstOrLaterManager.h"
#include "missions/StoryModeManager.h"
#include "scenes/PanelWidgets.h"

namespace scenes {

namespace {
constexpr int kSorting = 40;
// The story's opening before its skip button shows, and the unseen first story's length.
constexpr float kStoryOpening = 1.5f;
// Used both as the clip's length and as the time of its event, so the event falls at the very end
// of the clip.
constexpr float kFirstStoryLength = 6.f;

// Returns its argument, which lets a creation call be wrapped and its result still be stored in
// one expression.
engine::GameObject* Hidden(engine::GameObject* g) {
  g->SetActive(false);
  return g;
}

// Builds the card with its message panel active and its description hidden, so switching the card
// on shows the message first. The card's object is itself switched off last, once its fields are
// filled.
LaterStoryManager* BuildCard(engine::GameObject& root) {
  engine::GameObject* cardObject = engine::GameObject::Create("LaterStory", root.transform());
  auto* card = cardObject->AddComponent<LaterStoryManager>();
  engine::GameObject* message =
      MakeRect("MessageReceivedPanel", *cardObject, {0.f, 0.f}, {900.f, 500.f})->gameObject();
  MakeLabel("MessageReceivedText", *message, {0.f, 100.f}, "MESSAGE RECEIVED");
  MakeButton("OpenMessageButton", *message, {0.f, -150.f}, card, "OpenMessage");
  card->MessageReceivedPanel = message;

  engine::GameObject* description =
      Hidden(MakeRect("DescriptionPanel", *cardObject, {0.f, 0.f}, {1400.f, 900.f})->gameObject());
  card->DescriptionPanel = description;
  card->MissionTypeImage =
      MakeImage("MissionTypeImage", *description, {-500.f, 300.f}, {200.f, 200.f});
  // The card gets no field for these icons; they are known by their place as child 0 of the type
  // image. Adding another child there before them would shift that index.
  Hidden(
      MakeImage("HostageIcons", *card->MissionTypeImage->gameObject(), {0.f, -120.f}, {200.f, 60.f})
          ->gameObject());
  card->SniperSprite = "SniperMission";
  card->HostageSprite = "HostageMission";
  card->FireModeSprite = "ShelterMission";
  card->SafeGuardSprite = "SafeGuardMission";
  card->MissionWord = MakeLabel("MissionWord", *description, {0.f, 350.f});
  card->MissionLine = MakeLabel("MissionLine", *description, {0.f, 280.f});
  card->MissionDescription = MakeLabel("MissionDescription", *description, {0.f, 50.f});
  engine::GameObject* toll =
      MakeRect("DeathToll", *description, {0.f, -250.f}, {600.f, 60.f})->gameObject();
  // The number sits under the toll object, so hiding DeathTollObject hides the number with it.
  card->KillsNeeded = MakeLabel("KillsNeeded", *toll, {100.f, 0.f});
  card->DeathTollObject = toll;
  card->TotalTime = MakeLabel("TotalTime", *description, {-300.f, -320.f});
  card->NumberOfTents = MakeLabel("NumberOfTents", *description, {300.f, -320.f});
  MakeButton("StartGameButton", *description, {0.f, -400.f}, card, "StartGame");
  cardObject->SetActive(false);
  return card;
}

// Builds one story, appends it to the briefing's Stories and returns it for the named field as
// well. The list therefore follows the order of the calls: sniper, firemode, hostage rescue,
// safeguard.
engine::GameObject* BuildStory(const char* name, engine::GameObject& root,
                               StoryModeManager& briefing, engine::GameObject* card) {
  engine::GameObject* g = engine::GameObject::Create(name, root.transform());
  auto* story = g->AddComponent<StoryModeFirstOrLaterManager>();
  // The opening animation's event shows the skip button.
  auto* opening = g->AddComponent<engine::Animation>();
  // The clip lasts exactly until its event. The event refers to its method by a string, so a
  // rename must be made here too.
  opening->AddClip("StoryOpening", kStoryOpening, engine::WrapMode::Once)
      .AddEvent(kStoryOpening, "ShowSkipButton");
  engine::GameObject* first = Hidden(engine::GameObject::Create("FirstStory", g->transform()));
  first->AddComponent<StoryFinishedAnimationEvent>();
  first->AddComponent<engine::Animation>()
      ->AddClip("FirstStory", kFirstStoryLength, engine::WrapMode::Once)
      .AddEvent(kFirstStoryLength, "AnimationFinished");
  story->FirstStory = first;
  // Both fields receive the same shared card, so a change made through one story shows in the
  // others.
  story->LaterStory = card;
  story->SelfLaterStory = card;
  // Hidden until the opening's event, and wired to the briefing instead of to this story.
  story->SkipButton = Hidden(
      MakeButton("SkipButton", *g, {800.f, -450.f}, &briefing, "StartGamePressed")->gameObject());
  briefing.Stories.emplace_back(g);
  g->SetActive(false);
  return g;
}
}  // namespace

engine::Prefab BriefingPrefab() {
  return {"StoryModeManager", [](engine::GameObject& root) {
            MakePanelCanvas(root, kSorting);
            auto* briefing = root.AddComponent<StoryModeManager>();
            engine::GameObject* card = BuildCard(root)->gameObject();
            briefing->SniperStory = BuildStory("SniperStory", root, *briefing, card);
            briefing->FiremodeStory = BuildStory("FiremodeStory", root, *briefing, card);
            briefing->HostageRescueStory = BuildStory("HostageRescueStory", root, *briefing, card);
            briefing->SafeGuardStory = BuildStory("SafeGuardStory", root, *briefing, card);
            // Done last, after the card and the stories are in place.
            root.SetActive(false);
          }};
}

}  // namespace scenes
