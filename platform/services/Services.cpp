/*
 * Holds one ad network, one game-analytics SDK and one beacon SDK for the whole process, each
 * built on the first call to its offline accessor. The interface accessors, the overlay and the
 * resets go through those same three accessors, so they share one object per service.
 */
#include "platform/services/Services.h"

#include "platform/services/OfflineAdNetwork.h"
#include "platform/services/OfflineBeacon.h"
#include "platform/services/OfflineGameAnalytics.h"

namespace engine::services {

// Function-local statics: made on first use, never destroyed before the engines that hold
// their frame systems.
OfflineAdNetwork& offlineAdNetwork() {
    static OfflineAdNetwork network;
    return network;
}

OfflineGameAnalytics& offlineGameAnalytics() {
    static OfflineGameAnalytics sdk;
    return sdk;
}

OfflineBeacon& offlineBeacon() {
    static OfflineBeacon sdk;
    return sdk;
}

const AdvertOverlay& advertOverlay() {
    return offlineAdNetwork().overlay();
}

AdvertSdk& adverts() {
    return offlineAdNetwork();
}

GameAnalyticsSdk& gameAnalytics() {
    return offlineGameAnalytics();
}

BeaconSdk& beacon() {
    return offlineBeacon();
}

// Resets the object in place, so references handed out earlier stay valid.
void resetAdverts() {
    offlineAdNetwork().reset();
}

void resetGameAnalytics() {
    offlineGameAnalytics().reset();
}

void resetBeacon() {
    offlineBeacon().reset();
}

} // namespace engine::services
