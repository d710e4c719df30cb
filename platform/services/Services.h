// The advert and analytics SDKs of this game process. Like real SDKs they are process-wide;
// today the offline implementations stand behind them (nothing is sent anywhere). Each has a
// reset for "a fresh process", which the scripts that use them register with the script
// registry (ClassBuilder::onProcessReset).
#pragma once

#include "platform/services/Adverts.h"
#include "platform/services/BeaconAnalytics.h"
#include "platform/services/GameAnalytics.h"

namespace engine::services {

class AdvertOverlay;
class OfflineAdNetwork;
class OfflineGameAnalytics;
class OfflineBeacon;

// The advertising SDK.
AdvertSdk& adverts();

// The game-analytics SDK.
GameAnalyticsSdk& gameAnalytics();

// The Beacon analytics SDK.
BeaconSdk& beacon();

// The offline implementations behind them, for tests and tools.
OfflineAdNetwork& offlineAdNetwork();
OfflineGameAnalytics& offlineGameAnalytics();
OfflineBeacon& offlineBeacon();

// The full-screen advert the renderer draws above the scene (see AdvertOverlay.h).
const AdvertOverlay& advertOverlay();

// Back to a new process: pending results dropped, the overlay down, every advert released.
void resetAdverts();

// Back to a new process: no events, not initialised.
void resetGameAnalytics();

// Back to a new process: not started, no events, no user attributes.
void resetBeacon();

} // namespace engine::services
