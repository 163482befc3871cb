/*
 * Fixes the strings and numbers that separate parts of the game must agree on, so that both sides
 * of a match use one definition. The texts and integers are compile-time constants with no storage
 * to set up. Sensitivity is shared mutable state, and the name lists are run-time vectors with
 * their definitions outside the struct. NamePools draws on those lists and returns a pair of
 * vectors by value, so a caller can reorder or shorten its pools without touching the lists. A
 * constant's name and its text often differ in spelling and letter case, and it is the text that
 * has to match.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The vocabulary the whole game shares: stored-setting keys, tags, team, sound, map and scene
// names, the ammunition and store indices, and the fake player-name lists.
struct Constants {
  // Weapon keys.
  static constexpr std::string_view Pistol = "pistolweapon";
  // The spelling "granade" is part of the text itself, so a lookup with the usual spelling finds
  // nothing.
  static constexpr std::string_view Granade = "granadeweapon";
  static constexpr std::string_view ScarGun = "scargun";
  static constexpr std::string_view AR15Gun = "ar15rifle";
  static constexpr std::string_view Sniper = "sniperGun";
  static constexpr std::string_view FlameThrower = "flameThrowerGun";
  static constexpr std::string_view CurrentWeaponNum = "currentweaponnum";
  // Differs from Sniper only in its capital S. A string_view comparison is case-sensitive, so
  // "SniperGun" and "sniperGun" are two values and neither constant can stand in for the other.
  static constexpr std::string_view WeaponTypeSniper = "SniperGun";

  // Teams, tags and layers.
  static constexpr std::string_view PlayersTeam = "playersSideSoldier";
  static constexpr std::string_view OpponentsTeam = "opponentsSideSoldier";
  // The team names above and these tags are separate sets: "Player" does not equal
  // "playersSideSoldier", so a test for one must not be given the other.
  static constexpr std::string_view PlayersTag = "Player";
  static constexpr std::string_view OpponentsTag = "Enemy";
  static constexpr std::string_view PlayersHead = "playersheadforHeadShot";
  // Written in lower case throughout, unlike the players' head text with its capital H and S; the
  // one cannot be derived from the other by swapping the side's name.
  static constexpr std::string_view OpponentsHead = "opponentsheadforheadshot";
  // The snap texts are distinct from the headshot text above, so an object matched by one is not
  // matched by the other.
  static constexpr std::string_view OpponentsHeadForSnap = "opponentsheadforsnap";
  static constexpr std::string_view OpponentsBodyForSnap = "opponentsbodyforsnap";
  static constexpr std::string_view TentTag = "tent";
  static constexpr std::string_view Obstacle = "obstacle";
  // These are plain layer numbers, not bit masks. A mask for layer 24 alone would be 1 << 24 =
  // 16777216, and passing 24 as a mask would select layers 3 and 4 instead.
  static constexpr int SnapLayer = 24;
  static constexpr int IgnoreRaycastLayer = 2;
  static constexpr int PlayerLayer = 19;

  // Surface materials (tags of hit surfaces).
  static constexpr std::string_view WOOD = "Wood";
  static constexpr std::string_view METAL = "Metal";
  static constexpr std::string_view Explosive = "explosive";
  // The letter case varies between these tags: "Wood" and "Metal" but "CEMENT" and "BLOOD". Cement
  // and concrete are also two separate surfaces, so code that treats them alike has to test for
  // both.
  static constexpr std::string_view CEMENT = "CEMENT";
  static constexpr std::string_view Concrete = "Concrete";
  static constexpr std::string_view BLOOD = "BLOOD";

  // Sound and announcement names.
  static constexpr std::string_view HeavyBreathSound = "heavybreathsound";
  static constexpr std::string_view BulletHitFleshSound = "bullethitsound";
  static constexpr std::string_view ShellDropSound = "shellDropSound";
  static constexpr std::string_view HeadShotAnnounce = "headshotaudio";
  static constexpr std::string_view RevengeAnnounce = "playerRevenge";
  static constexpr std::string_view DoubleKillAnnounce = "doubleKillaudio";
  // The double p is in the text as well as in the name, so a clip or entry filed under this
  // announcement has to carry the same spelling.
  static constexpr std::string_view TrippleKillAnnounce = "TrippleKillaudio";
  static constexpr std::string_view BruteForceAnnounce = "bruteforceannounce";
  static constexpr std::string_view FirstBloodAnnounce = "firstbloodannounce";
  static constexpr std::string_view FirstBreath = "firstbreath";
  static constexpr std::string_view DeadGruntSound = "deadgrunt";

  // Game modes, maps and scenes.
  static constexpr std::string_view GameMode4vs4 = "4vs4gamemode";
  // A mode name, like the 4vs4 one above; GameMode further down is a settings key and not a mode.
  static constexpr std::string_view GameModeCampaign = "levelsGameMode";
  // Map names are not scene names. The industrial, dirt and winter maps have three scenes apiece
  // below, while the sci-fi map has one, so a map name alone does not settle which scene to load.
  static constexpr std::string_view IndustrialMap = "industrialMap";
  static constexpr std::string_view DirtMap = "dirtmap";
  static constexpr std::string_view WinterMap = "winterMap";
  static constexpr std::string_view SciFiMap = "SciFimap";
  static constexpr std::string_view MainMenuScene = "Main_MainMenu_Plix";
  static constexpr std::string_view GameStarterScene = "GameStarter";
  static constexpr std::string_view GameComponentsScene = "GameComponents";
  static constexpr std::string_view SkinUnlockScene = "SkinUnlock";
  // Named for an offline scene the build list does not hold; nothing loads it.
  static constexpr std::string_view OfflineModeGameScene = "Offline_mode";
  // The space before the final digit belongs to the scene name. Trimming it or replacing it with
  // an underscore gives a different name.
  static constexpr std::string_view IndustrialMapSunnyScene = "Opt_Map_v1_shadow 1";
  // The constant without a mode in its name holds the rain scene, and the same goes for
  // DirtMapScene and WinterMapScene. The sunny and night scenes have constants of their own.
  static constexpr std::string_view IndustrialMapScene = "Opt_Rain_Map_v1";
  // The night scenes begin with "Nigh_", "Nig_" and "N_", so a night scene's name cannot be built
  // from a common prefix and must come from its constant.
  static constexpr std::string_view IndustrialMapSceneNightMode = "Nigh_Opt_Map_v1";
  static constexpr std::string_view DirtMapSceneSunnyMode = "Opt_Dirt_Map_shadow 2";
  static constexpr std::string_view DirtMapScene = "Rain_Dirt_Map";
  static constexpr std::string_view DirtMapSceneNightMode = "Nig_Opt_Dirt_Map";
  static constexpr std::string_view WinterMapSceneSunnyMode = "Opt_Winter Map_shadow 1";
  static constexpr std::string_view WinterMapScene = "Opt_Rain_Winter Map_shadow 2";
  static constexpr std::string_view WinterMapSceneNightMode = "N_Opt_Winter";
  static constexpr std::string_view SciFiMapScene = "SciFiSmall";

  // Stored-setting keys.
  static constexpr std::string_view GameMode = "gamemode";
  static constexpr std::string_view MapPart = "mappart";
  static constexpr std::string_view NewModesCurrentHighestLevel = "newmodescurrentHighestLevel";
  // The text shares nothing with the name, so a search through stored settings for "dirt" or
  // "level" misses this entry.
  static constexpr std::string_view DirtMapMaxLevel = "ep2ml";
  // Counts wins although the text does not say so; the number of games played has its own key on
  // the next line, spelled "4v4" there.
  static constexpr std::string_view TotalGamesWon4Vs4 = "total4vs4game";
  static constexpr std::string_view Total4vs4GamesPlayed = "total4v4gamesplayedprefs";
  static constexpr std::string_view TotalGamesWonCampaign = "campaignTotalGames";
  static constexpr std::string_view TotalGamesPlayedForFeatures = "totalgamesforfeatures";
  static constexpr std::string_view IsWinterMapUnlocked = "iswinterunlocked";
  static constexpr std::string_view IsSciFiMapUnlocked = "scifimapunlocked";
  // Close to the snow key below: the two texts differ by "game" and the capital U. Mixing them up
  // reads the other mode's flag without an error.
  static constexpr std::string_view IsRainModeUnlocked = "israinmodegameUnlocked";
  // The snow flag, though its key text says rain.
  static constexpr std::string_view IsSnowModeUnlocked = "israinmodeunlocked";
  // Rain and snow have one key per map for the industrial, dirt and winter maps, six in all. The
  // sci-fi map has no such key.
  static constexpr std::string_view RainUnlockedForIndustrialMap = "rainforindustry";
  static constexpr std::string_view SnowUnlockedForInsustrialMap = "snowforindustry";
  static constexpr std::string_view RainUnlockedForDirtMap = "rainfordirtmap";
  static constexpr std::string_view SnowUnlockedForDirtmap = "snowfordirtmap";
  static constexpr std::string_view RainUnlockedForWinterMap = "rainforwintermap";
  static constexpr std::string_view SnowUnlockedForWinterMap = "snowforwintermap";
  static constexpr std::string_view AutoShootMode = "isAutoSHootEnabled";
  static constexpr std::string_view FriendlyFire = "friendlyFireForPlayerPrefs";
  static constexpr std::string_view EnemiesHealth = "enemieshealth";
  // The misspelled text is the key that values are stored under. Correcting it would open a new,
  // empty entry and leave the existing value unread, which holds for the two delay keys below as
  // well.
  static constexpr std::string_view EnemiesMaxBulletsInMagazine = "maxmagazinesixe";
  static constexpr std::string_view EnemiesShootDelayTimeMin = "sjootdelautimemin";
  static constexpr std::string_view EnemiesShootDelayTimeMax = "shootdelaytimemax";
  static constexpr std::string_view FlagImageLinkPrefs = "FlagImageLink";
  static constexpr std::string_view BGImageLinkPrefs = "HomeBgLink";
  static constexpr std::string_view GameRated = "isgamerated";

  // Three-gun arsenal keys.
  static constexpr std::string_view _currentScarSkin = "scarskin";
  static constexpr std::string_view _currentaAr15skin = "ar15skin";
  static constexpr std::string_view _currentSniperSkin = "currentsniperskin";
  static constexpr std::string_view _scarFireRate = "scarfirerate";
  static constexpr std::string_view _ar15FireRate = "ar15firerate";
  static constexpr std::string_view _sniperFireRate = "sniperfirerate";
  static constexpr std::string_view _scarImpact = "scarimpact";
  static constexpr std::string_view _ar15impact = "ar15impact";
  static constexpr std::string_view _sniperImpact = "sniperImpact";
  static constexpr std::string_view _scarMagazineCapacity = "scarmagacapa";
  static constexpr std::string_view _ar15MagazineCapacity = "ar15magacapa";
  static constexpr std::string_view _sniperMagazineCapacity = "snipermagacapa";
  // Unlock flags exist for skins 1 and 2 of the three guns. A further skin needs a key of its own
  // here.
  static constexpr std::string_view IsScarSkin1Unlocked = "scarskin1unlocked";
  static constexpr std::string_view IsScarSkin2Unlocked = "scarskin2unlocked";
  static constexpr std::string_view IsAr15Skin1Unlocked = "ar15skin1unlocked";
  static constexpr std::string_view IsAr15Skin2Unlocked = "ar15skin2unlocked";
  static constexpr std::string_view IsSniperSkin1Unlocked = "sniperskin1unlocked";
  static constexpr std::string_view IsSniperSkin2Unlocked = "sniperskin2unlocked";

  // Ammunition and store indices: ledger slot, catalogue asset id and default-gun id alike.
  static constexpr int ScarMagazinesIndex = 1;
  // Ammunition comes in pairs with the magazines on the odd number and the bullets one above: Scar
  // 1 and 2, pistol 3 and 4, AR15 5 and 6, sniper 7 and 8. Since one number serves in several
  // roles, renumbering an entry shifts its slot, asset id and gun id together.
  static constexpr int ScarBulletsIndex = 2;
  static constexpr int PistolMagazinesIndex = 3;
  static constexpr int PistolBulletsIndex = 4;
  static constexpr int AR15MagazinesIndex = 5;
  static constexpr int AR15bulletsIndex = 6;
  static constexpr int SniperMagazinesIndex = 7;
  static constexpr int SniperBulletsIndex = 8;
  static constexpr int GrenadesNumberIndex = 9;
  static constexpr int HelmetNumberIndex = 10;
  static constexpr int JackerNumberIndex = 11;
  static constexpr int ScarGunIndex = 12;
  static constexpr int AR15GunIndex = 13;
  static constexpr int SniperGunIndex = 14;
  // The pistol stands after the other guns at 15, not beside them at 12 to 14, so a loop over 12
  // to 14 leaves it out.
  static constexpr int PistolIndexForRemoteValue = 15;

  // Look sensitivity of the match; 0 until a match starts.
  static float Sensitivity;

  // Fake player names: the user's team-mates, the opponents, and the two language lists whose
  // halves serve as team-mates and opponents.
  static const std::vector<std::string> PlayersName;
  // The lists are filled during start-up, in no guaranteed order relative to globals in other
  // source files, so the initializer of such a global must not read them.
  static const std::vector<std::string> OpponetsName;
  static const std::vector<std::string> UzbekNames;
  static const std::vector<std::string> BurmeseNames;

  // The team-mates' and opponents' name pools for a language code: the halves of the Burmese
  // list for "my", of the Uzbek list for "uz", else the two English lists whole.
  static std::pair<std::vector<std::string>, std::vector<std::string>> NamePools(
      std::string_view languageCode);
};
