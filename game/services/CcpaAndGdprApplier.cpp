/*
 * Forwards two privacy choices to the ad network service, and turns any exception into a logged
 * warning so the caller carries on.
 */
#include "services/CcpaAndGdprApplier.h"

#include "engine/Engine.h"
#include "platform/IAdNetwork.h"
#include "platform/Services.h"

void CcpaAndGdprApplier::SetCcpaAgreed(bool permit) {
  try {
    // The value is the inverse of permit, because the key forbids the sale that permit allows.
    platform::Services::Get<platform::IAdNetwork>().SetMetaData(platform::IAdNetwork::kDoNotSellKey,
                                                                permit ? "false" : "true");
  } catch (...) {
    engine::Log::Warning("CcpaAndGdprApplier: the ad network refused the privacy choice");
  }
}

void CcpaAndGdprApplier::SetGdprAggreed(bool permit) {
  try {
    platform::Services::Get<platform::IAdNetwork>().SetConsent(permit);
  } catch (...) {
    engine::Log::Warning("CcpaAndGdprApplier: the ad network refused the consent");
  }
}
