#pragma once

// The maker's privacy-policy page, opened in the device's browser from every privacy button.
struct PrivacyPolicy {
  static void Open();
};
