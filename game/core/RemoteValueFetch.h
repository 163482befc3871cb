#pragma once

// The live wallet and inventory ledger.
class RemoteValueFetch {
 public:
  static int HelmetNumber;
  static int JackerNumber;
  static int GrenadesNumber;

  // Counts a match in the saved profile.
  static void UpdateGameNumber();
};
