/*
 * Turns a JSON array into action definitions, gathering problems as it goes instead of stopping at
 * the first. ReadInputActions runs a Reader over the document; Actions hands each element to
 * Action, which reads name, type and bindings in turn. Each step is given the JSON Pointer of its
 * place, so that it can report a problem there. All reports go to one shared list, and whether
 * that list is empty at the end decides if the caller's definitions are replaced.
 */
#include "engine/input/InputActionsJson.h"

#include <optional>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/input/InputBinding.h"

namespace engine {

namespace {

using nlohmann::json;
using Pointer = json::json_pointer;

// Strings are shown quoted with their content, other values by their JSON type only: 5 reads as
// "number", an absent member as "nothing".
std::string Describe(const json* value) {
    if (value == nullptr) return "nothing";
    if (value->is_string()) return fmt::format("\"{}\"", value->get_ref<const std::string&>());
    return value->type_name();
}

// The result points into the object, so it lasts only as long as the document is unchanged. A
// member holding null still gives a non-null pointer and is described as "null".
const json* Member(const json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// Keeps references to the caller's predicate and error list and must not outlive them. names_
// grows across the elements, so one Reader serves one document.
class Reader {
public:
    Reader(const InputActionNameTaken& nameTaken, std::vector<std::string>& errors)
        : nameTaken_(nameTaken), errors_(errors) {}

    std::vector<InputActionDefinition> Actions(const json& document) {
        std::vector<InputActionDefinition> actions;
        if (!document.is_array()) {
            Expected(Pointer(), "an array of input actions", &document);
            return actions;
        }
        for (std::size_t index = 0; index < document.size(); ++index) {
            // A rejected element is left out, but the loop goes on so that later ones are checked
            // too. The third element's place is "/2".
            if (auto action = Action(document[index], Pointer() / index)) actions.push_back(std::move(*action));
        }
        return actions;
    }

private:
    std::optional<InputActionDefinition> Action(const json& value, const Pointer& at) {
        if (!value.is_object()) {
            Expected(at, "an object with \"name\", \"type\" and \"bindings\"", &value);
            return std::nullopt;
        }
        // An unknown key does not reject the element here; the error it adds is enough to hold
        // back the whole document at the end.
        RejectUnknownKeys(value, at);
        // All three members are read before any result is tested, so a bad name and a bad type in
        // one element are both reported.
        const auto name = Name(Member(value, "name"), at / "name");
        const auto type = Type(Member(value, "type"), at / "type");
        // Which bindings are valid depends on the type, so they can only be checked with one.
        const auto bindings = type ? Bindings(Member(value, "bindings"), *type, at / "bindings") : std::nullopt;
        if (!name || !type || !bindings) return std::nullopt;
        return InputActionDefinition{*name, *type, *bindings};
    }

    void Report(const Pointer& at, std::string_view problem) {
        errors_.push_back(fmt::format("at \"{}\": {}", at.to_string(), problem));
    }

    void Expected(const Pointer& at, std::string_view what, const json* got) {
        Report(at, fmt::format("expected {}, got {}", what, Describe(got)));
    }

    void RejectUnknownKeys(const json& object, const Pointer& at) {
        for (const auto& [key, value] : object.items()) {
            if (key != "name" && key != "type" && key != "bindings") {
                Report(at / key, "unknown key; expected \"name\", \"type\" or \"bindings\"");
            }
        }
    }

    std::optional<std::string> Name(const json* value, const Pointer& at) {
        if (value == nullptr || !value->is_string() || value->get_ref<const std::string&>().empty()) {
            Expected(at, "the action's name as a non-empty string", value);
            return std::nullopt;
        }
        const auto& name = value->get_ref<const std::string&>();
        // The name is recorded even if its element fails later, so a repeat is still noticed. An
        // existing action's name used twice gives two different reports: "already exists" first,
        // "a second time" next.
        if (!names_.insert(name).second) {
            Report(at, fmt::format("expected a name not used before, got \"{}\" a second time", name));
            return std::nullopt;
        }
        if (nameTaken_(name)) {
            Report(at, fmt::format("expected a name not used before, got \"{}\", which already exists", name));
            return std::nullopt;
        }
        return name;
    }

    std::optional<InputActionType> Type(const json* value, const Pointer& at) {
        const auto type = value != nullptr && value->is_string()
                              ? InputActionTypeFromName(value->get_ref<const std::string&>())
                              : std::nullopt;
        if (!type) Expected(at, "one of \"button\", \"value\", \"pointerDelta\"", value);
        return type;
    }

    std::optional<std::vector<std::string>> Bindings(const json* value, InputActionType type, const Pointer& at) {
        if (value == nullptr || !value->is_array()) {
            Expected(at, "an array of control paths", value);
            return std::nullopt;
        }
        std::vector<std::string> bindings;
        // Stays false after one bad entry while the loop continues, so each faulty binding gets
        // its own report. An empty array passes and gives an action without bindings.
        bool valid = true;
        for (std::size_t index = 0; index < value->size(); ++index) {
            const json& binding = (*value)[index];
            if (!binding.is_string()) {
                Expected(at / index, "a control path as a string", &binding);
                valid = false;
                continue;
            }
            const auto& path = binding.get_ref<const std::string&>();
            if (const auto problem = BindingProblem(type, path)) {
                Report(at / index, *problem);
                valid = false;
                continue;
            }
            bindings.push_back(path);
        }
        if (!valid) return std::nullopt;
        return bindings;
    }

    const InputActionNameTaken& nameTaken_;
    std::vector<std::string>& errors_;
    std::set<std::string> names_;
};

}  // namespace

std::vector<std::string> ReadInputActions(const json& document, const InputActionNameTaken& nameTaken,
                                          std::vector<InputActionDefinition>& definitions) {
    std::vector<std::string> errors;
    auto read = Reader(nameTaken, errors).Actions(document);
    // Replaces the previous contents rather than appending to them; on errors the caller's vector
    // is left untouched.
    if (errors.empty()) definitions = std::move(read);
    return errors;
}

}  // namespace engine
