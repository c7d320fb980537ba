#pragma once

#include "engine/reflect/ContentError.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class TypeRegistry;

enum class JsonLayout {
    Pretty,   // indented, one member per line
    Compact,  // no whitespace at all
};

// Plain records (registered with their fields) as JSON documents, for files the game writes
// itself. Members are written in declaration order; reading sets the members present and
// leaves the others as the record had them, so a record read into a new object keeps its
// defaults for what an older file does not mention. Problems are reported like content errors,
// with `file` naming the document.
class RecordJson {
public:
    static nlohmann::ordered_json ToJson(const TypeRegistry& types, std::type_index type, const void* record);
    static std::string ToText(const TypeRegistry& types, std::type_index type, const void* record, JsonLayout layout);
    static std::vector<ContentError> FromJson(const TypeRegistry& types, const nlohmann::json& json,
                                              std::type_index type, void* record, const std::string& file);
    static std::vector<ContentError> FromText(const TypeRegistry& types, std::string_view text, std::type_index type,
                                              void* record, const std::string& file);

    template <class T>
    static std::string ToText(const TypeRegistry& types, const T& record, JsonLayout layout) {
        return ToText(types, typeid(T), &record, layout);
    }
    template <class T>
    static std::vector<ContentError> FromText(const TypeRegistry& types, std::string_view text, T& record,
                                              const std::string& file) {
        return FromText(types, text, typeid(T), &record, file);
    }
};

}  // namespace engine
