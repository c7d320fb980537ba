/*
 * Turns ads callbacks into lines of text that tests compare with an expected list. One object
 * serves both listener interfaces, so initialisation and show callbacks land in the same list in
 * the order they arrive.
 */
#pragma once

#include "engine/services/IAdsInitializationListener.h"
#include "engine/services/IAdsShowListener.h"

#include <string>
#include <vector>

namespace engine::testing {

// Writes every call it gets as one line, so a test compares the whole story at once.
class RecordingAdsListener : public IAdsInitializationListener, public IAdsShowListener {
public:
    std::vector<std::string> calls;

    void OnInitializationComplete() override { calls.push_back("initialized"); }
    void OnInitializationFailed(AdsInitializationError error, const std::string& message) override {
        calls.push_back("initialization failed " + std::string(ErrorName(error)) + ": " + message);
    }
    // The id is written as it comes, so an empty one leaves two spaces in a row: "failure
    // InvalidArgument: a placement id is required". Expected lines have to match that exactly.
    void OnShowFailure(const std::string& placementId, AdsShowError error, const std::string& message) override {
        calls.push_back("failure " + placementId + " " + std::string(ErrorName(error)) + ": " + message);
    }
    void OnShowStart(const std::string& placementId) override { calls.push_back("start " + placementId); }
    void OnShowClick(const std::string& placementId) override { calls.push_back("click " + placementId); }
    void OnShowComplete(const std::string& placementId, ShowCompletionState state) override {
        calls.push_back("complete " + placementId + " " + std::string(StateName(state)));
    }
};

}  // namespace engine::testing
