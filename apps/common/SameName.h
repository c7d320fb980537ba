#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace apps {

// Names a person types are matched in any case ("ShipArrow", "shiparrow", "ALL").
inline bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace apps
