/*
 * Turns an ad start-up error into its name, as a view of a string literal that stays valid for the
 * whole program.
 */
#include "engine/services/AdsInitializationError.h"

namespace engine {

std::string_view ErrorName(AdsInitializationError error) {
    switch (error) {
        case AdsInitializationError::Unknown:
            return "Unknown";
        case AdsInitializationError::InternalError:
            return "InternalError";
        case AdsInitializationError::InvalidArgument:
            return "InvalidArgument";
        case AdsInitializationError::AdBlockerDetected:
            return "AdBlockerDetected";
    }
    // Reached by a value outside the enumerators.
    return "Unknown";
}

}  // namespace engine
