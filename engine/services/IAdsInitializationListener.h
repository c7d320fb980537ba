/*
 * Receives the outcome of ad start-up: plain success, or failure with an error code and a message.
 */
#pragma once

#include "engine/services/AdsInitializationError.h"

#include <string>

namespace engine {

class IAdsInitializationListener {
public:
    virtual ~IAdsInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdsInitializationError error, const std::string& message) = 0;
};

}  // namespace engine
