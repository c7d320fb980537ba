/*
 * Describes AdsSettings for reflection: its base, its catalogue path and the two identifiers under
 * their field names.
 */
#include "game/app/AdsSettings.h"

namespace game {

void AdsSettings::Reflect(engine::TypeBuilder<AdsSettings>& type) {
    type.Name("AdsSettings")
        .Base<OrvUtils::SingletonScriptableObject<AdsSettings>>()
        .Catalogue("Velmora/Settings/Ads")
        .Field("androidAdsGameID", &AdsSettings::androidAdsGameID)
        .Field("iosAdsGameID", &AdsSettings::iosAdsGameID);
}

}  // namespace game
