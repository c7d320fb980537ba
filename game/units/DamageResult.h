#pragma once

namespace game {

// A damage source's verdict on one contact.
struct DamageResult {
    bool dealDamage = false;
    bool sourceSurvives = true;

    friend bool operator==(const DamageResult&, const DamageResult&) = default;
};

}  // namespace game
