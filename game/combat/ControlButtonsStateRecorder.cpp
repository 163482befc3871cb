/*
 * Takes a snapshot of which buttons are showing and applies it again later. _states matches
 * ButtonsList by index, so the list must keep its order between the two calls.
 */
#include "combat/ControlButtonsStateRecorder.h"

#include "engine/Engine.h"
#include "engine/core/Runtime.h"

engine::Ref<ControlButtonsStateRecorder> ControlButtonsStateRecorder::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { ControlButtonsStateRecorder::Instance = nullptr; });
}  // namespace

ControlButtonsStateRecorder* ControlButtonsStateRecorder::GetInstance() {
  return engine::CachedInstance(Instance);
}

void ControlButtonsStateRecorder::RecordState() {
  _states.clear();
  // A missing button is stored as false to keep the later indices aligned.
  for (const auto& button : ButtonsList) _states.push_back(button && button->activeInHierarchy());
}

void ControlButtonsStateRecorder::RestoreButtonsState() {
  for (std::size_t i = 0; i < ButtonsList.size() && i < _states.size(); ++i)
    if (ButtonsList[i]) ButtonsList[i]->SetActive(_states[i]);
}
