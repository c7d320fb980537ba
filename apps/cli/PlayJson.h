#pragma once

#include "game/autopilot/RunReport.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace cli {

// The play command's JSON document: {"runs": [one object per run, in the order played],
// "summary": the figures of all runs and, under "ships", of each ship's runs}, with
// "interrupted": true when a signal stopped the play before every planned run was played.
// The names are documented in README.md, as scripts read them.
nlohmann::json PlayJson(const std::vector<game::RunReport>& runs, double realSeconds, bool interrupted);

// One run's object.
nlohmann::json RunJson(const game::RunReport& run);

}  // namespace cli
