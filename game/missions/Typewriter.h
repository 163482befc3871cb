#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Text.h"

// The typing shared by the story labels: characters one by one behind a "_" cursor with the
// typing sound, six cursor blinks after each "." and "!", the last character (a space) never
// typed. Cuts fall between code points, never inside a UTF-8 character.
class Typewriter : public engine::Component {
 public:
  static constexpr float kCharacterSeconds = 0.05f;
  static constexpr float kBlinkSeconds = 0.15f;
  static constexpr int kPauseBlinks = 6;

  engine::Ref<engine::Text> MessageText;
  engine::Ref<engine::AudioSource> AnimationAudio;

  // The first `count` code points of `message`; the number of code points typed (all but the
  // last); whether code point `n` (from 1) is "." or "!".
  static std::string Prefix(const std::string& message, std::size_t count);
  static std::size_t TypedCount(const std::string& message);
  static bool PausesAfter(const std::string& message, std::size_t n);

 protected:
  // Types `message` up to its last typed character and the pause after it.
  engine::Coroutine TypeMessage(std::string message);
  // Toggles the cursor and shows the typed text, a space and the cursor.
  void Blink(const std::string& message);

  std::string cursor_ = "_";
  std::size_t typed_ = 0;
};
