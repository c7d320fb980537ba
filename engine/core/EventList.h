#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/Value.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// An event wired in two ways: calls set in data (an operation of a component on
// a target object, with an optional argument) and listeners added while the game
// runs. Raising it runs the calls in order, then the listeners. Copies of a
// hierarchy carry the calls, with targets remapped, but never the listeners.
class EventList {
public:
    struct Call {
        Ref<GameObject> target;
        std::string component;  // registered type name
        std::string operation;
        Value argument;
    };

    std::span<const Call> Calls() const { return calls_; }
    void SetCalls(std::vector<Call> calls) { calls_ = std::move(calls); }

    int AddListener(std::function<void()> listener) { return listeners_.Subscribe(std::move(listener)); }
    void RemoveListener(int id) { listeners_.Unsubscribe(id); }
    void RemoveAllListeners() { listeners_.Clear(); }

    void Raise();

private:
    static void Invoke(const Call& call);

    std::vector<Call> calls_;
    Event<> listeners_;
};

// Data form: [{"target": reference, "component": "Type", "operation": "Name",
// "argument": value}], "argument" only for operations that take one.
template <>
struct FieldCodec<EventList> {
    static void Read(const nlohmann::json& json, EventList& out, ReadContext& context, const std::string& pointer);
    static void Copy(const EventList& source, EventList& destination, CopyContext& context);
};

}  // namespace engine
