/*
 * Converts registered plain records to JSON and back by passing an untyped pointer and its
 * type_index to WriteRecord and ReadRecord. The text functions sit on the JSON ones: ToText dumps
 * what ToJson builds, and FromText parses before handing over to FromJson. The pointer must really
 * address an object of the given type, as nothing here checks it.
 */
#include "engine/reflect/RecordJson.h"

#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {

constexpr int kPrettyIndent = 2;

// Records written at run time hold plain values only; a reference in such a file names nothing.
class NoReferences final : public ReferenceResolver {
public:
    GameObject* FindByPath(std::string_view) const override { return nullptr; }
    GameObject* FindTemplate(std::string_view) const override { return nullptr; }
    std::shared_ptr<TrackedObject> FindAsset(std::string_view) const override { return nullptr; }
};

}  // namespace

nlohmann::ordered_json RecordJson::ToJson(const TypeRegistry& types, std::type_index type, const void* record) {
    return WriteRecord(type, record, types);
}

std::string RecordJson::ToText(const TypeRegistry& types, std::type_index type, const void* record,
                               JsonLayout layout) {
    // An indent of -1 makes dump write a single line; 0 would still break lines.
    return ToJson(types, type, record).dump(layout == JsonLayout::Pretty ? kPrettyIndent : -1);
}

std::vector<ContentError> RecordJson::FromJson(const TypeRegistry& types, const nlohmann::json& json,
                                               std::type_index type, void* record, const std::string& file) {
    // The context keeps references to this list and to the resolver, so both are declared before
    // it and outlive it.
    std::vector<ContentError> errors;
    const NoReferences references;
    ReadContext context(types, references, file, errors);
    ReadRecord(json, type, record, context, "");
    return errors;
}

std::vector<ContentError> RecordJson::FromText(const TypeRegistry& types, std::string_view text, std::type_index type,
                                               void* record, const std::string& file) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // Returning here leaves the record untouched when the text does not parse.
        return {ContentError{file, "", std::string("expected a JSON document: ") + error.what()}};
    }
    return FromJson(types, json, type, record, file);
}

}  // namespace engine
