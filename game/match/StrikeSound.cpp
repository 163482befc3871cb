/*
 * Plays the star's strike sound, offered by name through the method table; without a source
 * nothing happens.
 */
#include "match/StrikeSound.h"

#include "engine/core/MethodTable.h"
#include "engine/presentation/AudioSource.h"

const engine::MethodTable* StrikeSound::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("StrikeSoundForStar", &StrikeSound::StrikeSoundForStar);
  return &table;
}

void StrikeSound::StrikeSoundForStar() {
  if (StarStrikeSound) StarStrikeSound->Play();
}
