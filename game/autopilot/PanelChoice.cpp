#include "game/autopilot/PanelChoice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSnapshot.h"
#include "game/autopilot/CardPreferences.h"
#include "game/player/PlayerAirplane.h"
#include "game/upgrades/UpgradeObject.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace game {

namespace {

// The buttons that take the card under them: the level-up panel's slots and the after-boss list's two.
constexpr std::array<std::string_view, 5> kCardButtons{"Slot0", "Slot1", "Slot2", "Left", "Right"};
constexpr std::string_view kStrikeOutButton = "StrikeOut";  // beside its card, in the card's slot
constexpr std::string_view kRerollButton = "ReRoll";

// The other buttons worth pressing, best first: start a run, open a pending level, confirm the
// enemies' upgrades, revive, else restart or go back, close the card book's page, and refuse a
// card only when none can be taken. The menu's card book leads nowhere, so it is left alone.
constexpr std::array<std::string_view, 8> kButtonsByPreference{"StartButton",   "LevelUpButton", "Confirm",
                                                               "ReviveButton",  "RestartButton", "BackButton",
                                                               "CloseButton",   "NoUpgrade"};

bool Named(const PanelChoice::Button& button, std::string_view name) {
    return button.selectable->GetGameObject().GetName() == name;
}

bool IsCardButton(const engine::Selectable& button) {
    return std::find(kCardButtons.begin(), kCardButtons.end(), button.GetGameObject().GetName()) != kCardButtons.end();
}

// The card shown under an object: a child carrying the card's upgrades, not on its way out.
const engine::GameObject* CardUnder(const engine::GameObject& object) {
    for (const engine::Transform* child : object.GetTransform().Children()) {
        const engine::GameObject& card = child->GetGameObject();
        if (!card.IsBeingDestroyed() && card.GetComponent<UpgradeObject>()) return &card;
    }
    return nullptr;
}

std::string CardBeside(const PanelChoice::Button& button) {
    const engine::Transform* slot = button.selectable->GetTransform().Parent();
    const engine::GameObject* card = slot ? CardUnder(slot->GetGameObject()) : nullptr;
    return card ? card->GetName() : std::string();
}

bool IsHurt(const PlayerAirplane* ship) { return ship && ship->Health * 2 <= ship->MaxHealth; }

// The pressable button with the lowest rank; none among no candidates.
template <class Rank>
std::optional<PanelChoice::Button> Lowest(const std::vector<PanelChoice::Button>& buttons, Rank rank) {
    std::optional<PanelChoice::Button> best;
    std::size_t bestRank = 0;
    for (const PanelChoice::Button& button : buttons) {
        const std::optional<std::size_t> value = rank(button);
        if (!value || (best && *value >= bestRank)) continue;
        best = button;
        bestRank = *value;
    }
    return best;
}

// The enemies' upgrade that would hurt most, while anti-matter pays for striking it out.
std::optional<PanelChoice::Button> WorstEnemyUpgrade(const std::vector<PanelChoice::Button>& buttons) {
    return Lowest(buttons, [](const PanelChoice::Button& button) -> std::optional<std::size_t> {
        if (!Named(button, kStrikeOutButton)) return std::nullopt;
        return CardPreferences::EnemyUpgradeRank(CardBeside(button));
    });
}

std::optional<PanelChoice::Button> BestCardOrReroll(const std::vector<PanelChoice::Button>& buttons,
                                                    const PlayerAirplane* ship) {
    const bool hurt = IsHurt(ship);
    const auto best = Lowest(buttons, [&](const PanelChoice::Button& button) -> std::optional<std::size_t> {
        if (!IsCardButton(*button.selectable)) return std::nullopt;
        return CardPreferences::PlayerCardRank(PanelChoice::CardTakenBy(*button.selectable), hurt);
    });
    if (!best || CardPreferences::IsWorthTaking(PanelChoice::CardTakenBy(*best->selectable), hurt)) return best;
    const auto reroll =
        std::find_if(buttons.begin(), buttons.end(), [](const auto& button) { return Named(button, kRerollButton); });
    return reroll != buttons.end() ? *reroll : best;
}

std::optional<PanelChoice::Button> FirstByPreference(const std::vector<PanelChoice::Button>& buttons) {
    return Lowest(buttons, [](const PanelChoice::Button& button) -> std::optional<std::size_t> {
        const auto found = std::find(kButtonsByPreference.begin(), kButtonsByPreference.end(),
                                     button.selectable->GetGameObject().GetName());
        if (found == kButtonsByPreference.end()) return std::nullopt;
        return static_cast<std::size_t>(found - kButtonsByPreference.begin());
    });
}

bool IsKnownButton(const engine::GameObject& object) {
    const std::string& name = object.GetName();
    return std::find(kCardButtons.begin(), kCardButtons.end(), name) != kCardButtons.end() ||
           std::find(kButtonsByPreference.begin(), kButtonsByPreference.end(), name) != kButtonsByPreference.end() ||
           name == kStrikeOutButton || name == kRerollButton;
}

// Only a selectable that takes the pointer, under a canvas, can be pressed; the screen need
// not be laid out to know that none of those wanted is up.
template <class Wanted>
bool AnyButtonUp(const engine::Scene& scene, Wanted wanted) {
    const auto live = scene.LiveComponents<engine::Selectable>();
    return std::any_of(live.begin(), live.end(), [&](const engine::Component* component) {
        const auto* selectable = engine::ComponentCast<engine::Selectable>::From(*component);
        return selectable->AcceptsPointer() && wanted(selectable->GetGameObject()) &&
               selectable->GetGameObject().GetComponentInParent<engine::Canvas>();
    });
}

}  // namespace

// The screen does not change while it is read, so it is laid out once for every button's hit test.
std::vector<PanelChoice::Button> PanelChoice::PressableButtons(const engine::Scene& scene) {
    std::vector<Button> found;
    if (!AnyButtonUp(scene, [](const engine::GameObject&) { return true; })) return found;
    const engine::UiSnapshot screen(scene);
    for (const std::vector<engine::UiPlacement>& placements : screen.Canvases()) {
        for (const engine::UiPlacement& placement : placements) {
            auto* selectable = placement.object->GetComponent<engine::Selectable>();
            if (!selectable || !selectable->AcceptsPointer()) continue;
            const engine::Vec2 centre = placement.frame.rect.Centre();
            const engine::GameObject* top = screen.TopmostTargetAt(centre);
            if (top && engine::UiInput::SelectableFor(*top) == selectable) found.push_back({selectable, centre});
        }
    }
    return found;
}

bool PanelChoice::AnyKnownButtonUp(const engine::Scene& scene) { return AnyButtonUp(scene, IsKnownButton); }

std::optional<PanelChoice::Button> PanelChoice::Choose(const std::vector<Button>& buttons, const PlayerAirplane* ship) {
    if (buttons.empty()) return std::nullopt;  // most frames of play
    if (auto strike = WorstEnemyUpgrade(buttons)) return strike;
    if (auto card = BestCardOrReroll(buttons, ship)) return card;
    return FirstByPreference(buttons);
}

std::string PanelChoice::CardTakenBy(const engine::Selectable& button) {
    if (!IsCardButton(button)) return {};
    const engine::GameObject* card = CardUnder(button.GetGameObject());
    return card ? card->GetName() : std::string();
}

}  // namespace game
