/*
 * Start fills a list with hidden copies of the mark, and PlayerHit cycles through them so that a
 * hit creates no object. UserPlayerDead hides them all at once, while ShowEnemiesDirection
 * separately switches on the opponents' pointers after a delay.
 */
#include "combat/ShowBulletDirection.h"

#include <algorithm>

#include "combat/BulletDirectionFader.h"
#include "combat/ShowOpponentsDirection.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<ShowBulletDirection> ShowBulletDirection::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { ShowBulletDirection::Instance = nullptr; });
}  // namespace

ShowBulletDirection* ShowBulletDirection::GetInstance() {
  return engine::CachedInstance(Instance);
}

void ShowBulletDirection::Start() {
  if (!BulletDirectionImage) return;
  engine::Transform* parent = MarksParent ? MarksParent.get() : transform();
  DirImages.reserve(kMarks);
  for (int i = 0; i < kMarks; ++i) {
    engine::GameObject* mark = engine::Instantiate(BulletDirectionImage, parent);
    if (!mark->GetComponent<BulletDirectionFader>()) mark->AddComponent<BulletDirectionFader>();
    mark->SetActive(false);
    DirImages.emplace_back(mark);
  }
}

void ShowBulletDirection::PlayerHit(const glm::vec3& direction) {
  // The list stays empty without a mark prefab or before Start, and the rotation below needs at
  // least one element.
  if (DirImages.empty()) return;
  engine::Ref<engine::GameObject> mark = DirImages.front();
  // The mark just taken goes to the back, so the front is the one used longest ago: with five
  // marks, the sixth hit reuses the first.
  std::rotate(DirImages.begin(), DirImages.begin() + 1, DirImages.end());
  if (!mark) return;
  // Switching it off first restarts the fader of a mark still showing an older hit.
  if (mark->activeSelf()) mark->SetActive(false);
  mark->transform()->SetEulerAngles(direction);
  mark->SetActive(true);
}

void ShowBulletDirection::UserPlayerDead() {
  for (auto& mark : DirImages)
    if (mark) mark->SetActive(false);
}

engine::Coroutine ShowBulletDirection::ShowEnemiesDirection() {
  co_await engine::WaitForSeconds{3.f};
  if (!DirectionShowClass) co_return;
  for (auto& pointer : DirectionShowClass->Pointers)
    if (pointer) pointer->SetActive(true);
}
