/*
 * Keeps the HUD's distance text and arrow on the current objective. Start shows both and launches
 * FindPlayer, which sets _runUpdate only after the player and then the look-at object have been
 * found. From there Update measures to Hostess, or to DestinationTransform once HostessFound is
 * set.
 */
#include "missions/HostessModeShowDistance.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "missions/ObjectivePointer.h"

engine::Ref<HostessModeShowDistance> HostessModeShowDistance::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { HostessModeShowDistance::Instance = nullptr; });
}  // namespace

HostessModeShowDistance* HostessModeShowDistance::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<HostessModeShowDistance>();
  return Instance.get();
}

void HostessModeShowDistance::Start() {
  if (DistanceToDest) DistanceToDest->gameObject()->SetActive(true);
  if (DirectionShowerImage) DirectionShowerImage->gameObject()->SetActive(true);
  StartCoroutine(FindPlayer());
}

// The two objects may appear in different frames, so each is polled on its own.
engine::Coroutine HostessModeShowDistance::FindPlayer() {
  while (!ObjectivePointer::Player()) co_await engine::NextFrame{};
  _player = ObjectivePointer::Player()->transform();
  while (!ObjectivePointer::PlayersLookAt()) co_await engine::NextFrame{};
  LookAtTransform = ObjectivePointer::PlayersLookAt()->transform();
  _runUpdate = true;
}

void HostessModeShowDistance::Update() {
  if (!_runUpdate || !_player) return;
  engine::Transform* target = HostessFound ? DestinationTransform.get() : Hostess.get();
  // Without a target, the text and arrow keep what they last showed.
  if (!target) return;
  if (DistanceToDest)
    DistanceToDest->text = ObjectivePointer::DistanceText(
        engine::Vector3::Distance(_player->position(), target->position()));
  // Tested apart from the text, so the distance still updates when there is no arrow.
  if (LookAtTransform && DirectionShowerImage)
    _showBulletDir =
        ObjectivePointer::PointArrow(*LookAtTransform, *DirectionShowerImage, target->position());
}
