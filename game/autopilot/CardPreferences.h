#pragma once

#include <cstddef>
#include <string_view>

namespace game {

// How the autopilot values the cards it is offered, by the card's template name: one table
// for the player's upgrades (best first) and one for the enemies' (worst for the ship first),
// each entry with the reason for its place. Cards the tables do not name (other content)
// rank after every named one.
class CardPreferences {
public:
    // Lower is better. A ship at half its health or less puts healing first.
    static std::size_t PlayerCardRank(std::string_view card, bool hurt);
    // Whether the card is worth taking rather than paying for another offer.
    static bool IsWorthTaking(std::string_view card, bool hurt);
    // Lower is worse for the ship, so struck out first.
    static std::size_t EnemyUpgradeRank(std::string_view card);
};

}  // namespace game
