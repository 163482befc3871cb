/*
 * Runs the hostage rescue from placement to loss or handover. Start takes a position set, places
 * hostages, guard and player, and fills AllHostages, which the gate and the success cut-scene read
 * later. StartNarrationAfterGuardDied runs GateSequence, which offers the gate button;
 * OpenPrisionGate then lets MetalCaseController release the hostages. PlayWaitSound halts the
 * player until ArrivalCheck sees the hostages close by. HostageDied warns on the first death and
 * starts Failure from the second, while RescueModeGameFinisher decides success; both outcomes
 * raise its GameFinished flag.
 */
#include "missions/RescueHostessLevel.h"

#include "combat/JoyStickTouchManager.h"
#include "combat/ShowOpponentsDirection.h"
#include "core/AudioManager.h"
#include "core/CountryToLanguageMapper.h"
#include "engine/Engine.h"
#include "engine/core/MethodTable.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "match/LevelDesigner.h"
#include "match/LoadingAnimatinManager.h"
#include "match/NarrationDuringGameManager.h"
#include "match/Timer.h"
#include "match/UIManagerGameplay.h"
#include "missions/HostageRescueTutorial.h"
#include "missions/HostessLevelPositions.h"
#include "missions/MetalCaseController.h"
#include "missions/RescueModeGameFinisher.h"
#include "platform/Services.h"
#include "platform/localization/ILocalization.h"

engine::Ref<RescueHostessLevel> RescueHostessLevel::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { RescueHostessLevel::Instance = nullptr; });

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

NarrationDuringGameManager* Narration() {
  return NarrationDuringGameManager::GetInstance();
}

// Takes a pointer to member, so a caller can name a clip without first testing that the
// AudioManager exists; without one the call is silent.
void PlayClip(AudioManager::Clip AudioManager::*clip) {
  if (auto* audio = AudioManager::GetInstance()) audio->PlaySoundClip(audio->*clip);
}

// A missing record counts as not the first level, so Start then enables movement itself.
bool FirstLevelOfType() {
  const auto* record = LevelDesigner::CurrentLevelDetails.get();
  return record && record->IsFirstLevelOfThisType;
}

// Also activates g, so an actor may start inactive in the scene. Without a spot it is neither
// moved nor activated.
void Place(engine::GameObject* g, const engine::Ref<engine::GameObject>& spot) {
  if (!g || !spot) return;
  g->transform()->SetPositionAndRotation(spot->transform()->position(),
                                         spot->transform()->rotation());
  g->SetActive(true);
}
}  // namespace

RescueHostessLevel* RescueHostessLevel::GetInstance() {
  return engine::CachedInstance(Instance);
}

void RescueHostessLevel::SetPlayerMovable(bool movable) {
  if (auto* touch = JoyStickTouchManager::GetInstance()) touch->SetPlayerMovable(movable);
}

void RescueHostessLevel::Start() {
  Instance = this;
  _guardKilled = false;
  if (GameManager* match = GameManager::GetInstance()) _userPlayer = match->Player;
  if (GameType) {
    GameType->text = CountryToLanguageMapper::Localized("HOSTAGE RESCUE");
    if (engine::Transform* parent = GameType->transform()->parent())
      parent->gameObject()->SetActive(true);
  }
  if (AutoShootInfo) AutoShootInfo->text = "Autoshoot: ON";
  auto* holder = HostessLevelPositions::GetInstance();
  HostessPositionsList* set = holder ? holder->GetAPosition() : nullptr;
  // The labels are set by now. Without a set nobody is placed and AllHostages is not filled.
  if (!set) return;
  _currentPositionList = set;
  _destinationObject = holder->_destinationObject;
  TutorialScript = GetComponent<HostageRescueTutorial>();
  // Protects the unchecked indexing in the placement loop below.
  if (set->HostessPosition.size() < HostessPositionsList::kSpots) {
    engine::Log::Error("RescueHostessLevel: the position set has fewer than four spots");
    return;
  }
  // The order matters: spots 0 to 2 take the hostages and spot 3 the guard. The loop runs to
  // kSpots, which must not exceed the length of this array.
  engine::GameObject* actors[] = {Hostess1.get(), Hostess2.get(), Hostess3.get(), GuardEnemy.get()};
  for (std::size_t i = 0; i < HostessPositionsList::kSpots; ++i)
    Place(actors[i], set->HostessPosition[i]);
  if (_userPlayer && set->InitialPlayersPosition)
    _userPlayer->transform()->SetPositionAndRotation(
        set->InitialPlayersPosition->transform()->position(),
        set->InitialPlayersPosition->transform()->rotation());
  // An object without a HostessController is left out, so the list can be shorter than three and
  // its indexes need not match Hostess1 to Hostess3.
  AllHostages.clear();
  for (engine::GameObject* h : {Hostess1.get(), Hostess2.get(), Hostess3.get()})
    if (auto* c = h ? h->GetComponent<HostessController>() : nullptr) AllHostages.emplace_back(c);
  // On a first level of its type the pointer, view dragging and movement are not switched on here.
  if (!FirstLevelOfType()) {
    Show(DistanceAndDirectionShower, true);
    if (auto* touch = JoyStickTouchManager::GetInstance()) touch->_isScreenDragable = true;
    SetPlayerMovable(true);
  }
}

void RescueHostessLevel::Update() {
  // Holds the seconds since the last accepted wait prompt; PlayWaitSound sets it back to zero.
  WaitSoundPlayedTime += engine::Time::deltaTime;
}

// Only shows two scene objects. The _guardKilled flag is set later, two seconds into GateSequence,
// and MetalCaseController hides GlowObject again when it frees the hostages.
void RescueHostessLevel::GuardKilled() {
  if (!_currentPositionList) return;
  Show(_currentPositionList->GlowObject, true);
  Show(_currentPositionList->RescuePointTextCanvas, true);
}

void RescueHostessLevel::StartNarrationAfterGuardDied() {
  if (_gateSequenceStarted) return;
  // Set before the coroutine starts and not cleared afterwards, so repeated calls cannot run the
  // sequence twice.
  _gateSequenceStarted = true;
  _gateSequence = StartCoroutine(GateSequence());
}

engine::Coroutine RescueHostessLevel::GateSequence() {
  SetPlayerMovable(false);
  Show(DistanceAndDirectionShower, false);
  if (auto* audio = AudioManager::GetInstance())
    audio->PlaySoundClip(audio->Processing, 0.25f, true);
  if (auto* loading = LoadingAnimatinManager::Instance.get())
    loading->ShowLoadingObject(1.3f, "none");
  if (auto* n = Narration()) Show(n->ControlButtons, false);
  co_await engine::WaitForSeconds{2.f};
  // This flag selects the text in OneMinuteRemaining, and the finisher's own flag lets its trigger
  // react. Until both are set, standing in the rescue point achieves nothing.
  _guardKilled = true;
  if (auto* finisher = RescueModeGameFinisher::GetInstance()) {
    finisher->GuardKilled = true;
    if (finisher->ThisParticle) finisher->ThisParticle->Play();
  }
  co_await engine::WaitForSeconds{0.3f};
  Show(OpenPrisionButton, true);
  PlayClip(&AudioManager::OpenTheGateForHostages);
  if (auto* n = Narration()) {
    n->ShowNarrationWithoutPausing("Open prision gate for hostages.");
    // With the close button hidden, the prompt stays until the gate button is pressed, whose
    // handler closes it.
    Show(n->CloseButton, false);
  }
  _gateSequence = {};
}

void RescueHostessLevel::OpenPrisionGate() {
  Show(OpenPrisionButton, false);
  if (auto* n = Narration()) n->CloseButtonPressed();
  if (auto* gate = MetalCaseController::GetInstance()) gate->OpenCase();
  if (auto* n = Narration()) Show(n->ControlButtons, true);
  // Gives the direction display the rescue destination that Start took from the position holder.
  if (auto* pointers = ShowOpponentsDirection::GetInstance(); pointers && _destinationObject)
    pointers->_hostageDestnTransform = _destinationObject->transform();
}

void RescueHostessLevel::PlayWaitSound() {
  // Lets through at most one prompt per 15 seconds however often it is called: at 15.0 it returns,
  // at 15.1 it goes on and the count restarts.
  if (WaitSoundPlayedTime <= kWaitPromptEvery) return;
  WaitSoundPlayedTime = 0.f;
  PlayClip(&AudioManager::WaitForTheHostages);
  if (auto* n = Narration()) n->ShowNarrationWithoutPausing("Wait for the hostages.");
  if (auto* touch = JoyStickTouchManager::GetInstance()) touch->ResetTheJoystickAndViewDrag();
  if (auto* hud = UIManagerGameplay::GetInstance(); hud && hud->WaitingForHostagesText)
    hud->WaitingForHostagesText->gameObject()->SetActive(true);
  Show(DistanceAndDirectionShower, false);
  SetPlayerMovable(false);
  // ArrivalCheck undoes the halt made above, so each accepted prompt has to start one.
  StartCoroutine(ArrivalCheck());
}

engine::Coroutine RescueHostessLevel::ArrivalCheck() {
  // A count and not a flag, because one check may still be waiting when a later prompt starts
  // another.
  ++ArrivalChecksRunning;
  for (;;) {
    auto* finisher = RescueModeGameFinisher::GetInstance();
    // Tested at once and then every 0.1 seconds. With two hostages dead the answer is false, so a
    // lost level does not give movement back through this path.
    if (finisher && finisher->HasAllHostagesArrived()) break;
    co_await engine::WaitForSeconds{kArrivalCheckEvery};
  }
  --ArrivalChecksRunning;
  // Hidden even while it counts the extra minute.
  if (auto* clock = Timer::GetInstance(); clock && clock->ExtraTimeText)
    clock->ExtraTimeText->SetEnabled(false);
  SetPlayerMovable(true);
  if (auto* hud = UIManagerGameplay::GetInstance(); hud && hud->WaitingForHostagesText)
    hud->WaitingForHostagesText->gameObject()->SetActive(false);
  PlayClip(&AudioManager::ThisWay);
  if (auto* touch = JoyStickTouchManager::GetInstance()) touch->_isScreenDragable = true;
  Show(DistanceAndDirectionShower, true);
}

void RescueHostessLevel::HostageDied() {
  // Counted before the early return, so the total stays right even when the death no longer
  // matters.
  ++TotalDeadHostages;
  // After a success the level is decided; a blast in the cut-scene changes nothing.
  if (RescueModeGameFinisher::GameFinished && !_failureStarted) return;
  // A second death cuts off a pending warning. A third one during Failure stops that run and
  // starts it afresh.
  if (_warningSequence) StopCoroutine(_warningSequence);
  if (TotalDeadHostages >= 2) {
    _failureStarted = true;
    _warningSequence = StartCoroutine(Failure());
  } else {
    _warningSequence = StartCoroutine(Warning());
  }
}

engine::Coroutine RescueHostessLevel::Warning() {
  if (auto* n = Narration()) n->ShowNarrationWithoutPausing("have you gone crazy?", 4.f);
  co_await engine::WaitForSeconds{1.f};
  PlayClip(&AudioManager::AreYouOutOfYourMind);
  // An empty handle tells HostageDied that there is nothing left to stop.
  _warningSequence = {};
}

engine::Coroutine RescueHostessLevel::Failure() {
  SetPlayerMovable(false);
  co_await engine::WaitForSeconds{1.5f};
  // One draw picks both the text and the clip, so the spoken line matches the written one.
  const bool ridiculous = engine::Random::Range(0, 2) == 0;
  if (auto* n = Narration()) {
    n->ShowNarrationWithPause(ridiculous ? "This is ridiculous."
                                         : "No Doubt, you will suffer consequences.");
    Show(n->CloseButton, false);
  }
  // The clip plays only when the language is English; other languages get the text alone.
  if (platform::Services::Get<platform::ILocalization>().CurrentLanguage().code == "en")
    PlayClip(ridiculous ? &AudioManager::ThisIsRediculous : &AudioManager::NoDoubtYouWillSuffer);
  // From here on the finisher's OnTriggerStay returns early. With two dead its arrival test fails
  // anyway, so no win can slip in before this.
  RescueModeGameFinisher::GameFinished = true;
  // Real time, because the narration above is shown with a pause and a wait in game time might not
  // run out.
  co_await engine::WaitForSecondsRealtime{4.f};
  if (auto* n = Narration()) n->CloseButtonPressed();
  _warningSequence = {};
  if (auto* finish = GameFinishedManager::GetInstance()) finish->GameFinished();
}

void RescueHostessLevel::OneMinuteRemaining() {
  auto* n = Narration();
  if (!n) return;
  // The flag lags the guard's death, so a call in the first two seconds of GateSequence still gets
  // the pausing text.
  if (_guardKilled)
    n->ShowNarrationWithoutPausing("Escort the hostages to the rescue point");
  else
    n->ShowNarrationWithPause("Go and find the hostages first! You are running out of time");
}

const engine::MethodTable* RescueHostessLevel::Methods() const {
  // Built on the first call and shared by later ones. Lookup goes by the string, so it must stay
  // as it is if the method is renamed.
  static const engine::MethodTable table =
      engine::MethodTable().Add("OpenPrisionGate", &RescueHostessLevel::OpenPrisionGate);
  return &table;
}
