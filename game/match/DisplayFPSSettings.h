#pragma once

// The frame-rate display setting; so far only its flag.
class DisplayFPSSettings {
 public:
  static bool ToDisplayFPSInGamePlay;
};
