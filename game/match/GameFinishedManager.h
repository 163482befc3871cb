#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

// The match's one end: a campaign win (LevelCompleted) or an end without one (GameFinished),
// whichever comes first; and the time-out and last-life decisions that lead to it or to the
// extra-time offer.
class GameFinishedManager : public engine::Component {
 public:
  static engine::Ref<GameFinishedManager> Instance;
  static GameFinishedManager* GetInstance();

  // The extra-time offer panel; carries ExtraaTimeManager.
  engine::Ref<engine::GameObject> LevelFailedAdPanel;
  engine::Ref<engine::GameObject> PlayerObject;
  engine::Ref<engine::GameObject> PlayersObject;
  engine::Ref<engine::GameObject> CanvasMain, MovingCanvas, ControlButtonsCanvas, JoyStickCanvas;
  bool _gameWon = false;
  // Calls received, counted before their guards: each way of ending a level asks once.
  int LifeFinishedCalls = 0;
  int LevelCompletedCalls = 0;
  bool _gamelost = false;
  engine::Ref<engine::GameObject> UICamera;
  engine::CoroutineHandle ShowAdCoroutine;

  void LevelCompleted();
  void GameFinished();
  void SetCanvasesFalse();
  void SetMiscObjectsFalse();

  // Called by the clock when the main time has run out.
  void TimeFinished();
  // Called 3 s after the user's last campaign death.
  void LifeFinished();
  // The user's team is behind on kills (first four of each side); a tie is not lost.
  bool CheckIfGameLost() const;
  void PauseGameForExtraaTime();

  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine ShowLevelSuccessAfterDelay();
  engine::Coroutine HideSoundManagerAfterDelay();
  void StopMatchSounds();
  void CloseMatch();
};
