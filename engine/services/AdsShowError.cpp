/*
 * Turns an error from showing an ad into its name, as a view of a string literal that callers may
 * keep. A new enumerator needs its own case here, or it falls through to "Unknown".
 */
#include "engine/services/AdsShowError.h"

namespace engine {

std::string_view ErrorName(AdsShowError error) {
    switch (error) {
        case AdsShowError::Unknown:
            return "Unknown";
        case AdsShowError::NotInitialized:
            return "NotInitialized";
        case AdsShowError::NotReady:
            return "NotReady";
        case AdsShowError::AlreadyShowing:
            return "AlreadyShowing";
        case AdsShowError::InvalidArgument:
            return "InvalidArgument";
        case AdsShowError::NoConnection:
            return "NoConnection";
        case AdsShowError::VideoPlayerError:
            return "VideoPlayerError";
        case AdsShowError::InternalError:
            return "InternalError";
    }
    return "Unknown";
}

}  // namespace engine
