/*
 * Moves field values between JSON, C++ objects and their clones. Reading starts at ReadFields or
 * ReadRecord, which look up each member in the registered type and hand it to that field's codec;
 * the codecs end in the Read functions here and may come back to ReadRecord for nested records. A
 * problem in content goes to the ReadContext with the JSON Pointer of the place, and reading
 * carries on with the other fields. Writing and copying walk the same registered fields, a copy
 * taking the type's CopyPlan where it fits.
 */
#include "engine/reflect/FieldCodec.h"

#include "engine/reflect/TypeRegistry.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// Keys may contain the two characters that JSON Pointer reserves, so "a/b~c" becomes "a~1b~0c".
// Going character by character keeps the "~" of a new escape from being escaped again.
std::string EscapePointerToken(std::string_view token) {
    std::string escaped;
    for (const char c : token) {
        if (c == '~')
            escaped += "~0";
        else if (c == '/')
            escaped += "~1";
        else
            escaped += c;
    }
    return escaped;
}

// The one loop that copies fields, for objects and records alike; `selfOf` gives
// the pointer a declaring type's accessors take.
template <class SelfOf>
void CopyEachField(const TypeInfo& type, SelfOf selfOf, CopyContext& context) {
    // The type's own fields come first and its bases' after them, the order CopyPlan keeps too.
    // The pointers are fetched again for each declaring type because its part of an object may sit
    // at another address.
    for (const TypeInfo* owner = &type; owner; owner = owner->base) {
        const auto [source, destination] = selfOf(*owner);
        for (const FieldInfo& field : owner->fields) {
            if (field.serialized) field.copy(source, destination, context);
        }
    }
}

}  // namespace

std::string JsonPointerChild(const std::string& pointer, std::string_view key) {
    return pointer + "/" + EscapePointerToken(key);
}

std::string JsonPointerChild(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

const char* JsonTypeName(const nlohmann::json& value) { return value.type_name(); }

// Non-negative numbers from a parsed file are stored unsigned and are compared as such:
// 18446744073709551615 taken as a signed 64-bit number would be -1 and pass. A number written as
// 3.0 is a float to the JSON library and is refused.
bool IsInt(const nlohmann::json& json) {
    constexpr std::int64_t kLowest = std::numeric_limits<int>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<int>::max();
    if (json.is_number_unsigned()) return json.get<std::uint64_t>() <= static_cast<std::uint64_t>(kHighest);
    return json.is_number_integer() && json.get<std::int64_t>() >= kLowest && json.get<std::int64_t>() <= kHighest;
}

void ReadInt(const nlohmann::json& json, int& out, ReadContext& context, const std::string& pointer) {
    if (!json.is_number_integer())
        return context.Error(pointer, std::string("expected an integer, found ") + JsonTypeName(json));
    // The type is already known to be right here, so the message gives the range and the number
    // found.
    if (!IsInt(json)) {
        return context.Error(pointer, "expected an integer from " + std::to_string(std::numeric_limits<int>::min()) +
                                          " to " + std::to_string(std::numeric_limits<int>::max()) + ", found " +
                                          json.dump());
    }
    out = json.get<int>();
}

void FieldCodec<Vec2Int>::Read(const nlohmann::json& json, Vec2Int& out, ReadContext& context,
                               const std::string& pointer) {
    constexpr const char* kExpected = "a pair of integers [x, y]";
    // Two members with both names present leave no room for a third, so an unknown member is
    // refused here as well. The lookups below also rely on it: reading an absent key of a const
    // object is undefined.
    const bool pair = (json.is_array() && json.size() == 2) ||
                      (json.is_object() && json.size() == 2 && json.contains("x") && json.contains("y"));
    if (!pair) return context.Error(pointer, std::string("expected ") + kExpected + ", found " + json.dump());
    const bool isArray = json.is_array();
    const nlohmann::json& x = isArray ? json[0] : json["x"];
    const nlohmann::json& y = isArray ? json[1] : json["y"];
    // Each half is read and reported by itself: two bad numbers give two errors, and a good x is
    // stored even when y is bad.
    ReadInt(x, out.x, context, isArray ? JsonPointerChild(pointer, std::size_t{0}) : JsonPointerChild(pointer, "x"));
    ReadInt(y, out.y, context, isArray ? JsonPointerChild(pointer, std::size_t{1}) : JsonPointerChild(pointer, "y"));
}

void ReadInt64(const nlohmann::json& json, std::int64_t& out, ReadContext& context, const std::string& pointer) {
    constexpr auto kHighest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (!json.is_number_integer())
        return context.Error(pointer, std::string("expected an integer, found ") + JsonTypeName(json));
    // Only unsigned storage can exceed the signed range; 9223372036854775808 would otherwise turn
    // into the lowest negative number.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > kHighest)
        return context.Error(pointer, "expected a 64-bit signed integer, found " + json.dump());
    out = json.get<std::int64_t>();
}

// The first `required` keys must be present and the rest are optional; entries that are not given
// keep what the caller put in `out`, which is how defaults work. With keys x, y, z and two
// required, [1, 2] leaves out[2] alone. False means the error has been reported and `out` may be
// partly overwritten, so callers pass a local array and assign their target only on true.
bool ReadFloats(const nlohmann::json& json, std::initializer_list<const char*> keys, float* out, std::size_t required,
                ReadContext& context, const std::string& pointer, const char* expected) {
    const std::size_t maximum = keys.size();
    if (json.is_array()) {
        if (json.size() < required || json.size() > maximum) {
            context.Error(pointer,
                          std::string("expected ") + expected + ", found an array of " + std::to_string(json.size()));
            return false;
        }
        for (std::size_t i = 0; i < json.size(); ++i) {
            if (!json[i].is_number()) {
                context.Error(JsonPointerChild(pointer, i),
                              std::string("expected a number, found ") + JsonTypeName(json[i]));
                return false;
            }
            out[i] = json[i].get<float>();
        }
        return true;
    }
    if (json.is_object()) {
        std::size_t index = 0;
        for (const char* key : keys) {
            const auto found = json.find(key);
            if (found != json.end()) {
                if (!found->is_number()) {
                    context.Error(JsonPointerChild(pointer, key),
                                  std::string("expected a number, found ") + JsonTypeName(*found));
                    return false;
                }
                out[index] = found->get<float>();
            } else if (index < required) {
                context.Error(pointer, std::string("expected ") + expected + ", missing \"" + key + "\"");
                return false;
            }
            // The index moves on for an absent optional key too, so that each later key still
            // lands in its own place.
            ++index;
        }
        // An object must not hold other members: a misspelt optional key would otherwise quietly
        // leave the default in force.
        for (const auto& member : json.items()) {
            const std::string& key = member.key();
            if (std::find_if(keys.begin(), keys.end(), [&](const char* k) { return key == k; }) == keys.end()) {
                context.Error(JsonPointerChild(pointer, key), std::string("unknown member; expected ") + expected);
                return false;
            }
        }
        return true;
    }
    context.Error(pointer, std::string("expected ") + expected + ", found " + JsonTypeName(json));
    return false;
}

void FieldCodec<Quat>::Read(const nlohmann::json& json, Quat& out, ReadContext& context, const std::string& pointer) {
    // A bare number is an angle in degrees. The other form needs all four numbers, so the starting
    // values of `v` never reach the result.
    if (json.is_number()) {
        out = RotationZ(json.get<float>());
        return;
    }
    float v[4] = {0, 0, 0, 1};
    if (ReadFloats(json, {"x", "y", "z", "w"}, v, 4, context, pointer, "degrees about z or a quaternion [x, y, z, w]"))
        out = Normalized(Quat{v[0], v[1], v[2], v[3]});
}

void FieldCodec<Bounds>::Read(const nlohmann::json& json, Bounds& out, ReadContext& context,
                              const std::string& pointer) {
    const std::string expected = R"(a box {"center": [x, y], "extents": [x, y]})";
    if (!json.is_object())
        return context.Error(pointer, "expected " + expected + ", found " + JsonTypeName(json));
    for (const auto& [key, value] : json.items()) {
        if (key != "center" && key != "extents")
            return context.Error(JsonPointerChild(pointer, key), "unknown member; expected " + expected);
    }
    // Filled apart from `out`, so that a box with a bad or missing vector leaves the field as it
    // was.
    Bounds box;
    for (const auto& [key, vector] : {std::pair{"center", &box.center}, std::pair{"extents", &box.extents}}) {
        const auto found = json.find(key);
        if (found == json.end())
            return context.Error(pointer, "expected " + expected + ", missing \"" + key + "\"");
        // A missing z stays 0: [3, 4] reads as (3, 4, 0).
        float v[3] = {0, 0, 0};
        if (!ReadFloats(*found, {"x", "y", "z"}, v, 2, context, JsonPointerChild(pointer, key),
                        "a vector [x, y] or [x, y, z]"))
            return;
        *vector = {v[0], v[1], v[2]};
    }
    out = box;
}

void FieldCodec<AnimationCurve>::Read(const nlohmann::json& json, AnimationCurve& out, ReadContext& context,
                                      const std::string& pointer) {
    if (json.is_number()) {
        out = AnimationCurve::Constant(json.get<float>());
        return;
    }
    if (!json.is_array()) {
        return context.Error(pointer, std::string("expected a number or a list of keys, found ") + JsonTypeName(json));
    }
    // One bad key drops the whole list and keeps the field's former curve. Tangents that are not
    // given are 0, so [0.5, 2] becomes the key {0.5, 2, 0, 0}.
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < json.size(); ++i) {
        float v[4] = {0, 0, 0, 0};
        if (!ReadFloats(json[i], {"time", "value", "inTangent", "outTangent"}, v, 2, context,
                        JsonPointerChild(pointer, i), "a key [time, value] or [time, value, inTangent, outTangent]"))
            return;
        keys.push_back({v[0], v[1], v[2], v[3]});
    }
    out = AnimationCurve(std::move(keys));
}

// Null comes back both for a malformed reference and for a name that is not found; the Ref codec
// then leaves its field unchanged. JSON null, which clears the reference, is dealt with in that
// codec before this call.
GameObject* ReadObjectReference(const nlohmann::json& json, ReadContext& context, const std::string& pointer) {
    const char* expected = "expected null, {\"path\": ...} or {\"template\": ...}";
    if (!json.is_object() || json.size() != 1) {
        context.Error(pointer, expected);
        return nullptr;
    }
    // The items() view is a temporary; take the key and value from the object itself.
    const std::string key = json.begin().key();
    const nlohmann::json& value = json.begin().value();
    if (!value.is_string() || (key != "path" && key != "template")) {
        context.Error(pointer, expected);
        return nullptr;
    }
    const std::string name = value.get<std::string>();
    GameObject* object =
        key == "path" ? context.References().FindByPath(name) : context.References().FindTemplate(name);
    // A template may be missing because its file could not be read, and a path because its
    // instance was not placed. The result is still null then, but no further error is added for
    // each reference to it.
    const bool toldElsewhere = key == "template" ? context.References().IsInUnreadableFile(name)
                                                 : context.References().IsInUnplacedInstance(name);
    if (!object && !toldElsewhere) {
        context.Error(JsonPointerChild(pointer, key),
                      key == "path" ? "expected the path of an object in this document, no object at '" + name + "'"
                                    : "expected the name of a template, no template '" + name + "'");
    }
    return object;
}

// The asset comes back untyped; the shared_ptr codec checks its kind and handles JSON null before
// calling. As with object references, a name lost with an unreadable file gives null without an
// error here.
std::shared_ptr<TrackedObject> ReadAssetReference(const nlohmann::json& json, ReadContext& context,
                                                  const std::string& pointer) {
    if (!json.is_string()) {
        context.Error(pointer, std::string("expected the name of an asset, found ") + JsonTypeName(json));
        return nullptr;
    }
    auto asset = context.References().FindAsset(json.get<std::string>());
    if (!asset && !context.References().IsInUnreadableFile(json.get<std::string>()))
        context.Error(pointer, "expected the name of an asset, no asset '" + json.get<std::string>() + "'");
    return asset;
}

bool ReadEnum(const nlohmann::json& json, std::type_index type, int& out, ReadContext& context,
              const std::string& pointer) {
    const EnumInfo* info = context.Types().FindEnum(type);
    if (!info) {
        context.Error(pointer, "the field's enumeration is not registered");
        return false;
    }
    std::string names;
    for (const auto& [name, value] : info->values) {
        // Either the name or the number is accepted, but a number must belong to a registered
        // value. IsInt has to come first: 4294967297 cut down to an int would be 1 and could
        // match.
        if ((json.is_string() && json.get<std::string>() == name) || (IsInt(json) && json.get<int>() == value)) {
            out = value;
            return true;
        }
        // The names passed over build up the list for the error message, which is complete once
        // the loop ends without a match.
        names += (names.empty() ? "" : ", ") + name;
    }
    context.Error(pointer, "expected one of " + info->name + " (" + names + "), found " + json.dump());
    return false;
}

// For a component or asset `object` is set, and for a record it is null and `record` is used.
// Fields that the JSON does not mention keep their values, and an unknown member is reported
// without stopping the others.
void ReadFields(const nlohmann::json& json, const TypeInfo& type, TrackedObject* object, void* record,
                std::initializer_list<std::string_view> reservedKeys, ReadContext& context,
                const std::string& pointer) {
    if (!json.is_object())
        return context.Error(pointer, std::string("expected an object, found ") + JsonTypeName(json));
    for (const auto& [key, value] : json.items()) {
        if (std::find(reservedKeys.begin(), reservedKeys.end(), key) != reservedKeys.end()) continue;
        // The key may belong to a base type, and the field's accessor expects a pointer to the
        // part of the type that declares it. The owner found here therefore also supplies the cast
        // below.
        const TypeInfo* owner = type.DeclaringType(key);
        const FieldInfo* field = owner ? owner->FindField(key) : nullptr;
        if (!field || !field->serialized) {
            context.Error(JsonPointerChild(pointer, key), "unknown field of " + type.name);
            continue;
        }
        void* self = object ? owner->cast(object) : record;
        field->read(self, value, context, JsonPointerChild(pointer, key));
    }
}

nlohmann::ordered_json WriteEnum(std::type_index type, int value, const TypeRegistry& types) {
    if (const EnumInfo* info = types.FindEnum(type)) {
        for (const auto& [name, named] : info->values) {
            // When two names share a value the first one registered is written; ReadEnum turns
            // either back into the same value.
            if (named == value) return name;
        }
    }
    return value;
}

namespace {

void WriteFields(const TypeInfo& type, const void* record, const TypeRegistry& types, nlohmann::ordered_json& out) {
    // Going to the base before the type's own fields puts base members first, and ordered_json
    // keeps members in the order they were added.
    if (type.base) WriteFields(*type.base, record, types, out);
    for (const FieldInfo& field : type.fields) {
        // A field whose type has no way to be written, such as a reference, is left out without an
        // error.
        if (field.serialized && field.write) out[field.name] = field.write(record, types);
    }
}

}  // namespace

nlohmann::ordered_json WriteRecord(std::type_index type, const void* record, const TypeRegistry& types) {
    const TypeInfo* info = types.Find(type);
    // There is no ReadContext to report to when writing, so an unregistered type is thrown as a
    // programming error; ReadRecord reports the same lack as a content error.
    if (!info) throw std::logic_error("record type not registered: " + std::string(type.name()));
    auto out = nlohmann::ordered_json::object();
    WriteFields(*info, record, types, out);
    return out;
}

void ReadRecord(const nlohmann::json& json, std::type_index type, void* record, ReadContext& context,
                const std::string& pointer) {
    const TypeInfo* info = context.Types().Find(type);
    if (!info) return context.Error(pointer, "the field's record type is not registered");
    // No keys are reserved in a record, so each member must be one of its serialized fields.
    ReadFields(json, *info, nullptr, record, {}, context, pointer);
}

// Expects `destination` to have been assigned from `source` already, as the record codec does.
// That assignment leaves a reference pointing into the original hierarchy; copying the field again
// through its codec points it at the clone's object.
void CopyRecord(std::type_index type, const void* source, void* destination, CopyContext& context) {
    // A record the registry does not know has no fields to remap; its assignment was the copy.
    const TypeInfo* info = context.Types().Find(type);
    if (!info) return;
    // A record is not cast: the fields of its bases are given the same two pointers as its own.
    CopyEachField(*info, [&](const TypeInfo&) { return std::pair{source, destination}; }, context);
}

void CopyFields(const TypeInfo& type, const TrackedObject& source, TrackedObject& destination, CopyContext& context) {
    const CopyPlan* plan = context.Types().CopyPlanOf(type, source);
    // A plan works with raw offsets measured on one dynamic type, so both objects must be exactly
    // of that type. Applied to a derived object, the offsets could point at the wrong bytes.
    if (plan && plan->Fits(source) && plan->Fits(destination)) return plan->Apply(source, destination, context);
    CopyEachField(
        type,
        [&](const TypeInfo& owner) {
            // The registered cast takes a non-const object. The source's pointer becomes const
            // again at once, and the field copies only read through it.
            return std::pair<const void*, void*>{owner.cast(const_cast<TrackedObject*>(&source)), owner.cast(&destination)};
        },
        context);
}

}  // namespace engine
