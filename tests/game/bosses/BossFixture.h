#pragma once

#include "engine/Engine.h"
#include "game/bosses/BossElement.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"
#include "game/core/Section.h"
#include "game/player/PlayerAirplane.h"
#include "game/player/PlayerStats.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace game::test {

// The "bosses" content: a run whose world places a start section of height 4
// around the loading area at (0, -3), then a boss section of height 10 right
// above it, whose `entered` list activates its inactive child "Boss". The camera
// stands at the origin with a view of height 10; the ship fires neutral bullets
// that hurt elements of either colour. "RingScene" holds a ring boss (core, four
// outer and four inner elements), "SwarmScene" a swarm boss of three layers.
class BossFixture : public ::testing::Test {
protected:
    explicit BossFixture(const std::string& scene) {
        game.LoadFixture("bosses");
        game.OpenScene(scene);
    }

    GameWorld& World() { return *RunWorld(); }
    PlayerStats& Stats() { return RunShip()->PlayerStats(); }
    GameWorldNumerics& Numerics() { return World().WorldNumerics(); }

    // The boss section the world stacked, and its boss (inactive until entered).
    Section& BossSection() {
        for (const engine::Ref<Section>& section : World().ActiveSections()) {
            if (section && section->GetTransform().Find("Boss")) return *section;
        }
        throw std::logic_error("the world placed no boss section");
    }
    engine::GameObject& BossObject() { return BossSection().GetTransform().Find("Boss")->GetGameObject(); }
    template <class T>
    T& BossAs() {
        return *BossObject().GetComponent<T>();
    }
    BossElement& Element(std::string_view path) {
        return *BossObject().GetTransform().Find(path)->GetGameObject().GetComponent<BossElement>();
    }

    // Activates the boss directly, as its section would, and runs its first frame.
    void StartFight(double frame = GameTestEngine::kFrame) {
        BossObject().SetActive(true);
        game.engine.Tick(frame);
    }
    // Keeps the ship's bullets out of tests that kill elements themselves.
    void HoldFire() { RunShip()->SetEnabled(false); }
    // Deaths the way a hit brings them.
    static void Kill(BossElement& element) { element.TakeDamage(element.health); }

    void CountBossDestroyed() {
        Stats().bossDestroyed.Subscribe([this] { ++bossDestroyedRaised; });
    }

    GameTestEngine game;
    int bossDestroyedRaised = 0;
};

}  // namespace game::test
