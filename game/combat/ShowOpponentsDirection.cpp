/*
 * OnEnable finds the transform used for taking bearings and starts tracking the living opponents;
 * until that transform is found, Update turns nothing. Players and Pointers are parallel lists:
 * Track appends to both, and RemoveOpponentsPointer takes one entry from each. Hidden pointers
 * pass through the spare list, from which Track draws before making a new one. Update then walks
 * the pairs each frame and has PointerTurn work out every angle.
 */
#include "combat/ShowOpponentsDirection.h"

#include <algorithm>

#include "combat/MonsterController.h"
#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "missions/RescueHostessLevel.h"

engine::Ref<ShowOpponentsDirection> ShowOpponentsDirection::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { ShowOpponentsDirection::Instance = nullptr; });
}  // namespace

ShowOpponentsDirection* ShowOpponentsDirection::GetInstance() {
  return engine::CachedInstance(Instance);
}

void ShowOpponentsDirection::OnEnable() {
  GameManager* game = GameManager::GetInstance();
  if (game && game->Player)
    if (auto* user = game->Player->GetComponent<MonsterController>();
        user && user->_transformToLookAtBulletDir)
      _directionLookAt = user->_transformToLookAtBulletDir->transform();
  GameModeManager* mode = GameModeManager::GetInstance();
  if (!mode) return;
  // Switched on again, the display keeps the opponents it already tracks.
  for (auto& opponent : mode->OpponentsTeam) {
    // The tracked check prevents a second pointer for the same opponent when this component is
    // enabled again.
    if (!opponent || IsTracked(opponent.get())) continue;
    auto* soldier = opponent->GetComponent<MonsterController>();
    if (soldier && !soldier->IsDead()) Track(opponent.get());
  }
}

void ShowOpponentsDirection::Start() {
  // A dead opponent's pointer waits here for his respawn: room for a whole team at once.
  _sparePointers.reserve(kSpareRoom);
  if (GameModeManager::GameMode != Constants::GameModeCampaign ||
      LevelDesigner::CurrentLevelType != "rescuehostessmode")
    return;
  if (HostagesImage) HostagesImage->SetActive(true);
  _isHostageMode = true;
  // The first hostage is the initial target; HostagesRescued replaces it later.
  if (auto* level = RescueHostessLevel::GetInstance(); level && !level->AllHostages.empty())
    if (auto& first = level->AllHostages.front()) _hostageDestnTransform = first->transform();
}

void ShowOpponentsDirection::Update() {
  if (!_directionLookAt) return;
  std::size_t n = std::min(Players.size(), Pointers.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (!Players[i] || !Pointers[i]) continue;
    Pointers[i]->transform()->SetEulerAngles({0.f, 0.f, PointerTurn(Players[i]->transform())});
  }
  if (_isHostageMode && HostagesImage && _hostageDestnTransform)
    HostagesImage->transform()->SetEulerAngles(
        {0.f, 0.f, PointerTurn(_hostageDestnTransform.get())});
}

// The shared look-at transform is itself turned toward the target, so its yaw must be read before
// the next call turns it elsewhere. The result is a negative z angle: a yaw of 90 gives -90, and a
// yaw of -90 first becomes 270 and gives -270.
float ShowOpponentsDirection::PointerTurn(const engine::Transform* target) {
  _directionLookAt->LookAt(target);
  float yaw = _directionLookAt->localEulerAngles().y;
  if (yaw < 0.f) yaw += 360.f;
  _showBulletDir.z = -yaw;
  return _showBulletDir.z;
}

void ShowOpponentsDirection::Track(engine::GameObject* opponent) {
  Players.emplace_back(opponent);
  engine::GameObject* pointer = nullptr;
  // Spares whose object is gone are dropped until a live one turns up or the list runs out.
  while (!pointer && !_sparePointers.empty()) {
    pointer = _sparePointers.back().get();
    _sparePointers.pop_back();
  }
  if (!pointer) {
    engine::Transform* parent = PointersParent ? PointersParent.get() : transform();
    pointer = pointerImage ? engine::Instantiate(pointerImage, parent)
                           : engine::GameObject::Create("Pointer", parent);
  }
  pointer->SetActive(true);
  Pointers.emplace_back(pointer);
}

bool ShowOpponentsDirection::IsTracked(const engine::GameObject* opponent) const {
  return std::any_of(Players.begin(), Players.end(),
                     [opponent](const auto& p) { return p.get() == opponent; });
}

void ShowOpponentsDirection::AddNewOpponentsPointer(engine::GameObject* newPlayer) {
  if (newPlayer) Track(newPlayer);
}

void ShowOpponentsDirection::RemoveOpponentsPointer(engine::GameObject* deadPlayer) {
  auto it = std::find_if(Players.begin(), Players.end(),
                         [deadPlayer](const auto& p) { return p.get() == deadPlayer; });
  // Only an opponent that had a pointer gives one back, so the lists stay the same length.
  if (it == Players.end() || Pointers.empty()) return;
  // The opponent's own entry goes, but the pointer always comes off the front. With opponents A,
  // B, C and pointers 1, 2, 3, the death of B leaves A, C with 2, 3, and the next Update turns
  // them to their new opponents.
  Players.erase(it);
  if (Pointers.front()) {
    Pointers.front()->SetActive(false);
    _sparePointers.push_back(Pointers.front());
  }
  Pointers.erase(Pointers.begin());
}

// A null transform leaves the hostage pointer at its last angle, since Update then skips it.
void ShowOpponentsDirection::HostagesRescued(engine::Transform* newTransform) {
  _hostageDestnTransform = newTransform;
}
