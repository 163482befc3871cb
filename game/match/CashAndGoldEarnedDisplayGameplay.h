#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/presentation/Animator.h"
#include "engine/ui/Text.h"

// The cash and gold earned notice.
class CashAndGoldEarnedDisplayGameplay : public engine::Component {
 public:
  static engine::Ref<CashAndGoldEarnedDisplayGameplay> Instance;
  static CashAndGoldEarnedDisplayGameplay* GetInstance();

  engine::Ref<engine::GameObject> CashObject, GoldObject, CashAndGoldParentObject;
  engine::Ref<engine::Text> CashText, GoldText;
  engine::Ref<engine::Animator> ThisAnimator;

  // Shows and pays nothing: the notice's show is empty.
  void ShowCashandGold(int /*cash*/, int /*gold*/) {}
  // The notice's animation ends by hiding its parent.
  void SetParentFalse() {
    if (CashAndGoldParentObject) CashAndGoldParentObject->SetActive(false);
  }
  const engine::MethodTable* Methods() const override;
};
