#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec2Int.h"
#include "engine/math/Vec3.h"
#include "engine/reflect/CopyContext.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/Value.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class TypeRegistry;
struct TypeInfo;

void ReadRecord(const nlohmann::json& json, std::type_index type, void* record, ReadContext& context,
                const std::string& pointer);
void CopyRecord(std::type_index type, const void* source, void* destination, CopyContext& context);
// The record's written fields as one object, members in declaration order (base fields first).
nlohmann::ordered_json WriteRecord(std::type_index type, const void* record, const TypeRegistry& types);

// How one C++ field type is read from content, copied when a hierarchy is cloned
// and, for the simple kinds, exchanged as a Value. Anything without a codec of
// its own is a record: a plain struct whose fields the registry knows.
template <class T, class = void>
struct FieldCodec {
    static void Read(const nlohmann::json& json, T& out, ReadContext& context, const std::string& pointer) {
        ReadRecord(json, typeid(T), &out, context, pointer);
    }
    // The assignment carries what code keeps in the record; the registered fields
    // are then copied through their own codecs, which remap references.
    static void Copy(const T& source, T& destination, CopyContext& context) {
        destination = source;
        CopyRecord(typeid(T), &source, &destination, context);
    }
    static nlohmann::ordered_json Write(const T& value, const TypeRegistry& types) {
        return WriteRecord(typeid(T), &value, types);
    }
};

// The codecs of trivially copyable values, whose copy is their assignment; a clone
// copies fields of these types as plain bytes (see CopyPlan).
template <class T>
struct PlainCopy {
    static_assert(std::is_trivially_copyable_v<T>);
    static constexpr bool kCopiesBytes = true;
    static void Copy(const T& source, T& destination, CopyContext&) { destination = source; }
};

template <class T>
concept CopiedAsBytes = requires { requires FieldCodec<T>::kCopiesBytes; };

// Whether a field type can be written back as JSON (for files the game writes, such as saves).
// References, assets and event lists are content-only and cannot.
template <class T>
concept JsonWritable = requires(const T& value, const TypeRegistry& types) { FieldCodec<T>::Write(value, types); };

std::string JsonPointerChild(const std::string& pointer, std::string_view key);
std::string JsonPointerChild(const std::string& pointer, std::size_t index);
const char* JsonTypeName(const nlohmann::json& value);

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
    static void Read(const nlohmann::json& json, bool& out, ReadContext& context, const std::string& pointer) {
        if (!json.is_boolean())
            return context.Error(pointer, std::string("expected a boolean, found ") + JsonTypeName(json));
        out = json.get<bool>();
    }
    static nlohmann::ordered_json Write(const bool& value, const TypeRegistry&) { return value; }
    static Value ToValue(const bool& value) { return value; }
    static bool FromValue(const Value& value, bool& out) {
        if (const auto* v = std::get_if<bool>(&value)) return out = *v, true;
        return false;
    }
};

// An integer that an int holds; a larger one would wrap into another value.
bool IsInt(const nlohmann::json& json);
void ReadInt(const nlohmann::json& json, int& out, ReadContext& context, const std::string& pointer);

template <>
struct FieldCodec<int> : PlainCopy<int> {
    static void Read(const nlohmann::json& json, int& out, ReadContext& context, const std::string& pointer) {
        ReadInt(json, out, context, pointer);
    }
    static nlohmann::ordered_json Write(const int& value, const TypeRegistry&) { return value; }
    static Value ToValue(const int& value) { return value; }
    static bool FromValue(const Value& value, int& out) {
        if (const auto* v = std::get_if<int>(&value)) return out = *v, true;
        return false;
    }
};

// A 64-bit integer, exact over its whole range (a double would round beyond 2^53).
void ReadInt64(const nlohmann::json& json, std::int64_t& out, ReadContext& context, const std::string& pointer);

template <>
struct FieldCodec<std::int64_t> : PlainCopy<std::int64_t> {
    static void Read(const nlohmann::json& json, std::int64_t& out, ReadContext& context, const std::string& pointer) {
        ReadInt64(json, out, context, pointer);
    }
    static nlohmann::ordered_json Write(const std::int64_t& value, const TypeRegistry&) { return value; }
};

template <>
struct FieldCodec<float> : PlainCopy<float> {
    static void Read(const nlohmann::json& json, float& out, ReadContext& context, const std::string& pointer) {
        if (!json.is_number())
            return context.Error(pointer, std::string("expected a number, found ") + JsonTypeName(json));
        out = json.get<float>();
    }
    static nlohmann::ordered_json Write(const float& value, const TypeRegistry&) { return value; }
    static Value ToValue(const float& value) { return value; }
    static bool FromValue(const Value& value, float& out) {
        if (const auto* v = std::get_if<float>(&value)) return out = *v, true;
        if (const auto* i = std::get_if<int>(&value)) return out = static_cast<float>(*i), true;
        return false;
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const nlohmann::json& json, std::string& out, ReadContext& context, const std::string& pointer) {
        if (!json.is_string())
            return context.Error(pointer, std::string("expected a string, found ") + JsonTypeName(json));
        out = json.get<std::string>();
    }
    static void Copy(const std::string& source, std::string& destination, CopyContext&) { destination = source; }
    static nlohmann::ordered_json Write(const std::string& value, const TypeRegistry&) { return value; }
    static Value ToValue(const std::string& value) { return value; }
    static bool FromValue(const Value& value, std::string& out) {
        if (const auto* v = std::get_if<std::string>(&value)) return out = *v, true;
        return false;
    }
};

// Reads a fixed number of floats from an array, or from an object with the given keys.
bool ReadFloats(const nlohmann::json& json, std::initializer_list<const char*> keys, float* out, std::size_t required,
                ReadContext& context, const std::string& pointer, const char* expected);

template <>
struct FieldCodec<Vec2> : PlainCopy<Vec2> {
    static void Read(const nlohmann::json& json, Vec2& out, ReadContext& context, const std::string& pointer) {
        float v[2];
        if (ReadFloats(json, {"x", "y"}, v, 2, context, pointer, "a 2D vector [x, y]")) out = {v[0], v[1]};
    }
    static nlohmann::ordered_json Write(const Vec2& value, const TypeRegistry&) { return nlohmann::ordered_json::array({value.x, value.y}); }
};

// Written as [x, y] or {"x": x, "y": y}, both integers.
template <>
struct FieldCodec<Vec2Int> : PlainCopy<Vec2Int> {
    static void Read(const nlohmann::json& json, Vec2Int& out, ReadContext& context, const std::string& pointer);
    static nlohmann::ordered_json Write(const Vec2Int& value, const TypeRegistry&) {
        return nlohmann::ordered_json::array({value.x, value.y});
    }
};

template <>
struct FieldCodec<Vec3> : PlainCopy<Vec3> {
    static void Read(const nlohmann::json& json, Vec3& out, ReadContext& context, const std::string& pointer) {
        float v[3] = {0, 0, 0};
        if (ReadFloats(json, {"x", "y", "z"}, v, 2, context, pointer, "a vector [x, y] or [x, y, z]"))
            out = {v[0], v[1], v[2]};
    }
    static nlohmann::ordered_json Write(const Vec3& value, const TypeRegistry&) { return nlohmann::ordered_json::array({value.x, value.y, value.z}); }
};

// A box is {"center": vector, "extents": vector}, each [x, y] or [x, y, z].
template <>
struct FieldCodec<Bounds> : PlainCopy<Bounds> {
    static void Read(const nlohmann::json& json, Bounds& out, ReadContext& context, const std::string& pointer);
};

template <>
struct FieldCodec<Color> : PlainCopy<Color> {
    static void Read(const nlohmann::json& json, Color& out, ReadContext& context, const std::string& pointer) {
        float v[4] = {1, 1, 1, 1};
        if (ReadFloats(json, {"r", "g", "b", "a"}, v, 3, context, pointer, "a colour [r, g, b] or [r, g, b, a]"))
            out = {v[0], v[1], v[2], v[3]};
    }
    static nlohmann::ordered_json Write(const Color& value, const TypeRegistry&) { return nlohmann::ordered_json::array({value.r, value.g, value.b, value.a}); }
};

// A rotation is written as degrees about the view axis, or as a quaternion [x, y, z, w].
template <>
struct FieldCodec<Quat> : PlainCopy<Quat> {
    static void Read(const nlohmann::json& json, Quat& out, ReadContext& context, const std::string& pointer);
};

// A curve is a number (constant) or a list of keys [time, value] or
// [time, value, inTangent, outTangent].
template <>
struct FieldCodec<AnimationCurve> {
    static void Read(const nlohmann::json& json, AnimationCurve& out, ReadContext& context, const std::string& pointer);
    static void Copy(const AnimationCurve& source, AnimationCurve& destination, CopyContext&) { destination = source; }
};

// A reference is null, {"path": "Child/Grandchild"} inside the same template or
// scene ("." is the root), or {"template": "Name"}. A component reference names
// the object that carries the component.
GameObject* ReadObjectReference(const nlohmann::json& json, ReadContext& context, const std::string& pointer);

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const nlohmann::json& json, Ref<T>& out, ReadContext& context, const std::string& pointer) {
        if (json.is_null()) return out.Reset();
        GameObject* object = ReadObjectReference(json, context, pointer);
        if (!object) return;
        if constexpr (std::is_same_v<T, GameObject>) {
            out.Reset(object);
        } else if constexpr (std::is_same_v<T, Transform>) {
            out.Reset(&object->GetTransform());
        } else {
            T* component = object->GetComponent<T>();
            if (!component)
                return context.Error(pointer, "expected an object carrying the referenced component type, '" +
                                                  object->GetName() + "' has none");
            out.Reset(component);
        }
    }
    static void Copy(const Ref<T>& source, Ref<T>& destination, CopyContext& context) {
        destination.Reset(context.Remap(source.Get()));
    }
    static Value ToValue(const Ref<T>& value) {
        if (!value) return Ref<TrackedObject>();
        return Ref<TrackedObject>(dynamic_cast<TrackedObject*>(value.Get()));
    }
    static bool FromValue(const Value& value, Ref<T>& out) {
        if (std::holds_alternative<std::monostate>(value)) return out.Reset(), true;
        const auto* object = std::get_if<Ref<TrackedObject>>(&value);
        if (!object) return false;
        if (!*object) return out.Reset(), true;
        T* target = dynamic_cast<T*>(object->Get());
        if (!target) return false;
        out.Reset(target);
        return true;
    }
};

std::shared_ptr<TrackedObject> ReadAssetReference(const nlohmann::json& json, ReadContext& context,
                                                  const std::string& pointer);

// An asset is named by a string; null means none. Copies share the asset.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static void Read(const nlohmann::json& json, std::shared_ptr<T>& out, ReadContext& context,
                     const std::string& pointer) {
        if (json.is_null()) return out.reset();
        auto asset = ReadAssetReference(json, context, pointer);
        if (!asset) return;
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed)
            return context.Error(
                pointer, "expected an asset of a matching kind, '" + json.get<std::string>() + "' is of another kind");
        out = std::move(typed);
    }
    static void Copy(const std::shared_ptr<T>& source, std::shared_ptr<T>& destination, CopyContext&) {
        destination = source;
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const nlohmann::json& json, std::vector<T>& out, ReadContext& context,
                     const std::string& pointer) {
        if (!json.is_array())
            return context.Error(pointer, std::string("expected an array, found ") + JsonTypeName(json));
        std::vector<T> items(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            FieldCodec<T>::Read(json[i], items[i], context, JsonPointerChild(pointer, i));
        }
        out = std::move(items);
    }
    static void Copy(const std::vector<T>& source, std::vector<T>& destination, CopyContext& context) {
        destination.resize(source.size());
        for (std::size_t i = 0; i < source.size(); ++i) FieldCodec<T>::Copy(source[i], destination[i], context);
    }
    static nlohmann::ordered_json Write(const std::vector<T>& value, const TypeRegistry& types)
    requires JsonWritable<T>
    {
        auto array = nlohmann::ordered_json::array();
        for (const T& item : value) array.push_back(FieldCodec<T>::Write(item, types));
        return array;
    }
};

// Enumerations and records defer to the registry, which knows their names and fields.
bool ReadEnum(const nlohmann::json& json, std::type_index type, int& out, ReadContext& context,
              const std::string& pointer);
// The value's name when the enumeration is registered and names it, else its number.
nlohmann::ordered_json WriteEnum(std::type_index type, int value, const TypeRegistry& types);

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> : PlainCopy<T> {
    static void Read(const nlohmann::json& json, T& out, ReadContext& context, const std::string& pointer) {
        int value = 0;
        if (ReadEnum(json, typeid(T), value, context, pointer)) out = static_cast<T>(value);
    }
    static nlohmann::ordered_json Write(const T& value, const TypeRegistry& types) {
        return WriteEnum(typeid(T), static_cast<int>(value), types);
    }
    static Value ToValue(const T& value) { return static_cast<int>(value); }
    static bool FromValue(const Value& value, T& out) {
        if (const auto* v = std::get_if<int>(&value)) return out = static_cast<T>(*v), true;
        return false;
    }
};

// Reads the members of `json` into the fields of an object (components, assets)
// or of a record; keys listed as reserved belong to the caller.
void ReadFields(const nlohmann::json& json, const TypeInfo& type, TrackedObject* object, void* record,
                std::initializer_list<std::string_view> reservedKeys, ReadContext& context, const std::string& pointer);

// Copies every registered field of an object (a component or an asset) of `type`
// and its bases, as a clone does: by the type's copy plan when both objects are
// exactly of the type, else field by field through each declaring type's cast.
void CopyFields(const TypeInfo& type, const TrackedObject& source, TrackedObject& destination, CopyContext& context);

template <class T, class = void>
struct HasValueExchange : std::false_type {};
template <class T>
struct HasValueExchange<T, std::void_t<decltype(FieldCodec<T>::ToValue(std::declval<const T&>()))>> : std::true_type {};

}  // namespace engine
