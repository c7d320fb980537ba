/*
 * Supplies the game-side types that the script tests run graphs against: a ship to read and
 * change, an app object that refers to it, and a node that finds the app. Graphs reach them
 * through the names given in the Reflect functions, so a changed string there breaks the JSON in
 * the tests.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/script/ScriptCall.h"
#include "engine/script/ScriptNode.h"

#include <array>

namespace engine::testing {

class Ship : public Behaviour {
public:
    bool banSwitching = false;
    int weaponColor = 0;
    // Reflected below through a getter alone, so a graph that tries to set it gets the "no
    // writable member" warning.
    float speed = 2.5f;
    int flashes = 0;

    void SetWeaponColor(int color) { weaponColor = color; }
    void Flash() { ++flashes; }

    static void Reflect(TypeBuilder<Ship>& type) {
        type.Name("Ship")
            .Base<Behaviour>()
            .Field("BanSwitching", &Ship::banSwitching)
            .Field("weaponColor", &Ship::weaponColor)
            .Property("Speed", [](const Ship& ship) { return ship.speed; })
            .Operation("SetWeaponColor", &Ship::SetWeaponColor)
            .Operation("Flash", &Ship::Flash);
    }
};

class App : public Component {
public:
    Ref<Ship> playerShip;

    static void Reflect(TypeBuilder<App>& type) { type.Name("App").Field("PlayerShip", &App::playerShip); }
};

// A game's own node kind: one value output "result", no inputs, no settings.
class GetAppNode : public ScriptNode {
public:
    std::span<const ScriptPort> Ports() const override { return kPorts; }
    // Looks the object up afresh at each evaluation and gives a null reference if the scene has no
    // "App" object. The port name can be ignored because there is just one output.
    Value Evaluate(const ScriptCall& call, std::string_view) const override {
        GameObject* root = call.Self().GetScene().FindByPath("App");
        return Ref<TrackedObject>(root ? root->GetComponent<App>() : nullptr);
    }

    static void Reflect(TypeBuilder<GetAppNode>& type) { type.Name("GetApp").Base<ScriptNode>(); }

private:
    static constexpr std::array kPorts{ScriptPort{"result", ScriptPort::Kind::ValueOut}};
};

}  // namespace engine::testing
