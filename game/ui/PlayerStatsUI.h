#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/NumberLabel.h"

namespace engine {
class Slider;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerAirplane;

// The ship's own numbers on the display, refreshed every frame; the anti-matter
// count only when it changes.
class PlayerStatsUI final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> hp;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Slider> experienceBar;  // 0 to 1
    engine::Ref<engine::Text> score;
    engine::Ref<engine::Text> whiteDamage;
    engine::Ref<engine::Text> blackDamage;
    engine::Ref<engine::Text> round;
    engine::Ref<engine::Text> antiMatterCount;

    void OnStart() override;
    void OnUpdate() override;

    static void Reflect(engine::TypeBuilder<PlayerStatsUI>& type);

private:
    void PlayerStatsOnAntiMatterCountChanged(int delta);
    void ShowAntiMatterCount(const PlayerAirplane& ship);
    // The fraction of this level's experience gathered so far.
    static float ExperienceFraction(const PlayerAirplane& ship);

    NumberLabel hpShown_;
    NumberLabel whiteDamageShown_;
    NumberLabel blackDamageShown_;
    NumberLabel levelShown_;
    NumberLabel scoreShown_;
    NumberLabel roundShown_;
};

}  // namespace game
