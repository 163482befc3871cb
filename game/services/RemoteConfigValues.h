#pragma once

// Remote configuration values; so far only the ad-before-game switch.
class RemoteConfigValues {
 public:
  static bool ShowAdBeforeGameStarts;
};
