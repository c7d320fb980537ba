#pragma once

#include "game/app/SingletonScriptableObject.h"

#include <string>

namespace game {

// The advertising account's game identifiers, one per phone platform; set in content.
class AdsSettings final : public OrvUtils::SingletonScriptableObject<AdsSettings> {
public:
    std::string androidAdsGameID;
    std::string iosAdsGameID;

    static void Reflect(engine::TypeBuilder<AdsSettings>& type);
};

}  // namespace game
