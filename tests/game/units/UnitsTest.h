#pragma once

#include "engine/Engine.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/units/DamageTakerBase.h"
#include "game/units/UnitBase.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace game::test {

// The "units" content (the project's layers, a homing bullet and a drifting
// enemy), with helpers that build units, bullets and takers in code.
class UnitsTest : public ::testing::Test, public GameTestEngine {
public:
    // Far enough from the origin that physics reports no contact with what stands there.
    static constexpr engine::Vec2 kOutOfReach{5.0f, 0.0f};

    UnitsTest() { LoadFixture("units"); }

    int Layer(std::string_view name) const { return engine.Settings().LayerIndex(name).value(); }

    engine::GameObject& NewObject(std::string name, engine::Vec2 position = {}) {
        engine::GameObject& object = engine.CreateObject(std::move(name));
        object.GetTransform().SetPosition(engine::ToVec3(position));
        return object;
    }

    // A unit flying at a constant velocity from the moment it is made.
    UnitBase& NewMovingUnit(engine::Vec2 position, engine::Vec2 velocity) {
        UnitBase& unit = NewObject("Unit", position).AddComponent<UnitBase>();
        unit.SetWorldVelocity(velocity);
        unit.bIsActivated = true;
        return unit;
    }

    // An enemy-like body: a solid circle of radius 0.5 with its health.
    DamageTakerBase& NewTaker(engine::Vec2 position, EUnitCamp camp, EHitType colour, int health = 10) {
        engine::GameObject& object = NewObject("Taker", position);
        object.SetLayer(Layer("Enemy"));
        object.AddComponent<engine::CircleCollider>().SetRadius(0.5f);
        object.AddComponent<engine::Rigidbody>();
        auto& taker = object.AddComponent<DamageTakerBase>();
        taker.unitCamp = camp;
        taker.hitType = colour;
        taker.SetHealth(health);
        return taker;
    }
};

}  // namespace game::test
