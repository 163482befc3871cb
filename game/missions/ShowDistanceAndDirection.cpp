#include "missions/ShowDistanceAndDirection.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "missions/ObjectivePointer.h"

engine::Ref<ShowDistanceAndDirection> ShowDistanceAndDirection::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { ShowDistanceAndDirection::Instance = nullptr; });
}  // namespace

ShowDistanceAndDirection* ShowDistanceAndDirection::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<ShowDistanceAndDirection>();
  return Instance.get();
}

void ShowDistanceAndDirection::Start() {
  Instance = this;
  StartCoroutine(FindPlayer());
}

// The user's soldier may come a few frames after the HUD; the pointer waits for it.
engine::Coroutine ShowDistanceAndDirection::FindPlayer() {
  while (!ObjectivePointer::Player()) co_await engine::NextFrame{};
  _player = ObjectivePointer::Player()->transform();
  while (!ObjectivePointer::PlayersLookAt()) co_await engine::NextFrame{};
  LookAtTransform = ObjectivePointer::PlayersLookAt()->transform();
}

void ShowDistanceAndDirection::ShowDistanceAndDirectionObject(bool toshow) {
  if (ParentObject) ParentObject->SetActive(toshow);
  _runUpdate = true;
}

void ShowDistanceAndDirection::Update() {
  if (!_runUpdate || !_player || !Destination) return;
  const glm::vec3 target = Destination->transform()->position();
  if (DistanceToDest)
    DistanceToDest->text =
        ObjectivePointer::DistanceText(engine::Vector3::Distance(_player->position(), target));
  if (LookAtTransform && Arrow)
    _showBulletDir = ObjectivePointer::PointArrow(*LookAtTransform, *Arrow, target);
}
