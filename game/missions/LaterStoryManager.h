#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The briefing's mission card: a message that opens into the mission's type, line, story and
// goal, and the start button that lets the match begin.
class LaterStoryManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> MessageReceivedPanel, DescriptionPanel;
  engine::Ref<engine::Text> MissionWord, MissionLine, MissionDescription, KillsNeeded, TotalTime,
      NumberOfTents;
  engine::Ref<engine::Image> MissionTypeImage;
  std::string SniperSprite, HostageSprite, FireModeSprite, SafeGuardSprite;
  engine::Ref<engine::GameObject> DeathTollObject;

  // Shown as written, in every language.
  std::string _sniperDescriptionText =
      "SNIPER STEALTH \n\nSPECIAL AGENT, \n\nELIMINATE ALL THE HEAVILY LOADED TARGETS WITH A "
      "SNIPER RIFLE FROM A CONCEALED LOCATION.";
  std::string _hostageDescriptionText =
      "HOSTAGE RESCUE \n\nSPECIAL AGENT, \n\nTHREE COMMONERS ABDUCTED BY ARMED TROOPS NEED TO BE "
      "RESCUED.";
  std::string _fireModeDescriptionText =
      "SHELTER DEMOLISH \n\nSPECIAL AGENT, \n\nBURN THE SHELTER OF ENEMIES AND DON'T HESITATE TO "
      "WIPE OUT ALL THE ENEMIES IN THE BATTLEFIELD.";
  std::string _safeGuardDescriptionText =
      "SAFEGUARD BASE \n\nSPECIAL AGENT, \n\nREBEL FORCES ARE APPROACHING TOWARDS OUR VALUABLE "
      "RESERVES. SAGEGUARD OUR RESERVES. DON'T LET THEM LOOT OUR RESOURCES.";

  void Awake() override;
  void OnEnable() override;

  void OpenMessage();
  // The card's start button: the match may begin and the briefing goes.
  void StartGame();
  const engine::MethodTable* Methods() const override;

 private:
  void Fill(const std::string& sprite, const char* word, const char* line,
            const std::string& story);
  bool _started = false;
};
