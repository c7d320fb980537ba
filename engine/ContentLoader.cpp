/*
 * Turns a set of content files into an engine's settings, input bindings, templates, assets and
 * scenes, gathering problems into a list instead of stopping at the first. The work goes in two
 * passes. The first creates objects with their components, and assets, without reading their
 * fields, and queues them; the second walks the queues and reads the fields, by which time
 * whatever a reference may name has been made, in whichever file it stands. During the second pass
 * the loader is itself the resolver that field readers ask, and the scope of the object being read
 * decides where a path is looked up. Overrides share the objects' queue, so the order of queueing
 * decides which value lasts.
 */
#include "engine/ContentLoader.h"

#include "engine/Engine.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ResourceStore.h"
#include "engine/core/AssetValidation.h"
#include "engine/reflect/FieldCodec.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>

namespace engine {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The JSON is borrowed from the ContentFiles being loaded, which must therefore outlive the
// loader. The root objects are filled in once the building is done, and path lookups in a scene go
// through them.
struct Document {
    std::string file;  // relative to the content directory, for messages
    const json& root;
    std::vector<GameObject*> roots;  // objects built from it
};

// Where the paths written in a description resolve: below the root of a template or of
// one instance of it, or, with no root, among a scene's top-level objects.
struct Scope {
    Document* document;
    GameObject* root = nullptr;
};

// A description and the object built from it, kept until the fields are read. An
// instance's overrides are read after the descriptions of its template, and the
// overrides of an outer instance after those of an inner one, so the outermost wins.
struct PendingObject {
    // Points into the parsed JSON, which is not copied. The JSON pointer beside it is relative to
    // the file of the scope's document, so the two together place an error.
    const json* description;
    std::string pointer;
    GameObject* object;
    // For an override this is the scope in which the instance is written, not the one inside the
    // instance, so paths among the overriding fields resolve from the outside.
    const Scope* scope;
    bool isOverride = false;
};

struct PendingAsset {
    std::shared_ptr<Asset> asset;
    Document* document;
};

const std::vector<std::string_view> kObjectKeys = {
    "name", "layer", "active", "position", "rotation", "scale", "survivesSceneLoads", "components", "children"};
// An instance names its template; its "components" and "children" are overrides.
const std::vector<std::string_view> kInstanceKeys = {
    "instance", "name", "layer", "active", "position", "rotation", "scale", "survivesSceneLoads", "components",
    "children"};
// A child keeps its name: the template's own paths find it by that name.
const std::vector<std::string_view> kOverrideKeys = {
    "layer", "active", "position", "rotation", "scale", "survivesSceneLoads", "components"};

// One file cannot nest objects this deep; instances within instances could, and copying,
// hashing and destroying a hierarchy go down it one call per level.
constexpr std::size_t kMaxObjectDepth = 256;

bool IsOneOf(const std::vector<std::string_view>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Meant for a single Run, since the queues, scopes and errors gather in members that are not
// cleared. The resolver's methods give useful answers only while Run reads fields, as they depend
// on what the first pass has built.
class Loader final : public ReferenceResolver {
public:
    Loader(Engine& engine, const ContentFiles& files) : engine_(engine), files_(files) {}

    // The order matters. Settings come first because layer names are looked up in them when
    // objects are read. Template names are indexed before a template is built, so that one can
    // place another from a later file. Fields wait until the scenes are built, and validation
    // waits until the fields are in.
    std::vector<ContentError> Run() {
        if (!files_.IsDirectory()) {
            errors_.push_back({files_.Directory().string(), "", "expected a content directory"});
            return errors_;
        }
        LoadSettings();
        LoadInputActions();
        std::vector<Document>& templates = ReadAll("templates");
        // When two files give the same name, try_emplace keeps the first. BuildTemplate reports
        // the name as taken once a template is stored under it.
        for (Document& document : templates) templateDocuments_.try_emplace(TemplateName(document), &document);
        for (Document& document : templates) BuildTemplate(document);
        for (Document& document : ReadAll("assets")) BuildAsset(document);
        for (Document& document : ReadAll("scenes")) BuildScene(document);
        for (PendingAsset& pending : assets_) ReadAssetFields(pending);
        for (PendingObject& pending : objects_) ReadObjectFields(pending);
        for (PendingAsset& pending : assets_) ValidateAsset(pending);
        CheckFirstScene();
        return WithoutRepeats(std::move(errors_));
    }

    GameObject* FindByPath(std::string_view path) const override {
        GameObject* found = FindAlongPath(path);
        return found && !standIns_.contains(found) ? found : nullptr;
    }

    bool IsInUnplacedInstance(std::string_view path) const override {
        for (std::size_t end = path.find('/');; end = path.find('/', end + 1)) {
            const GameObject* along = FindAlongPath(path.substr(0, end));
            if (!along) return false;
            if (standIns_.contains(along)) return true;
            if (end == std::string_view::npos) return false;
        }
    }

    GameObject* FindTemplate(std::string_view name) const override { return engine_.Resources().FindTemplate(name); }
    std::shared_ptr<TrackedObject> FindAsset(std::string_view name) const override {
        return engine_.Resources().FindAsset(name);
    }
    bool IsInUnreadableFile(std::string_view name) const override {
        return std::find(unreadableNames_.begin(), unreadableNames_.end(), name) != unreadableNames_.end();
    }
    // A scene whose file could not be read counts as present, because that file's own error has
    // already been told and a reference to it should not add a second one.
    bool HasScene(std::string_view name) const override {
        return engine_.Resources().FindScene(name) || IsInUnreadableFile(name);
    }

private:
    // The object at a path, stand-ins included.
    GameObject* FindAlongPath(std::string_view path) const {
        // There is no scope while asset fields are read, so a path to an object finds nothing from
        // there.
        if (!current_) return nullptr;
        if (current_->root) {
            // Within a template or an instance the path starts below the root and does not include
            // the root's own name.
            Transform* found = current_->root->GetTransform().Find(path);
            return found ? &found->GetGameObject() : nullptr;
        }
        // In a scene the first part of the path names a top-level object and the rest is searched
        // below it: "Hud/Bar/Fill" gives "Hud" and "Bar/Fill".
        const std::size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        for (GameObject* root : current_->document->roots) {
            if (root->GetName() != rootName) continue;
            if (slash == std::string_view::npos) return root;
            // Top-level objects may share a name. When one of them lacks the rest of the path, the
            // loop goes on to the next, so the first that holds the whole path is the one found.
            if (Transform* found = root->GetTransform().Find(path.substr(slash + 1))) return &found->GetGameObject();
        }
        return nullptr;
    }

    void Error(const std::string& file, const std::string& pointer, std::string message) {
        errors_.push_back({file, pointer, std::move(message)});
    }

    // A template's descriptions are read again for each of its instances; a problem in them
    // is told once.
    static std::vector<ContentError> WithoutRepeats(std::vector<ContentError> errors) {
        std::set<std::string> told;
        // Inserting fails for a text already in the set, and that error is dropped. Two errors
        // count as the same when their ToString texts are equal.
        std::erase_if(errors, [&](const ContentError& error) { return !told.insert(error.ToString()).second; });
        return errors;
    }

    // The document of a file, or none once its problem is reported.
    const json* Parsed(const ContentFiles::File& file) {
        if (file.document) return &*file.document;
        Error(file.name, file.problemPointer, file.problem);
        return nullptr;
    }

    // Pointers into the returned vector may be taken only after this method is done, since
    // push_back can move the documents while it fills. Later calls add another vector to the deque
    // and leave this one where it is.
    std::vector<Document>& ReadAll(std::string_view folder) {
        auto& documents = documents_.emplace_back();
        for (const ContentFiles::File& file : files_.Folder(folder)) {
            if (const json* parsed = Parsed(file)) {
                documents.push_back({file.name, *parsed, {}});
            } else {
                // The name written inside the file cannot be known, so the file's stem stands for
                // it. References to that name are then not reported as missing on top of the
                // file's own error.
                unreadableNames_.push_back(file.stem);
            }
        }
        return documents;
    }

    void LoadSettings() {
        // A missing settings file is an error, but loading goes on with the settings the engine
        // already has, so the problems in the other files are told in the same run.
        if (!files_.Settings()) return Error("project.json", "", "expected the project settings file");
        const json* parsed = Parsed(*files_.Settings());
        if (!parsed) return;
        ProjectSettings settings;
        ReadSettings(*parsed, settings);
        engine_.ApplySettings(std::move(settings));
        // The pairs are checked only after the whole object is read, because its members are
        // visited in key order and "layerCollisions" comes before "layers". A check made while
        // reading would not yet know the layer names.
        CheckLayerCollisions();
    }

    // The input actions are optional: a content directory without input.json binds nothing.
    void LoadInputActions() {
        if (!files_.InputActions()) return;
        const json* parsed = Parsed(*files_.InputActions());
        if (!parsed) return;
        for (const std::string& problem : engine_.Input().LoadActions(*parsed)) errors_.push_back(InputError(problem));
    }

    // The input system words its problems as `at "<pointer>": <message>`.
    static ContentError InputError(const std::string& problem) {
        const std::string prefix = "at \"";
        // For `at "/x": bad` the prefix takes 4 characters and the end is found at 6, so the
        // pointer is the 2 characters "/x" and the message starts at 9. Text of another shape is
        // kept whole, without a pointer.
        const std::size_t end = problem.find("\": ");
        if (problem.rfind(prefix, 0) == 0 && end != std::string::npos) {
            return {"input.json", problem.substr(prefix.size(), end - prefix.size()), problem.substr(end + 3)};
        }
        return {"input.json", "", problem};
    }

    // A member with a wrong value is reported and its setting keeps the default. The other members
    // are still read, and LoadSettings applies the result either way.
    void ReadSettings(const json& root, ProjectSettings& settings) {
        const std::string file = "project.json";
        if (!root.is_object()) return Error(file, "", "expected an object of settings");
        for (const auto& [key, value] : root.items()) {
            const std::string pointer = "/" + key;
            if (key == "fixedTimestep") {
                if (!value.is_number() || !ProjectSettings::IsSoundFixedTimestep(value.get<double>()))
                    Error(file, pointer, ProjectSettings::kFixedTimestepExpected);
                else
                    settings.fixedTimestep = value.get<double>();
            } else if (key == "layers") {
                // The list is taken whole or not at all: one entry that is not a string leaves the
                // default layers in place.
                if (!value.is_array() || value.empty() || value.size() > ProjectSettings::kLayerCount ||
                    !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_string(); }))
                    Error(file, pointer, "expected an array of 1 to 32 layer names");
                else
                    settings.layers = value.get<std::vector<std::string>>();
            } else if (key == "layerCollisions") {
                ReadLayerCollisions(value, settings, file, pointer);
            } else if (key == "referenceResolution") {
                if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
                    Error(file, pointer, "expected [width, height]");
                else
                    settings.referenceResolution = {value[0].get<float>(), value[1].get<float>()};
            } else if (key == "firstScene") {
                if (!value.is_string())
                    Error(file, pointer, "expected a scene name");
                else
                    settings.firstScene = value.get<std::string>();
            } else if (key == "randomSeed") {
                // The JSON library stores integers written without a minus sign as unsigned, so
                // both -1 and 1.5 are refused here.
                if (!value.is_number_unsigned())
                    Error(file, pointer, "expected a non-negative integer");
                else
                    settings.randomSeed = value.get<std::uint64_t>();
            } else {
                Error(file, pointer, "unknown setting");
            }
        }
    }

    void ReadLayerCollisions(const json& value, ProjectSettings& settings, const std::string& file,
                             const std::string& pointer) {
        if (!value.is_array()) return Error(file, pointer, "expected an array of [layer, layer] pairs");
        for (std::size_t i = 0; i < value.size(); ++i) {
            const json& pair = value[i];
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                // A malformed pair is left out and the reading goes on with the next.
                Error(file, JsonPointerChild(pointer, i), "expected a pair of layer names [layer, layer]");
                continue;
            }
            settings.layerCollisions.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
        }
        layerCollisionsPointer_ = pointer;
    }

    void CheckLayerCollisions() {
        const ProjectSettings& settings = engine_.Settings();
        for (std::size_t i = 0; i < settings.layerCollisions.size(); ++i) {
            for (const std::string& layer : {settings.layerCollisions[i].first, settings.layerCollisions[i].second}) {
                if (!settings.LayerIndex(layer))
                    Error("project.json", JsonPointerChild(layerCollisionsPointer_, i),
                          "expected a layer name, no layer '" + layer + "'");
            }
        }
    }

    // Runs after the scenes are built, since it looks the name up among them. An empty name
    // passes, so a project may leave its first scene unset, and a scene in an unreadable file is
    // not reported again.
    void CheckFirstScene() {
        const std::string& name = engine_.Settings().firstScene;
        if (!name.empty() && !engine_.Resources().FindScene(name) && !IsInUnreadableFile(name))
            Error("project.json", "/firstScene", "expected the name of a scene, no scene '" + name + "'");
    }

    // The stem drops both folder and extension, so "scenes/level1.json" gives "level1".
    static std::string NameOf(const Document& document) { return fs::path(document.file).stem().string(); }

    // Scenes and assets are named by their "name" member, else by their file.
    std::string DocumentName(const Document& document) {
        const json& root = document.root;
        const auto name = root.find("name");
        if (name == root.end()) return NameOf(document);
        if (name->is_string()) return name->get<std::string>();
        Error(document.file, "/name", std::string("expected a string, found ") + JsonTypeName(*name));
        return NameOf(document);
    }

    // Falls back to the file's name without an error, as it is asked several times for one
    // document. A name of the wrong type is reported later by ReadPlacement, when the root's
    // description is read. The object test comes first because the library's value() throws on
    // JSON that is not an object.
    static std::string TemplateName(const Document& document) {
        return document.root.is_object() && document.root.value("name", json()).is_string()
                   ? document.root["name"].get<std::string>()
                   : NameOf(document);
    }

    void BuildTemplate(Document& document) {
        const std::string name = TemplateName(document);
        if (engine_.Resources().FindTemplate(name)) {
            return Error(document.file, "/name", "expected a unique template name, '" + name + "' is taken");
        }
        Scope& scope = scopes_.emplace_back(Scope{&document});
        // The template's own name goes on the stack while it is built, so that an instance of
        // itself, placed directly or through other templates, is recognised as a cycle by
        // PlacedTemplate.
        placing_.push_back(name);
        GameObject* root = BuildObject(document.root, "", nullptr, scope);
        placing_.pop_back();
        if (!root) return;
        // The root is known only after the build. That is early enough, because paths are not
        // looked up in a scope until fields are read.
        scope.root = root;
        document.roots.push_back(root);
        engine_.Resources().AddTemplate(name, *root);
    }

    // An unknown member is reported but the scene is still built. A scene without an array of
    // objects, or with a name already taken, is not added at all.
    void BuildScene(Document& document) {
        const json& root = document.root;
        if (!root.is_object())
            return Error(document.file, "", "expected a scene object {\"name\": ..., \"objects\": [...]}");
        for (const auto& [key, value] : root.items()) {
            if (key != "name" && key != "objects") Error(document.file, "/" + key, "unknown member of a scene");
        }
        const std::string name = DocumentName(document);
        if (engine_.Resources().FindScene(name)) {
            return Error(document.file, "/name", "expected a unique scene name, '" + name + "' is taken");
        }
        const auto objects = root.find("objects");
        if (objects == root.end() || !objects->is_array()) {
            return Error(document.file, "/objects", "expected an array of objects");
        }
        SceneDescription scene{name, {}};
        // One scope without a root serves all the scene's objects, which sends their paths through
        // the document's top-level objects.
        Scope& scope = scopes_.emplace_back(Scope{&document});
        for (std::size_t i = 0; i < objects->size(); ++i) {
            // An object that cannot be built is left out and the others stay. Pointers keep the
            // index from the file, so an error after a gap still points to the right entry.
            if (GameObject* object = BuildObject((*objects)[i], JsonPointerChild("/objects", i), nullptr, scope))
                scene.roots.push_back(object);
        }
        // Copied before the scene is moved into the store, as path lookups need the roots
        // afterwards.
        document.roots = scene.roots;
        engine_.Resources().AddScene(std::move(scene));
    }

    // Creates the object, queues its description, attaches its components and then goes down into
    // its children. A parent is therefore read before its children. Returns null when the
    // description is not an object or lies too deep.
    GameObject* BuildObject(const json& description, const std::string& pointer, Transform* parent, Scope& scope) {
        Document& document = *scope.document;
        if (!description.is_object()) {
            Error(document.file, pointer,
                  std::string("expected an object description, found ") + JsonTypeName(description));
            return nullptr;
        }
        // Comes before the depth test because an instance adds no level of its own: its template's
        // root takes the instance's place and is tested when this method is called for it.
        if (description.contains("instance")) return BuildInstance(description, pointer, parent, scope);
        // The depth is the number of objects above this one. A top-level object has 0 and the
        // 256th in a chain has 255, so the 257th is the first refused.
        if (depth_ == kMaxObjectDepth) {
            Error(document.file, pointer,
                  "expected at most " + std::to_string(kMaxObjectDepth) +
                      " objects within each other, instances included, found more");
            return nullptr;
        }
        // A name of the wrong type becomes "Object" here and is reported when the fields are read.
        // The type is tested first because the library throws when asked to convert, say, a number
        // to a string.
        const std::string name =
            description.value("name", json("Object")).is_string() ? description.value("name", "Object") : "Object";
        GameObject& object = engine_.Resources().Prototypes().NewObject(name, parent);
        objects_.push_back({&description, pointer, &object, &scope});
        if (const auto components = description.find("components"); components != description.end()) {
            if (!components->is_array()) {
                Error(document.file, pointer + "/components", "expected an array of components");
            } else {
                for (std::size_t i = 0; i < components->size(); ++i) {
                    AddComponentFrom((*components)[i], JsonPointerChild(pointer + "/components", i), object, document);
                }
            }
        }
        if (const auto children = description.find("children"); children != description.end()) {
            if (!children->is_array()) {
                Error(document.file, pointer + "/children", "expected an array of objects");
            } else {
                // Kept in a member and not passed down, so the count carries on through
                // BuildInstance into the templates placed below. It must be lowered again after
                // the children, or the objects that follow would seem deeper than they are.
                ++depth_;
                for (std::size_t i = 0; i < children->size(); ++i) {
                    BuildObject((*children)[i], JsonPointerChild(pointer + "/children", i), &object.GetTransform(),
                                scope);
                }
                --depth_;
            }
        }
        return &object;
    }

    // A copy of a template's hierarchy, built from its descriptions so that its paths resolve
    // within the copy, then changed by the overrides written where it is placed.
    GameObject* BuildInstance(const json& description, const std::string& pointer, Transform* parent, Scope& outer) {
        const std::string& file = outer.document->file;
        for (const auto& [key, value] : description.items()) {
            if (!IsOneOf(kInstanceKeys, key))
                Error(file, JsonPointerChild(pointer, key), "unknown member of an instance");
        }
        Document* placed = PlacedTemplate(description["instance"], file, pointer + "/instance");
        if (!placed) return &StandIn(description, parent);
        // A new scope is made for each placing, even of the same template, because each copy must
        // find its own objects.
        Scope& inner = scopes_.emplace_back(Scope{placed});
        placing_.push_back(TemplateName(*placed));
        // The pointer starts again at the root because these descriptions are in the template's
        // file, not in the one that places it.
        GameObject* root = BuildObject(placed->root, "", parent, inner);
        placing_.pop_back();
        if (!root) return &StandIn(description, parent);
        inner.root = root;
        // Must follow BuildObject, which has queued the template's descriptions by now. If a scene
        // places A, and A places B with overrides, the queue holds A's root, B's root, A's
        // overrides of B and then the scene's overrides, and the last one to write a value wins.
        ApplyOverrides(description, pointer, *root, outer);
        return root;
    }

    // An empty object in place of an instance that cannot be placed, so that the paths into
    // it are known for what they are: the instance's error stands for them.
    GameObject& StandIn(const json& description, Transform* parent) {
        const json name = description.value("name", json("Object"));
        GameObject& standIn =
            engine_.Resources().Prototypes().NewObject(name.is_string() ? name.get<std::string>() : "Object", parent);
        standIns_.insert(&standIn);
        return standIn;
    }

    // The document of the template an instance names, or none once the problem is told.
    Document* PlacedTemplate(const json& name, const std::string& file, const std::string& pointer) {
        if (!name.is_string()) {
            Error(file, pointer, std::string("expected the name of a template, found ") + JsonTypeName(name));
            return nullptr;
        }
        const std::string templateName = name.get<std::string>();
        // Looks among the documents and not among the stored templates, since the template named
        // may come from a file not built yet, and an instance is built from its description
        // anyway.
        const auto found = templateDocuments_.find(templateName);
        if (found == templateDocuments_.end()) {
            if (!IsInUnreadableFile(templateName))
                Error(file, pointer, "expected the name of a template, no template '" + templateName + "'");
            return nullptr;
        }
        const auto repeat = std::find(placing_.begin(), placing_.end(), templateName);
        if (repeat != placing_.end()) {
            std::string cycle;
            // Starts at the repeated name and leaves out what led to it. With A, B and C being
            // built and C placing B, the message shows "B > C > B".
            for (auto each = repeat; each != placing_.end(); ++each) cycle += *each + " > ";
            Error(file, pointer,
                  "expected a template that does not place itself, found the cycle " + cycle + templateName);
            return nullptr;
        }
        return found->second;
    }

    // The root's new name is given at once, as paths from outside find the instance by it.
    void ApplyOverrides(const json& description, const std::string& pointer, GameObject& root, const Scope& outer) {
        if (const auto name = description.find("name"); name != description.end() && name->is_string())
            root.SetName(name->get<std::string>());
        // The root's overrides are queued before those of its children, all in the outer scope. A
        // name of the wrong type is skipped above and reported when this entry is read.
        objects_.push_back({&description, pointer, &root, &outer, true});
        if (const auto children = description.find("children"); children != description.end()) {
            // Unlike the array of a plain description, an instance's "children" is an object whose
            // keys are paths below the instance's root.
            if (!children->is_object()) {
                Error(outer.document->file, pointer + "/children", "expected an object of overrides by child path");
            } else {
                for (const auto& [path, override] : children->items()) {
                    if (auto target =
                            OverrideTarget(path, override, JsonPointerChild(pointer + "/children", path), root, outer))
                        objects_.push_back(*target);
                }
            }
        }
    }

    // Looks the path up at once, which works because the instance's hierarchy is complete by now.
    // A missing target or a malformed override gives nothing to queue, while an unknown member is
    // only reported and the rest still applies.
    std::optional<PendingObject> OverrideTarget(const std::string& path, const json& override,
                                                const std::string& pointer, GameObject& root, const Scope& outer) {
        const std::string& file = outer.document->file;
        Transform* target = root.GetTransform().Find(path);
        if (!target) {
            Error(file, pointer, "expected the path of an object in the instance, no object at '" + path + "'");
            return std::nullopt;
        }
        if (!override.is_object()) {
            Error(file, pointer, std::string("expected an object of overrides, found ") + JsonTypeName(override));
            return std::nullopt;
        }
        for (const auto& [key, value] : override.items()) {
            if (!IsOneOf(kOverrideKeys, key))
                Error(file, JsonPointerChild(pointer, key), "unknown member of an override");
        }
        return PendingObject{&override, pointer, &target->GetGameObject(), &outer, true};
    }

    // Attaches the component without reading its fields. A description that is refused adds
    // nothing, so the object can have fewer components than its description lists;
    // ReadObjectFields allows for that.
    void AddComponentFrom(const json& description, const std::string& pointer, GameObject& object, Document& document) {
        if (!description.is_object() || !description.contains("type") || !description["type"].is_string()) {
            return Error(document.file, pointer, "expected a component {\"type\": ..., fields}");
        }
        const std::string typeName = description["type"].get<std::string>();
        const TypeInfo* type = engine_.Types().FindByName(typeName);
        if (!type || type->kind != TypeKind::Component || !type->create) {
            return Error(document.file, pointer + "/type", "expected a component type, '" + typeName + "' is not one");
        }
        if (type == &engine_.Types().Get<Transform>()) {
            return Error(document.file, pointer + "/type",
                         "expected a component type; the transform is set by position, rotation and scale");
        }
        object.AddComponent(*type);
    }

    void ReadObjectFields(const PendingObject& pending) {
        // Set before the fields are read, since the path lookups they cause are answered from this
        // scope.
        current_ = pending.scope;
        ReadContext context(engine_.Types(), *this, pending.scope->document->file, errors_);
        if (pending.isOverride) return ReadOverride(pending, context);
        const json& description = *pending.description;
        GameObject& object = *pending.object;
        for (const auto& [key, value] : description.items()) {
            if (!IsOneOf(kObjectKeys, key))
                context.Error(JsonPointerChild(pending.pointer, key), "unknown member of an object description");
        }
        ReadPlacement(description, object, context, pending.pointer);
        std::size_t index = 1;  // the transform comes first
        const auto components = description.find("components");
        if (components == description.end() || !components->is_array()) return;
        for (std::size_t i = 0; i < components->size(); ++i) {
            const json& component = (*components)[i];
            const TypeInfo* type = component.is_object() && component.value("type", json()).is_string()
                                       ? engine_.Types().FindByName(component["type"].get<std::string>())
                                       : nullptr;
            // Descriptions and components are walked side by side, and a refused description does
            // not move the index. For A, an unknown type and C, the object holds the transform, A
            // and C: A matches at 1, the unknown type is passed over, and C matches at 2.
            if (!type || index >= object.Components().size() || &object.Components()[index]->GetType() != type)
                continue;
            ReadFields(component, *type, object.Components()[index].get(), nullptr, {"type"}, context,
                       JsonPointerChild(pending.pointer + "/components", i));
            ++index;
        }
    }

    // An override's components are named by type: {"Type": {fields}}.
    void ReadOverride(const PendingObject& pending, ReadContext& context) {
        const json& override = *pending.description;
        ReadPlacement(override, *pending.object, context, pending.pointer);
        const auto components = override.find("components");
        if (components == override.end()) return;
        const std::string pointer = pending.pointer + "/components";
        if (!components->is_object())
            return context.Error(pointer, "expected an object of component fields by type name");
        for (const auto& [typeName, fields] : components->items()) {
            const std::string at = JsonPointerChild(pointer, typeName);
            if (Component* component = OverriddenComponent(*pending.object, typeName, context, at))
                ReadFields(fields, component->GetType(), component, nullptr, {}, context, at);
        }
    }

    Component* OverriddenComponent(GameObject& object, const std::string& typeName, ReadContext& context,
                                   const std::string& pointer) {
        // An unknown type name gives null, which matches no component, and so ends in the same
        // error as a type the object does not have.
        const TypeInfo* type = engine_.Types().FindByName(typeName);
        std::vector<Component*> matches;
        for (const auto& component : object.Components()) {
            if (&component->GetType() == type) matches.push_back(component.get());
        }
        // A type name alone cannot tell two components of the same type apart, so an override
        // needs exactly one match.
        if (matches.size() == 1) return matches.front();
        context.Error(pointer,
                      matches.empty()
                          ? "expected a component of the object, '" + object.GetName() + "' has no '" + typeName + "'"
                          : "expected a component type that appears once on the object, '" + object.GetName() +
                                "' has " + std::to_string(matches.size()) + " of '" + typeName + "'");
        return nullptr;
    }

    // Touches only what the description mentions, which lets plain descriptions and overrides
    // share it: a member an override leaves out keeps the value the template gave. The name is
    // only checked here, since it was set when the object was built.
    void ReadPlacement(const json& description, GameObject& object, ReadContext& context, const std::string& pointer) {
        if (const auto value = description.find("name"); value != description.end() && !value->is_string())
            context.Error(pointer + "/name", "expected a string");
        if (const auto value = description.find("active"); value != description.end()) {
            bool active = true;
            FieldCodec<bool>::Read(*value, active, context, pointer + "/active");
            object.SetActive(active);
        }
        if (const auto value = description.find("survivesSceneLoads"); value != description.end()) {
            bool survives = false;
            FieldCodec<bool>::Read(*value, survives, context, pointer + "/survivesSceneLoads");
            object.SetSurvivesSceneLoads(survives);
        }
        if (const auto value = description.find("layer"); value != description.end()) {
            // A value that is not a string ends as no layer too, so it gets the same message as an
            // unknown name, and the object keeps the layer it had.
            const auto layer =
                value->is_string() ? engine_.Settings().LayerIndex(value->get<std::string>()) : std::nullopt;
            if (layer)
                object.SetLayer(*layer);
            else
                context.Error(pointer + "/layer",
                              "expected a layer name from the project settings, found " + value->dump());
        }
        Transform& transform = object.GetTransform();
        if (const auto value = description.find("position"); value != description.end()) {
            Vec3 position;
            FieldCodec<Vec3>::Read(*value, position, context, pointer + "/position");
            transform.SetLocalPosition(position);
        }
        if (const auto value = description.find("rotation"); value != description.end()) {
            Quat rotation;
            FieldCodec<Quat>::Read(*value, rotation, context, pointer + "/rotation");
            transform.SetLocalRotation(rotation);
        }
        if (const auto value = description.find("scale"); value != description.end()) {
            Vec3 scale{1, 1, 1};
            // A single number scales all three axes alike: 2 means {2, 2, 2}.
            if (value->is_number())
                scale = {value->get<float>(), value->get<float>(), value->get<float>()};
            else
                FieldCodec<Vec3>::Read(*value, scale, context, pointer + "/scale");
            transform.SetLocalScale(scale);
        }
    }

    // Creates the asset empty and stores it by name at once. Fields are read after all the assets
    // exist, so two assets may refer to each other.
    void BuildAsset(Document& document) {
        const json& root = document.root;
        if (!root.is_object()) {
            return Error(document.file, "",
                         std::string("expected an asset {\"kind\": ..., fields}, found ") + JsonTypeName(root));
        }
        if (!root.contains("kind") || !root["kind"].is_string()) {
            return Error(document.file, "/kind", "expected the asset's kind as a string");
        }
        const std::string kind = root["kind"].get<std::string>();
        // The kind may be written either as a registered asset kind or as the type's own name. The
        // test that follows applies to both, so the name of a component type is refused.
        const TypeInfo* type = engine_.Types().FindAssetKind(kind);
        if (!type) type = engine_.Types().FindByName(kind);
        if (!type || type->kind != TypeKind::Asset || !type->create) {
            return Error(document.file, "/kind", "expected an asset kind, '" + kind + "' is not one");
        }
        const std::string name = DocumentName(document);
        if (engine_.Resources().FindAsset(name)) {
            return Error(document.file, "/name", "expected a unique asset name, '" + name + "' is taken");
        }
        auto created = type->create();
        // The object returned by create gives up its ownership here, and the shared pointer takes
        // it over.
        std::shared_ptr<Asset> asset(dynamic_cast<Asset*>(created.release()));
        asset->SetName(name);
        engine_.Resources().AddAsset(name, asset);
        assets_.push_back({asset, &document});
    }

    void ReadAssetFields(const PendingAsset& pending) {
        // Clears the scope, so that object paths in an asset are not looked up in one.
        current_ = nullptr;
        ReadContext context(engine_.Types(), *this, pending.document->file, errors_);
        const Asset& asset = *pending.asset;
        // Applied to a reference, typeid gives the type of the actual object and not Asset, so the
        // fields read are those of the concrete kind.
        const TypeInfo* type = engine_.Types().Find(typeid(asset));
        ReadFields(pending.document->root, *type, pending.asset.get(), nullptr, {"kind", "name"}, context, "");
    }

    // A repaired value is no error: the content still loads, and the log says what changed.
    void ValidateAsset(const PendingAsset& pending) {
        AssetValidation validation;
        pending.asset->OnValidate(validation);
        for (const AssetWarning& warning : validation.Warnings()) {
            engine_.GetLog().Warning(ContentError{pending.document->file, warning.pointer, warning.message}.ToString());
        }
        for (const AssetWarning& rejection : validation.Rejections()) {
            Error(pending.document->file, rejection.pointer, rejection.message);
        }
    }

    Engine& engine_;
    const ContentFiles& files_;
    // Each ReadContext is given this list too, so problems found by field readers stand among the
    // loader's own, in the order they were met.
    std::vector<ContentError> errors_;
    std::vector<std::string> unreadableNames_;  // by file name, what unreadable files would define
    std::deque<std::vector<Document>> documents_;  // stable: objects point at their documents
    std::map<std::string, Document*, std::less<>> templateDocuments_;  // the first of each name
    std::deque<Scope> scopes_;              // stable: pending objects point at them
    std::vector<std::string> placing_;      // the templates being built, outermost first, against cycles
    std::size_t depth_ = 0;                 // of the object being built, counted through instances
    std::set<const GameObject*> standIns_;  // for instances that could not be placed
    // Read from front to back, so the order of insertion is part of the meaning: sorting it or
    // reading it in another order would change which override wins.
    std::vector<PendingObject> objects_;
    std::vector<PendingAsset> assets_;
    // Points at the scope of the object being read, and is null while assets are read.
    const Scope* current_ = nullptr;
    std::string layerCollisionsPointer_;
};

}  // namespace

std::vector<ContentError> LoadContent(Engine& engine, const std::filesystem::path& directory) {
    // The files are a temporary that lives until the call returns, which covers the whole run and
    // the JSON borrowed during it.
    return LoadContent(engine, ContentFiles::Read(directory));
}

std::vector<ContentError> LoadContent(Engine& engine, const ContentFiles& files) {
    return Loader(engine, files).Run();
}

}  // namespace engine
