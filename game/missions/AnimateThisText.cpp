/*
 * Restarts typing on each enable, stopping earlier coroutines first and passing a copy of the text
 * so the full message survives label changes.
 */
#include "missions/AnimateThisText.h"

void AnimateThisText::OnEnable() {
  StopAllCoroutines();
  if (MessageText) StartCoroutine(PlayTextAnimation(MessageText->text));
}

void AnimateThisText::OnDisable() {
  StopAllCoroutines();
}

engine::Coroutine AnimateThisText::PlayTextAnimation(std::string s) {
  co_await TypeMessage(s);
  for (int blink = 0; blink < 5; ++blink) {
    Blink(s);
    co_await engine::WaitForSecondsRealtime{kBlinkSeconds};
  }
}
