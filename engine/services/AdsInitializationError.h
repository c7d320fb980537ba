/*
 * Lists the ways ad start-up can fail and declares their text form.
 */
#pragma once

#include <string_view>

namespace engine {

enum class AdsInitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };

std::string_view ErrorName(AdsInitializationError error);

}  // namespace engine
