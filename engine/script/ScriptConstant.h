#pragma once

#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/Value.h"

namespace engine {

// A value written into a graph node in content: null, a boolean, an integer, a
// number or a string.
struct ScriptConstant {
    Value value;
};

template <>
struct FieldCodec<ScriptConstant> {
    static void Read(const nlohmann::json& json, ScriptConstant& out, ReadContext& context, const std::string& pointer);
    static void Copy(const ScriptConstant& source, ScriptConstant& destination, CopyContext&) { destination = source; }
};

}  // namespace engine
