#pragma once

// The analytics and cloud start-up. Only the flag the downloaders wait for is declared so far.
class FireBaseInitializer {
 public:
  static bool IsInitialized;
};
