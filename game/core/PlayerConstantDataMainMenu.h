#pragma once

#include <string>
#include <string_view>

// The constants of the saved data: the envelope version, the save-file paths (relative to the
// persistent data folder) and the stored-setting keys that go with them.
class PlayerConstantDataMainMenu {
 public:
  static constexpr float DATAVERSION = 1.0f;
  static constexpr std::string_view FILEDIRECTORY = "Data";
  static constexpr std::string_view PERSONALINFOPATH = "Data/PersonalInfo.bin";
  static constexpr std::string_view LEVELSTARINFOPATH = "Data/LevelStars.stars";
  static constexpr std::string_view ASSETPURCHASEINFOPATH = "Data/GameStorePurchases.store";
  static constexpr std::string_view SETTINGSINFOPATH = "Data/Settings.set";
  static constexpr std::string_view STATSDATA = "Data/StatsData";
  static constexpr std::string_view CUSTOM_BUTTON_POSITION_DATA = "Data/CustomButtonPosition.bytes";
  static constexpr std::string_view DEFAULT_BUTTON_POSITION_DATA =
      "Data/DefaultButtonPosition.bytes";
  static constexpr std::string_view DEFAULT_BUTTON_POSITION_DATA_STRIPPED_FOR_TEXTASSET =
      "Data/DefaultButtonPosition";
  static constexpr std::string_view ISFIRSTGAME = "ISFIRSTGAME";
  static constexpr std::string_view CURRENTLYSELECTEDGUN = "CURRENTLYSELECTEDGUN";
  static constexpr std::string_view SELECTEDPROFILEIMAGEINDEX = "PROFILEIMAGEINDEX";

  // The 13-character key of the text scrambler. It is a setting ("saveHashKey"), not code.
  static std::string HASHKEYV1();
};
