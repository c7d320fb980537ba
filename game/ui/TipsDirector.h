#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/TipText.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <deque>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The first run's teacher: when a situation first arises it shows its tip for a few seconds,
// once per player (the settings file remembers the tips seen) and only while the player's
// tips are on. A new tip holds the world for a moment (`holdSeconds`) so that it is read
// before play goes on, then stays on screen while the run flies. A tip never covers the ship:
// it shows above the field while the ship flies in the lower half, below it otherwise. Tips
// wait for one another, and their time stands still while the player's pause is open.
class TipsDirector final : public engine::Behaviour {
public:
    // Every situation a tip is shown for, in the order a first run usually meets them.
    static constexpr std::array<std::string_view, 7> kTipNames{"Steer", "Colours", "Switch", "Drops",
                                                               "LevelUp", "Band", "Boss"};

    std::vector<TipText> tips;
    engine::Ref<engine::GameObject> topSlot;
    engine::Ref<engine::Text> topText;
    engine::Ref<engine::GameObject> bottomSlot;
    engine::Ref<engine::Text> bottomText;
    engine::Ref<engine::GameObject> enemyUpgradeView;  // its opening is the band's situation
    float showSeconds = 5;
    float holdSeconds = 1.5f;  // of the showing, how long the world stands still
    float coloursAfterSeconds = 6;  // the colour rule follows the steering once the player has flown a little

    // The tip on screen; empty while none is.
    std::string_view Showing() const { return showing_; }

    void OnStart() override;
    void OnUpdate() override;

    static void Reflect(engine::TypeBuilder<TipsDirector>& type);

private:
    void NoticeSituations();
    void Offer(std::string_view tip);
    void ShowNext();
    void Hide();
    void HoldWorld(bool held);
    void PlaceAwayFromShip();
    const TipText* TextOf(std::string_view tip) const;
    static std::size_t IndexOf(std::string_view tip);
    bool Settled(std::string_view tip) const { return settled_.test(IndexOf(tip)); }

    std::deque<std::string_view> waiting_;
    // Tips that will not be offered again while this scene lasts: seen already, or without a
    // text. Nothing in a run forgets a tip seen (only the menu does, and a run follows), so a
    // returning player's frames skip the situations altogether.
    std::bitset<kTipNames.size()> settled_;
    std::string_view showing_;
    double shownFor_ = 0;
    double flownFor_ = 0;
};

}  // namespace game
