#include "engine/services/PlatformServices.h"

#include "engine/services/SimulatedRewardedAds.h"

namespace engine {

PlatformServices::PlatformServices() : ads_(std::make_unique<SimulatedRewardedAds>()) {}

}  // namespace engine
