/*
 * Loads, checks and looks up pilot profiles. Reflect binds the content fields, OnValidate raises
 * negative figures to 0, and Find and Names search the store's profiles while treating "perfect"
 * as present even when content has none. HasLimits and OnValidate share one table of figures, but
 * Reflect keeps its own list, so a new figure has to be added to both.
 */
#include "game/autopilot/PilotProfile.h"

#include "engine/content/ResourceStore.h"
#include "engine/core/AssetValidation.h"
#include "engine/reflect/TypeRegistry.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {

namespace {

using Figure = float PilotProfile::*;

// The size is written out: a new row needs a larger number, and a number larger than the rows
// would leave null member pointers for the loops to read through.
constexpr std::array<std::pair<const char*, Figure>, 10> kFigures{{
    {"perceptionDelay", &PilotProfile::perceptionDelay},
    {"switchDecisionTime", &PilotProfile::switchDecisionTime},
    {"readTime", &PilotProfile::readTime},
    {"pointerSpeed", &PilotProfile::pointerSpeed},
    {"pointerAcceleration", &PilotProfile::pointerAcceleration},
    {"fittsIntercept", &PilotProfile::fittsIntercept},
    {"fittsSlope", &PilotProfile::fittsSlope},
    {"aimError", &PilotProfile::aimError},
    {"lapsesPerMinute", &PilotProfile::lapsesPerMinute},
    {"lapseDuration", &PilotProfile::lapseDuration},
}};

}  // namespace

bool PilotProfile::HasLimits() const {
    return std::any_of(kFigures.begin(), kFigures.end(), [&](const auto& figure) { return this->*figure.second > 0; });
}

std::shared_ptr<const PilotProfile> PilotProfile::Find(const engine::ResourceStore& resources, std::string_view name) {
    for (auto& profile : resources.AssetsOfType<PilotProfile>()) {
        if (profile->pilotName == name) return profile;
    }
    // Content is searched first, so a profile there named "perfect" replaces the built-in one. Any
    // other unknown name gives null, which callers have to handle.
    if (name != kPerfect) return nullptr;
    auto perfect = std::make_shared<PilotProfile>();
    perfect->pilotName = std::string(kPerfect);
    return perfect;
}

std::vector<std::string> PilotProfile::Names(const engine::ResourceStore& resources) {
    std::vector<std::string> names{std::string(kPerfect)};
    for (const auto& profile : resources.AssetsOfType<PilotProfile>()) {
        // Keeps the first of equal names, so a "perfect" from content is not listed twice; this
        // matches Find, which returns the first match.
        if (std::find(names.begin(), names.end(), profile->pilotName) == names.end())
            names.push_back(profile->pilotName);
    }
    return names;
}

std::string PilotProfile::NameList(const engine::ResourceStore& resources) {
    std::string list;
    for (const std::string& name : Names(resources)) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// A negative time or speed has no meaning; it is read as no limit.
void PilotProfile::OnValidate(engine::AssetValidation& validation) {
    if (pilotName.empty()) validation.Warn("/pilotName", "expected the name --pilot calls the profile by, found none");
    for (const auto& [field, figure] : kFigures) {
        // A negative switchDecisionTime, for one, would become a negative countdown in
        // PilotLimits, which reads as no switch decided, so the tap would never come due. NaN
        // fails this comparison too and is also set to 0.
        if (this->*figure >= 0) continue;
        validation.Warn(std::string("/") + field, "expected 0 or more, found a negative number; read as 0");
        this->*figure = 0;
    }
}

void PilotProfile::Reflect(engine::TypeBuilder<PilotProfile>& type) {
    type.Name("PilotProfile")
        .Base<engine::Asset>()
        .Catalogue("Velmora/Pilot/PilotProfile")
        .Field("pilotName", &PilotProfile::pilotName)
        .Field("perceptionDelay", &PilotProfile::perceptionDelay)
        .Field("switchDecisionTime", &PilotProfile::switchDecisionTime)
        .Field("readTime", &PilotProfile::readTime)
        .Field("pointerSpeed", &PilotProfile::pointerSpeed)
        .Field("pointerAcceleration", &PilotProfile::pointerAcceleration)
        .Field("fittsIntercept", &PilotProfile::fittsIntercept)
        .Field("fittsSlope", &PilotProfile::fittsSlope)
        .Field("aimError", &PilotProfile::aimError)
        .Field("lapsesPerMinute", &PilotProfile::lapsesPerMinute)
        .Field("lapseDuration", &PilotProfile::lapseDuration);
}

}  // namespace game
