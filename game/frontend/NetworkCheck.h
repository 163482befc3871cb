#pragma once

// Whether the device reports any network as reachable. A reachability query that fails counts
// as no network.
struct NetworkCheck {
  static bool IsReachable();
};
