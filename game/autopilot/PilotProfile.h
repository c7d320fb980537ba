#pragma once

#include "engine/core/Asset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ResourceStore;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The human limits one kind of player flies with, so that a designer can add or change one
// in content: how late the screen reaches a decision, how fast the finger can go, how long
// choices take and how often attention wanders. A profile without limits (every figure 0)
// is the autopilot as it always played. Pointer figures are in pixels of the project's
// reference resolution, so that a profile means the same on any screen.
class PilotProfile final : public engine::Asset {
public:
    // The name `--pilot` knows it by.
    std::string pilotName;
    // Seconds between what the screen shows and a decision taken on it.
    float perceptionDelay = 0;
    // Seconds from deciding on a colour switch to the tap.
    float switchDecisionTime = 0;
    // Seconds a panel is read before its button is pressed.
    float readTime = 0;
    // The finger's top speed (pixels a second) and acceleration (pixels a second squared).
    float pointerSpeed = 0;
    float pointerAcceleration = 0;
    // Fitts's law: reaching a gap of width W at distance D takes `fittsIntercept` +
    // `fittsSlope` * log2(D / W + 1) seconds.
    float fittsIntercept = 0;
    float fittsSlope = 0;
    // The spread (standard deviation, pixels) of where the finger lands around its aim.
    float aimError = 0;
    // Moments of looking away: how many a minute, and how long each lasts (seconds).
    float lapsesPerMinute = 0;
    float lapseDuration = 0;

    // False for a profile that limits nothing: such a pilot plays exactly as the autopilot.
    bool HasLimits() const;

    // The profile `--pilot` calls `name`. "perfect" is always known: without a profile of
    // that name in content it is the one without limits.
    static std::shared_ptr<const PilotProfile> Find(const engine::ResourceStore& resources, std::string_view name);
    // Every pilot name the content offers, "perfect" first.
    static std::vector<std::string> Names(const engine::ResourceStore& resources);
    // The same names as a list for a message: "perfect, expert, casual".
    static std::string NameList(const engine::ResourceStore& resources);

    void OnValidate(engine::AssetValidation& validation) override;
    static void Reflect(engine::TypeBuilder<PilotProfile>& type);

    static constexpr std::string_view kPerfect = "perfect";
};

}  // namespace game
