/*
 * Calls RemoteValueFetch::FetchDataFromRemote on each enable, without any condition.
 */
#include "frontend/ArsenalPanelOnEnabledMainMenu.h"

#include "core/RemoteValueFetch.h"

void ArsenalPanelOnEnabledMainMenu::OnEnable() {
  RemoteValueFetch::FetchDataFromRemote();
}
