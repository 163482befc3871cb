/*
 * Reveals a message code point by code point, sharing the typed length and the cursor between
 * TypeMessage and Blink.
 */
#include "missions/Typewriter.h"

#include "core/ExtentionMethods.h"

std::string Typewriter::Prefix(const std::string& message, std::size_t count) {
  return ExtentionMethods::Utf8Prefix(message, count);
}

std::size_t Typewriter::TypedCount(const std::string& message) {
  const std::size_t length = ExtentionMethods::Utf8CodePointCount(message);
  return length == 0 ? 0 : length - 1;
}

bool Typewriter::PausesAfter(const std::string& message, std::size_t n) {
  if (n == 0) return false;
  // Subtracting the shorter prefix leaves the bytes of code point n, however many it takes.
  const std::string last = Prefix(message, n).substr(Prefix(message, n - 1).size());
  return last == "." || last == "!";
}

void Typewriter::Blink(const std::string& message) {
  cursor_ = cursor_.empty() ? "_" : "";
  if (MessageText) MessageText->text = Prefix(message, typed_) + " " + cursor_;
}

engine::Coroutine Typewriter::TypeMessage(std::string message) {
  cursor_ = "_";
  typed_ = 0;
  const std::size_t count = TypedCount(message);
  for (std::size_t n = 1; n <= count; ++n) {
    typed_ = n;
    if (MessageText) MessageText->text = Prefix(message, n) + cursor_;
    if (AnimationAudio && !AnimationAudio->isPlaying()) AnimationAudio->Play();
    if (PausesAfter(message, n)) {
      // Six toggles bring the cursor back to "_"; an odd number would leave it blank for the
      // characters that follow. For "Go. " three code points are typed, and the full stop adds 6 x
      // 0.15 = 0.9 seconds.
      for (int blink = 0; blink < kPauseBlinks; ++blink) {
        Blink(message);
        co_await engine::WaitForSeconds{kBlinkSeconds};
      }
    }
    co_await engine::WaitForSeconds{kCharacterSeconds};
  }
}
