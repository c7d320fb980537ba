/*
 * Turns a JSON scalar into a script value, choosing the value's type from the JSON type.
 */
#include "engine/script/ScriptConstant.h"

namespace engine {

void FieldCodec<ScriptConstant>::Read(const nlohmann::json& json, ScriptConstant& out, ReadContext& context,
                                      const std::string& pointer) {
    if (json.is_null())
        out.value = std::monostate{};
    else if (json.is_boolean())
        out.value = json.get<bool>();
    else if (json.is_number_integer())
        out.value = json.get<int>();
    else if (json.is_number())
        out.value = json.get<float>();
    else if (json.is_string())
        out.value = json.get<std::string>();
    else
        context.Error(pointer,
                      std::string("expected null, a boolean, a number or a string, found ") + JsonTypeName(json));
}

}  // namespace engine
