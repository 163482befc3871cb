/*
 * Writes one row's values into its text fields, the numbers as plain decimals. The setters share
 * Put, which skips a field that is not assigned, so a row may leave columns out.
 */
#include "match/PlayersProfileForWinnerDisplay.h"

#include "engine/ui/Text.h"

namespace {
void Put(const engine::Ref<engine::Text>& text, std::string value) {
  if (text) text->text = std::move(value);
}
}  // namespace

void PlayersProfileForWinnerDisplay::SetName(const std::string& name) {
  Put(Name, name);
}
void PlayersProfileForWinnerDisplay::SetKills(int kills) {
  Put(Kills, std::to_string(kills));
}
void PlayersProfileForWinnerDisplay::SetDeaths(int deaths) {
  Put(Death, std::to_string(deaths));
}
void PlayersProfileForWinnerDisplay::SetHeadShots(int headShots) {
  Put(HeadShots, std::to_string(headShots));
}
