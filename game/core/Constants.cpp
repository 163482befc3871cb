/*
 * Defines the sensitivity value and the name lists, and builds from the lists the two name pools
 * for a language. Two languages have one list that is cut in half; any other code gets the two
 * default lists whole.
 */
#include "core/Constants.h"

#include "engine/core/ProcessStatics.h"

float Constants::Sensitivity = 0.f;

namespace {
// Puts the value back to its initial zero when the registered resets run.
const bool registered = engine::ProcessStatics::Register([] { Constants::Sensitivity = 0.f; });
}

const std::vector<std::string> Constants::PlayersName = {
    "James", "Oliver", "Henry", "Lucas", "Mason", "Ethan", "Daniel", "Jack", "Leo", "Samuel"};

const std::vector<std::string> Constants::OpponetsName = {
    // Common given names.
    "Michael", "William", "David", "Joseph", "Thomas", "Charles", "Robert", "Andrew", "Ryan",
    "Nathan", "Tyler", "Aaron", "Adam", "Brandon", "Dylan", "Kevin", "Jason", "Eric", "Brian",
    "Justin",
    // Gamer tags.
    "Shadow_99", "Night-Wolf", "xX_Sniper_Xx", "Ghost-7", "Blaze_01", "Iron_Fist", "Rogue-One",
    "Dark_Hunter", "Viper_23", "Storm-Rider", "Frost_Bite", "Killer_Bee", "Reaper-X", "Venom_88",
    "Bullet_Proof", "Alpha-Dog", "Silent_Ace", "Steel-Eagle", "Toxic_Fox", "Mad_Max42", "Sky-Hawk",
    "Cyber_Ninja", "Red-Falcon", "Lone_Ranger", "Thunder_5", "Crazy-Cobra", "Ice_Man77",
    "Wild-Card", "Dead_Shot", "Hyper_Nova"};

// The order matters, because NamePools cuts the list in the middle: the ten Uzbek names become the
// first pool and the ten common ones the second. Adding to one group alone shifts the cut.
const std::vector<std::string> Constants::UzbekNames = {
    // Uzbek given names, some in the way players write them.
    "Jasur", "Bekzod_01", "Sardor", "Otabek-7", "Dilshod", "Sherzod_99", "Javlon", "Ulugbek",
    "Aziz-2005", "Rustam",
    // Common given names.
    "Alex", "Chris", "Mark", "Paul", "Steven", "Peter", "George", "Edward", "Frank", "Scott"};

// Also cut in the middle: of these 20 names the first pool ends with "Thura" and the second begins
// with "Naing Oo".
const std::vector<std::string> Constants::BurmeseNames = {
    "\u1021\u1031\u102C\u1004\u103A\u1019\u103C\u1004\u1037\u103A",
    "Kyaw Zin",
    "Min Thu 1995",
    "\u1005\u102D\u102F\u1038\u1015\u102D\u102F\u1004\u103A",
    "Aung Ko",
    "Zaw Win",
    "Htet Naing 7",
    "\u1011\u1000\u103A\u1021\u1031\u102C\u1004\u103A",
    "Ye Lin",
    "Thura",
    "Naing Oo",
    "\u1000\u103B\u1031\u102C\u103A\u1005\u103D\u102C",
    "Myo Min 2001",
    "Soe Moe",
    "\u101E\u1014\u103A\u1038\u1011\u102D\u102F\u1000\u103A",
    "Phyo Wai",
    "Hein Htet 99",
    "Tun Tun",
    "\u1019\u1004\u103A\u1038\u1001\u1014\u103A\u1037",
    "Kaung Myat"};

std::pair<std::vector<std::string>, std::vector<std::string>> Constants::NamePools(
    std::string_view languageCode) {
  const std::vector<std::string>* split = nullptr;
  // The code must match exactly; "MY" or "my-MM" falls back to the default lists.
  if (languageCode == "my") split = &BurmeseNames;
  if (languageCode == "uz") split = &UzbekNames;
  if (!split) return {PlayersName, OpponetsName};
  // The division rounds down, so in a list of odd length the second pool gets the extra name: 21
  // would split into 10 and 11. The halves share no position, so a name occurs in both only if the
  // list repeats it.
  auto half = split->begin() + static_cast<std::ptrdiff_t>(split->size() / 2);
  // The pools are copies, so a caller can shuffle or shorten them without touching the constant
  // lists.
  return {std::vector<std::string>(split->begin(), half),
          std::vector<std::string>(half, split->end())};
}
