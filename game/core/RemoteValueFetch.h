#pragma once

// The live wallet and inventory ledger.
class RemoteValueFetch {
 public:
  static inline int HelmetNumber = 0;
  static inline int JackerNumber = 0;

  // Counts a match in the saved profile.
  static void UpdateGameNumber();
};
