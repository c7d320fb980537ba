/*
 * Turns a card's name into a number that PanelChoice can compare, where the lowest number wins.
 * The order of the two constant tables is the whole policy: a card's rank is its index, found by a
 * linear search. The player's table also serves as a yes-or-no test, split at one named card, and
 * a hurt ship moves healing ahead of that order. Nothing is stored between calls, so the same name
 * and health state give the same answer.
 */
#include "game/autopilot/CardPreferences.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// An entry holds no rank of its own: moving a line within a table changes which card is chosen.
struct Preference {
    std::string_view card;
    std::string_view reason;
};

// The autopilot dodges well but aims roughly, and runs end when the ship dies: health first,
// then what kills more of what it flies under, then what needs play it does not have.
constexpr std::array kPlayerCards{
    Preference{"CardVitality", "two more hits survived, for good"},
    Preference{"CardDamageBoth", "more damage in whichever colour the ship flies"},
    Preference{"CardFireRate", "more shots, in both colours"},
    Preference{"CardFrenzy", "more shots, in both colours"},
    Preference{"CardSpreadFront", "a wider volley hits what the rough aim misses"},
    Preference{"CardMaxHealth", "one more hit survived"},
    Preference{"CardHomingStrong", "bullets find the targets the rough aim misses"},
    Preference{"CardDamageWhite", "more damage, in one colour only"},
    Preference{"CardDamageBlack", "more damage, in one colour only"},
    Preference{"CardPierce", "keeps shots going through the enemies of the ship's colour"},
    Preference{"CardHoming", "bullets turn a little toward targets"},
    Preference{"CardBounce", "shots off enemies of the ship's colour may still hit"},
    Preference{"CardSpreadBack", "the rear gun shoots where enemies have passed"},
    Preference{"CardSwitchDamage", "the autopilot switches colour for cover, not for this"},
    Preference{"CardSwitchSpeed", "the autopilot switches colour for cover, not for this"},
    Preference{"CardSwitchSpeedMinor", "the autopilot switches colour for cover, not for this"},
    Preference{"CardExperience", "levels only lead to more cards"},
    Preference{"CardInsight", "levels only lead to more cards"},
    Preference{"CardHeal", "heals nothing at full health (first when hurt)"},
    Preference{"CardAutoSwitch", "switching after every volley undoes the cover the autopilot chooses"},
};

// Cards from here on are not worth keeping when another offer is affordable.
constexpr std::string_view kFirstPoorCard = "CardSwitchDamage";

// Enemy fire and bodies are what kill the ship; tougher enemies only take longer.
constexpr std::array kEnemyUpgrades{
    Preference{"CardEnemyShootBoth", "more bullets from every enemy"},
    Preference{"CardEliteGunner", "tough enemies that fire fast"},
    Preference{"CardEnemyAmountBoth", "more enemies of both colours, so more bullets and bodies"},
    Preference{"CardEnemySpeedBoth", "less time to dodge, in both colours"},
    Preference{"CardEnemyShootWhite", "more bullets, from one colour"},
    Preference{"CardEnemyShootBlack", "more bullets, from one colour"},
    Preference{"CardEliteRammer", "tough enemies that charge"},
    Preference{"CardEnemyAmountWhite", "more enemies of one colour"},
    Preference{"CardEnemyAmountBlack", "more enemies of one colour"},
    Preference{"CardEnemySpeedWhite", "less time to dodge one colour"},
    Preference{"CardEnemySpeedBlack", "less time to dodge one colour"},
    Preference{"CardEnemyHealthBoth", "slower kills, no danger by itself"},
    Preference{"CardEnemyHealthWhite", "slower kills of one colour"},
    Preference{"CardEnemyHealthBlack", "slower kills of one colour"},
};

template <std::size_t Count>
std::size_t RankIn(const std::array<Preference, Count>& table, std::string_view card) {
    // The first match counts, so a name listed twice would take its earlier place.
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const Preference& entry) { return entry.card == card; });
    // With no match, found is the table's end, which gives Count: 20 for the player's cards, 14
    // for the enemies'.
    return static_cast<std::size_t>(found - table.begin());
}

constexpr std::string_view kHealingCard = "CardHeal";

}  // namespace

// When hurt, every other card moves down by one to leave 0 to healing alone: CardVitality goes
// from 0 to 1, and a card not in the table from 20 to 21. At good health CardHeal stays at its
// table place, 18.
std::size_t CardPreferences::PlayerCardRank(std::string_view card, bool hurt) {
    if (hurt) return card == kHealingCard ? 0 : RankIn(kPlayerCards, card) + 1;
    return RankIn(kPlayerCards, card);
}

// The boundary card must stay in the player's table, or its rank would become 20 and every listed
// card would pass. It now ranks 13, so CardSpreadBack at 12 is worth taking, while
// CardSwitchDamage and unlisted cards are not.
bool CardPreferences::IsWorthTaking(std::string_view card, bool hurt) {
    return (hurt && card == kHealingCard) || RankIn(kPlayerCards, card) < RankIn(kPlayerCards, kFirstPoorCard);
}

std::size_t CardPreferences::EnemyUpgradeRank(std::string_view card) { return RankIn(kEnemyUpgrades, card); }

}  // namespace game
