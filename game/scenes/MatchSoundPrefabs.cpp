/*
 * Defines the match's sound, announcer, narration and loading objects as four prefabs, each
 * pairing a name with a builder that runs on instantiation. The builders put a manager on the
 * root, create the children it works with and store pointers to them in its fields. Clips are
 * fetched by name through SoundClips. The prefabs can be placed one at a time under a parent, or
 * all together without one through PlaceAll.
 */
#include "scenes/MatchSoundPrefabs.h"

#include <string>

#include "core/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/LoadingAnimatinManager.h"
#include "match/NarrationDuringGameManager.h"
#include "match/VoiceOverManager.h"
#include "scenes/SoundClips.h"

namespace {

engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
  return engine::GameObject::Create(name, parent.transform());
}

// Gives each source an object of its own, so it can be switched on or off without touching the
// others. Sources stay silent until played unless the caller turns playOnAwake back on, and
// without a clip name the clip is left unset.
engine::AudioSource* Source(engine::GameObject& parent, const std::string& name,
                            const char* clip = nullptr, bool loop = false) {
  auto* s = Child(parent, name)->AddComponent<engine::AudioSource>();
  s->playOnAwake = false;
  s->loop = loop;
  if (clip) s->clip = SoundClips::Get(clip);
  return s;
}

void BuildAudioManager(engine::GameObject& root) {
  auto* m = root.AddComponent<AudioManager>();
  m->HeavyBreath = Source(root, "HeavyBreath", "HeavyBreath", true);
  m->BulletHitFlesh = Source(root, "BulletHitFlesh", "BulletHitFlesh");
  m->ShellDrop = Source(root, "ShellDrop", "ShellDrop");
  m->MetalHit = Source(root, "MetalHit", "MetalHit");
  // Has no clip, and neither does Grunt below, so code that plays through either source must
  // supply one.
  m->Announcement = Source(root, "Announcement");
  // The two helicopters share a clip name but not a source, so both loops can run at once. The
  // three police cars are set up the same way.
  m->Helicopter1 = Source(root, "Helicopter1", "Helicopter", true);
  m->Helicopter2 = Source(root, "Helicopter2", "Helicopter", true);
  m->PoliceCar1 = Source(root, "PoliceCar1", "PoliceCar", true);
  m->PoliceCar2 = Source(root, "PoliceCar2", "PoliceCar", true);
  m->PoliceCar3 = Source(root, "PoliceCar3", "PoliceCar", true);
  m->Grunt = Source(root, "Grunt");
  m->EmptyBulletSound = Source(root, "EmptyBulletSound", "EmptyBullet");
  m->BackGroundSound = Source(root, "BackGroundSound", "BackGroundMusic", true);
  // Overrides the silent default from Source: the music starts by itself once its object is
  // active.
  m->BackGroundSound->playOnAwake = true;
  m->NightSound = Source(root, "NightSound", "NightAmbience", true);
  m->NightSound->playOnAwake = true;
  // The night loop is also set to start by itself, so the inactive object is what keeps it quiet.
  // Activating the object is enough to start it.
  m->NightSound->gameObject()->SetActive(false);
// The field's name doubles as the clip's name: CLIP(HeadShot) becomes m->HeadShot =
// SoundClips::Get("HeadShot"). Renaming a field therefore also changes which clip is requested, so
// odd spellings must stay the same on both sides.
#define CLIP(field) m->field = SoundClips::Get(#field)
  CLIP(HeadShot);
  CLIP(DoubleKill);
  CLIP(TrippleKill);
  CLIP(Grunt1);
  CLIP(Grunt2);
  CLIP(Grunt3);
  CLIP(HitGrunt1);
  CLIP(HitGrunt2);
  CLIP(HitGrunt3);
  CLIP(ScarShoot);
  CLIP(GameStartSound);
  CLIP(RewardReceived);
  CLIP(GameCompleted);
  CLIP(JumpSound);
  CLIP(Revenge);
  CLIP(SniperHeavyBreath);
  CLIP(HeartBeatClip);
  CLIP(FollowMe);
  CLIP(ThisWay);
  CLIP(WaitForTheHostages);
  CLIP(OpenTheGateForHostages);
  CLIP(BurnThisShelter);
  CLIP(NotASmartMoveAgent);
  CLIP(NoDoubtYouWillSuffer);
  CLIP(Processing);
  CLIP(AreYouOutOfYourMind);
  CLIP(ThisIsRediculous);
  CLIP(YouSeeTheRebelForceShelter);
  CLIP(Footstep1);
  CLIP(Footstep2);
#undef CLIP
  // A template, not a placed object: its builder runs for each copy made. Every copy has its own
  // source, so several hits can sound together, and each must be played explicitly.
  m->MetalHitTemplate = {"MetalHit", [](engine::GameObject& hit) {
                           auto* s = hit.AddComponent<engine::AudioSource>();
                           s->playOnAwake = false;
                           s->clip = SoundClips::Get("MetalHit");
                         }};
}

// The voice source sits on the root beside the manager and has no clip yet. The background loop
// has a separate child source, so speech does not interrupt it.
void BuildAnnouncer(engine::GameObject& root) {
  auto* voice = root.AddComponent<engine::AudioSource>();
  voice->playOnAwake = false;
  auto* v = root.AddComponent<VoiceOverManager>();
  v->WarBackGround = Source(root, "WarBackGround", "WarBackGround", true);
// Reuses the macro name for a different manager, which is why the earlier definition had to be
// removed first.
#define CLIP(field) v->field = SoundClips::Get(#field)
  CLIP(LetsGoClip);
  CLIP(EnemyDownClip);
  CLIP(KilledConfirmedClip);
  CLIP(FireInTheHoleClip);
  CLIP(OperationSuccessfulClip);
  CLIP(WellDoneClip);
  CLIP(GoodJobClip);
  CLIP(TooEasyClip);
  CLIP(ObjectiveFailedClip);
  CLIP(FirstBloodClip);
  CLIP(EnemySpottedClip);
  CLIP(HelpMeClip);
  CLIP(ImUnderHeavyFireClip);
  CLIP(ImDownClip);
  CLIP(YouMayRunOutOfTime);
  CLIP(TimeIsRunningOut);
  CLIP(OnlyOneLeftClip);
  // The capital L in "CLip" belongs to the field and so to the requested clip name as well.
  CLIP(TwoEnemiesLeftCLip);
  CLIP(OneMinuteRemainingClip);
  CLIP(FifteenMinRemainingClip);
  CLIP(AreaSecureClip);
  CLIP(ManDownClip);
  CLIP(PerfectClip);
  CLIP(GoodLuckClip);
  CLIP(AttackFormationClip);
#undef CLIP
}

// The manager sits on the root, which stays active, while the panel and the notification below it
// start hidden. That way hiding either of them does not switch off the manager.
void BuildNarration(engine::GameObject& root) {
  root.AddComponent<engine::Canvas>();
  auto* n = root.AddComponent<NarrationDuringGameManager>();
  auto* panel = Child(root, "NarrationObject");
  n->NarrationObject = panel;
  n->MessageText = Child(*panel, "Message")->AddComponent<engine::Text>();
  auto* close = Child(*panel, "CloseButton");
  // The handler is given as text, so renaming the manager's method means changing this string by
  // hand.
  close->AddComponent<engine::Button>()->onClick.AddListener(n, "CloseButtonPressed");
  n->CloseButton = close;
  n->NarrationBlurBlackImage = Child(*panel, "BlurBlack")->AddComponent<engine::Image>();
  panel->SetActive(false);
  // A sibling of the narration panel, not its child, so it can be shown while the panel is hidden.
  auto* small = Child(root, "SmallNotification");
  n->SmallNotification = small;
  n->SmallNotificationText = Child(*small, "Text")->AddComponent<engine::Text>();
  small->SetActive(false);
}

void BuildOverlay(engine::GameObject& root) {
  root.AddComponent<engine::Canvas>();
  auto* l = root.AddComponent<LoadingAnimatinManager>();
  auto* overlay = Child(root, "LoadingObject");
  l->LoadingObject = overlay;
  auto* circle = Child(*overlay, "Circle")->AddComponent<engine::Image>();
  // The fill amount affects only a filled image, hence the type is set too. The circle starts
  // empty at 0 and would be half drawn at 0.5.
  circle->type = engine::Image::Type::Filled;
  circle->SetFillAmount(0.f);
  l->LoadingCircleImage = circle;
  l->PercentageText = Child(*overlay, "Percentage")->AddComponent<engine::Text>();
  l->MessageText = Child(*overlay, "Message")->AddComponent<engine::Text>();
  // Hides the circle and both texts together, while the manager on the root stays active and can
  // show them again.
  overlay->SetActive(false);
}

}  // namespace

engine::Prefab MatchSoundPrefabs::AudioManagerPrefab() {
  return {"AudioManager", BuildAudioManager};
}
engine::Prefab MatchSoundPrefabs::Announcer() {
  return {"VoiceOverManager", BuildAnnouncer};
}
engine::Prefab MatchSoundPrefabs::NarrationPanel() {
  return {"NarrationCanvas", BuildNarration};
}
engine::Prefab MatchSoundPrefabs::LoadingOverlay() {
  return {"LoadingCanvas", BuildOverlay};
}

// Instantiates in list order, the audio manager first, with no parent. The match set places these
// same four prefabs itself, so calling this as well would create second copies.
void MatchSoundPrefabs::PlaceAll() {
  for (const auto& p : {AudioManagerPrefab(), Announcer(), NarrationPanel(), LoadingOverlay()})
    engine::Instantiate(p);
}
