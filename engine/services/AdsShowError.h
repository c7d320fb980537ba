/*
 * Lists the ways showing an ad can fail and declares their text form.
 */
#pragma once

#include <string_view>

namespace engine {

enum class AdsShowError {
    Unknown,
    NotInitialized,
    NotReady,
    AlreadyShowing,
    InvalidArgument,
    NoConnection,
    VideoPlayerError,
    InternalError
};

std::string_view ErrorName(AdsShowError error);

}  // namespace engine
