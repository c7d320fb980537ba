#pragma once

#include "engine/script/ScriptNode.h"

namespace engine {

// Where a graph starts when its machine fires the event; passes the turn on
// through "out".
class OnEventNode : public ScriptNode {
public:
    std::string event;

    std::span<const ScriptPort> Ports() const override;
    bool StartsOn(std::string_view eventName) const override { return eventName == event; }
    void Run(const ScriptCall& call, std::string_view input) const override;
    void OnRead(ReadContext& context, const std::string& pointer) override;

    static void Reflect(TypeBuilder<OnEventNode>& type);
};

}  // namespace engine
