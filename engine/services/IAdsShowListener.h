/*
 * Receives the events of showing an ad, with the placement id passed to each callback so that one
 * listener can serve several placements.
 */
#pragma once

#include "engine/services/AdsShowError.h"
#include "engine/services/ShowCompletionState.h"

#include <string>

namespace engine {

class IAdsShowListener {
public:
    virtual ~IAdsShowListener() = default;
    virtual void OnShowFailure(const std::string& placementId, AdsShowError error, const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placementId) = 0;
    virtual void OnShowClick(const std::string& placementId) = 0;
    virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
};

}  // namespace engine
