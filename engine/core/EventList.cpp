/*
 * Reads lists of event calls from JSON, copies them between hierarchies and runs them. Reading
 * looks up the type, the receiver and the operation of each call to report mistakes at their place
 * in the data, but keeps only the names. Invoke looks them up again at every raise, since the
 * target may be gone or changed by then. Both steps find the receiver through ReceiverOf, so a
 * call is aimed by the same rule when it is checked and when it runs.
 */
#include "engine/core/EventList.h"

#include "engine/core/CoreServices.h"
#include "engine/core/Guarded.h"
#include "engine/platform/Log.h"
#include "engine/reflect/TypeRegistry.h"

#include <optional>

namespace engine {

namespace {

// What a call of `type` lands on: the target itself for the scene object's own
// operations, else the first of its components of that type.
TrackedObject* ReceiverOf(GameObject& target, const TypeInfo& type) {
    if (type.kind == TypeKind::SceneObject) return &target;
    // A component of a derived type also answers to the name of its base type. With several
    // matches the first in component order receives the call, and the others are never reached by
    // it.
    for (const auto& component : target.Components()) {
        if (component->GetType().IsA(type)) return component.get();
    }
    return nullptr;
}

std::string ArgumentDescription(ValueKind kind) {
    if (kind == ValueKind::None) return "no argument";
    if (kind == ValueKind::Object) return "an object, which data cannot give";
    return std::string(ValueKindName(kind));
}

// Gives the value only when the JSON type fits the kind. A Float takes any JSON number, so a
// written 3 becomes 3.0f, while a Bool does not take 0 or 1. None and Object fall to the default
// and give nothing, which makes an argument for an operation without one an error.
std::optional<Value> ArgumentValue(const nlohmann::json& json, ValueKind kind) {
    switch (kind) {
        case ValueKind::Bool:
            if (json.is_boolean()) return Value(json.get<bool>());
            break;
        case ValueKind::Int:
            if (IsInt(json)) return Value(json.get<int>());
            break;
        case ValueKind::Float:
            if (json.is_number()) return Value(json.get<float>());
            break;
        case ValueKind::String:
            if (json.is_string()) return Value(json.get<std::string>());
            break;
        default:
            break;
    }
    return std::nullopt;
}

// The argument must be what the operation takes: absent when it takes none.
bool ReadArgument(const nlohmann::json& json, const OperationInfo& operation, const std::string& signature, Value& out,
                  ReadContext& context, const std::string& pointer) {
    const auto argument = json.find("argument");
    // Only a missing member counts as absent. A written "argument": null is found here, fits no
    // kind below and is reported. When the operation takes none, `out` keeps the value it came
    // with.
    if (argument == json.end()) {
        if (operation.argument == ValueKind::None) return true;
        context.Error(pointer,
                      "expected an \"argument\": " + signature + " takes " + ArgumentDescription(operation.argument));
        return false;
    }
    auto value = ArgumentValue(*argument, operation.argument);
    if (!value) {
        context.Error(JsonPointerChild(pointer, "argument"), std::string("expected ") +
                                                                 ArgumentDescription(operation.argument) + " for " +
                                                                 signature + ", found " + JsonTypeName(*argument));
        return false;
    }
    out = std::move(*value);
    return true;
}

// The returned string lives inside `call`, so it may be used only while that JSON object exists
// unchanged. Null means that the error has already been reported.
const std::string* StringMember(const nlohmann::json& call, const char* key, ReadContext& context,
                                const std::string& pointer) {
    const auto found = call.find(key);
    if (found == call.end()) {
        context.Error(pointer, std::string("expected a call with \"") + key + "\"");
        return nullptr;
    }
    if (!found->is_string()) {
        context.Error(JsonPointerChild(pointer, key), std::string("expected a string, found ") + JsonTypeName(*found));
        return nullptr;
    }
    return found->get_ptr<const std::string*>();
}

// Everything about a call is checked here, so that raising it later cannot fail
// on a name that content got wrong.
std::optional<EventList::Call> ReadCall(const nlohmann::json& json, ReadContext& context, const std::string& pointer) {
    if (!json.is_object()) {
        context.Error(pointer, std::string("expected a call {\"target\", \"component\", \"operation\"}, found ") +
                                   JsonTypeName(json));
        return std::nullopt;
    }
    // An unknown member is reported, but there is no return here: the call is still read and can
    // still be kept.
    for (const auto& [key, value] : json.items()) {
        if (key != "target" && key != "component" && key != "operation" && key != "argument")
            context.Error(JsonPointerChild(pointer, key), "unknown member of a call");
    }
    EventList::Call call;
    const auto target = json.find("target");
    // A missing target is reported at the call itself, as there is no member to point at; a null
    // one is reported at the member.
    if (target == json.end() || target->is_null()) {
        context.Error(target == json.end() ? pointer : JsonPointerChild(pointer, "target"),
                      "expected a call with a target object");
        return std::nullopt;
    }
    FieldCodec<Ref<GameObject>>::Read(*target, call.target, context, JsonPointerChild(pointer, "target"));
    // Both names are read before either is tested, so a call lacking both gets two errors in one
    // reading.
    const std::string* component = StringMember(json, "component", context, pointer);
    const std::string* operationName = StringMember(json, "operation", context, pointer);
    if (!call.target || !component || !operationName) return std::nullopt;

    const TypeInfo* type = context.Types().FindByName(*component);
    if (!type || (type->kind != TypeKind::Component && type->kind != TypeKind::SceneObject)) {
        context.Error(JsonPointerChild(pointer, "component"),
                      "expected a component type or GameObject, '" + *component + "' is not one");
        return std::nullopt;
    }
    // This looks at the components the target has now, so they must already be attached when the
    // list is read.
    if (!ReceiverOf(*call.target, *type)) {
        context.Error(JsonPointerChild(pointer, "target"),
                      "expected an object carrying " + *component + ", '" + call.target->GetName() + "' has none");
        return std::nullopt;
    }
    const OperationInfo* operation = type->FindOperation(*operationName);
    if (!operation) {
        context.Error(JsonPointerChild(pointer, "operation"),
                      "expected an operation of " + *component + ", '" + *operationName + "' is not one");
        return std::nullopt;
    }
    call.component = *component;
    call.operation = *operationName;
    // The joined name, such as "Door.Open", serves only for the error text. An operation without
    // an argument leaves call.argument default constructed.
    if (!ReadArgument(json, *operation, *component + "." + *operationName, call.argument, context, pointer)) {
        return std::nullopt;
    }
    return call;
}

}  // namespace

void EventList::Raise() {
    // A call may change the list; only calls present when the raise began can run.
    const std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count && i < calls_.size(); ++i) Invoke(calls_[i]);
    // Listeners run even when an operation above has failed, because Invoke catches and logs that
    // failure. An exception from a listener is not caught here and reaches whoever raised the
    // event.
    listeners_.Raise();
}

void EventList::Invoke(const Call& call) {
    GameObject* target = call.target.Get();
    if (!target) return;  // destroyed since: nothing left to call
    // An unknown type leaves both the receiver and the operation null, so the one check below
    // covers a missing type, a missing component and a missing operation.
    const TypeInfo* type = target->GetCore().Types().FindByName(call.component);
    TrackedObject* receiver = type ? ReceiverOf(*target, *type) : nullptr;
    const OperationInfo* operation = type ? type->FindOperation(call.operation) : nullptr;
    if (!receiver || !operation) {
        target->GetCore().GetLog().Error("Event call " + call.component + "." + call.operation + " on '" +
                                           target->GetName() + "' has no receiver.");
        return;
    }
    // The operation may be declared by a base of the named type, so the receiver is cast to the
    // declaring type before it is invoked. A failure ends this call only, and Raise goes on with
    // the next.
    Guarded(
        target->GetCore().GetLog(),
        [&] { operation->invoke(type->DeclaringType(call.operation)->cast(receiver), call.argument); },
        [&] {
            // The receiver is the scene object itself when the call names that type. The cast then
            // gives null, and the object's name is used for the description.
            const auto* component = dynamic_cast<const Component*>(receiver);
            return "The event call " + operation->name + " of " +
                   (component ? Describe(*component) : "object '" + target->GetName() + "'");
        });
}

// Anything but an array leaves `out` as it was, while an empty array clears its calls. A call that
// cannot be read is left out and the rest keep their order. Error pointers count positions in the
// JSON: with the first and third of three calls bad, the errors stand at 0 and 2 and one call is
// kept.
void FieldCodec<EventList>::Read(const nlohmann::json& json, EventList& out, ReadContext& context,
                                 const std::string& pointer) {
    if (!json.is_array()) {
        return context.Error(pointer, std::string("expected an array of calls, found ") + JsonTypeName(json));
    }
    std::vector<EventList::Call> calls;
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (auto call = ReadCall(json[i], context, JsonPointerChild(pointer, i))) calls.push_back(std::move(*call));
    }
    out.SetCalls(std::move(calls));
}

// The calls are copied in full before only their targets are exchanged, so component names,
// operations and arguments are the same in both lists. Listeners already on the destination stay,
// as SetCalls replaces the calls alone.
void FieldCodec<EventList>::Copy(const EventList& source, EventList& destination, CopyContext& context) {
    std::vector<EventList::Call> calls(source.Calls().begin(), source.Calls().end());
    for (EventList::Call& call : calls) call.target.Reset(context.Remap(call.target.Get()));
    destination.SetCalls(std::move(calls));
}

}  // namespace engine
