#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

// Puts the soldier's walker on the navigation mesh built for the map being played.
class NavmeshAgentIdAssigner : public engine::Component {
 public:
  std::string _scifiAgent = "Sci-Fi Small Map";
  std::string _industrialAgent = "Indistrial Map Agent";
  std::string _winterMapAgent = "Winter Map Agent";
  std::string _dirtMapAgent = "Dirt Map Agent";

  // The id of the agent type of that name; -1 when none has it.
  int GetAgenTypeIDByName(std::string_view agentTypeName) const;

  void Start() override;
};
