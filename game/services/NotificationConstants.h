/*
 * Holds the reminder channel's id and the number of notifications scheduled per batch.
 */
#pragma once

#include <string_view>

struct NotificationConstants {
  static constexpr std::string_view USER_APPINVITE_PROVOKE_NOTIFICATION_CHANNEL_ID = "0";
  static constexpr int USER_APPINVITE_PROVOKE_NOTIFICATION_ID = 0;
  static constexpr int TOTAL_NOTIFICATION_COUNT = 15;
};
