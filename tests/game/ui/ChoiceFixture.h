#pragma once

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRect.h"
#include "game/core/GameApp.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"
#include "game/player/PlayerStats.h"
#include "game/upgrades/UpgradeObject.h"
#include "game/upgrades/WorldModifierBase.h"
#include "tests/game/GameTestEngine.h"
#include "tests/game/core/ScriptedGenerator.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game::test {

// Writes its label into a shared list each time it is applied, so that a test
// sees which cards were applied, how often and in which order.
class RecordingModifier final : public WorldModifierBase {
public:
    RecordingModifier(std::string label, std::vector<std::string>& applied)
        : label_(std::move(label)), applied_(applied) {}

    void Apply(PlayerAirplane&, GameWorld&) const override { applied_.push_back(label_); }
    bool IsApplicable(const PlayerAirplane&, const GameWorld&) const override { return true; }

private:
    std::string label_;
    std::vector<std::string>& applied_;
};

// The shipped game scene after its first frame (the ship has its starting
// numbers), with card templates made on demand whose one modifier records its card's name. Panels are
// operated as a player does: a press and a release at the centre of an object's
// rect, through the interface input.
class ChoiceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.OpenShippedGame());
        game.RunFrames(1);
        game.RunUntilTheRunFlies();
    }

    GameApp& App() { return *RunRoot(); }
    GameWorld& World() { return *App().world; }
    PlayerAirplane& Ship() { return *App().PlayerShip(); }
    PlayerStats& Stats() { return Ship().PlayerStats(); }
    engine::GameObject& Object(std::string_view path) {
        engine::GameObject* object = game.engine.GetScene().FindByPath(path);
        if (!object) ADD_FAILURE() << "no object at " << path;
        return *object;
    }

    // A live object standing in for a card template: outside every canvas, so
    // never drawn or pressed itself.
    engine::Ref<UpgradeObject> Card(const std::string& name) {
        engine::GameObject& object = game.engine.CreateObject(name);
        UpgradeObject& card = object.AddComponent<UpgradeObject>();
        card.upgrades.push_back(std::make_shared<RecordingModifier>(name, applied));
        return card;
    }
    std::shared_ptr<ScriptedGenerator> Generator(std::initializer_list<const char*> cardNames) {
        auto generator = std::make_shared<ScriptedGenerator>();
        for (const char* name : cardNames) generator->draws.emplace_back(Card(name)->GetGameObject());
        return generator;
    }

    // Press and release on the centre of the object's rect.
    void Press(std::string_view path) {
        const engine::Vec2 centre = Object(path).GetComponent<engine::UiRect>()->GetScreenRect().Centre();
        input.Press(game.engine.GetScene(), centre);
        input.Release(game.engine.GetScene(), centre);
    }
    bool IsShown(std::string_view path) { return Object(path).IsActiveInHierarchy(); }
    // The names of the cards under a slot, in child order.
    std::vector<std::string> CardsUnder(std::string_view slotPath) {
        std::vector<std::string> names;
        for (const engine::Transform* child : Object(slotPath).GetTransform().Children()) {
            if (child->GetGameObject().GetComponent<UpgradeObject>() && !child->GetGameObject().IsBeingDestroyed()) {
                names.push_back(child->GetGameObject().GetName());
            }
        }
        return names;
    }
    bool RunIsPaused() { return World().Paused() && game.engine.GetTime().TimeScale() == 0; }

    GameTestEngine game;
    engine::UiInput input;
    std::vector<std::string> applied;
};

}  // namespace game::test
