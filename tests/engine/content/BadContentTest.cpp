/*
 * Feeds content directories to the loader and checks what it reports, mostly with one deliberate
 * mistake each. A table lists the broken directories with the file, the place and part of the
 * message expected, and one parameterised test runs through it. The tests after it cover what a
 * table row can't express: files removed between reading and loading, values at the very edge of
 * what is allowed, links, pipes and locked folders. All of them write or name a directory first,
 * load it into an engine and then compare the errors.
 */
#include "engine/content/ContentFiles.h"
#include "engine/ContentLoader.h"
#include "tests/engine/content/ContentTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace engine::test {
namespace {

// One row of the table: the files to write and the single error they must cause.
struct BadContent {
    // Serves as the directory's name and as the test's name, so it must be unique and made of
    // letters, digits or underscores.
    std::string name;
    std::vector<std::pair<std::string, std::string>> files;  // path in the content directory, text
    // Where the error must be reported, relative to the content directory. With several files in a
    // row this tells the culprit from the files that merely refer to it.
    std::string file;
    // The JSON pointer to the offending value, compared in full. Empty when the error concerns the
    // document as a whole, as with a syntax error.
    std::string pointer;
    std::string message;  // a fragment of the expected message
    // False leaves out the plain project file, which the case of a missing project.json needs.
    bool withProject = true;
};

// GoogleTest finds this through the argument's namespace and prints the short name in its output.
// Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const BadContent& bad, std::ostream* out) { *out << bad.name; }

// Builds a template with a single Linker component, so errors in the given members have pointers
// starting with "/components/0/". The members must not be empty, because a comma already precedes
// them: "count": 1.5 gives {"name": "T", "components": [{"type": "Linker", "count": 1.5}]}.
std::string Component(const std::string& members) {
    return R"({"name": "T", "components": [{"type": "Linker", )" + members + "}]}";
}

// Also builds the expected pointers: "/children/0" repeated twice names a grandchild. Zero times
// gives an empty string.
std::string Repeated(const std::string& text, std::size_t times) {
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// A template whose objects nest `depth` children deep.
std::string NestedChildren(std::size_t depth) {
    // A depth of 2 gives {"children": [{"children": [{"name": "Leaf"}]}]}. The leaf object counts
    // as a level too, so the document is 2 * depth + 1 levels deep.
    return Repeated(R"({"children": [)", depth) + R"({"name": "Leaf"})" + Repeated("]}", depth);
}

// Takes the number as text, so a spelling such as 1e-9 or 5e-324 reaches the JSON parser exactly
// as written.
std::string TimestepSetting(const std::string& seconds) {
    return R"({"layers": ["Default"], "fixedTimestep": )" + seconds + "}";
}

// Each object level is two of the document's: the object and its "children" array.
constexpr std::size_t kDeepestChildren = ContentFiles::kMaxNesting / 2 - 1;

// Each row must cause exactly one error. The nesting rows expect the pointer of the first level
// beyond the limit, however deep the text goes on. With the root as level 1, "/layer" is level 2
// and each further "/0" adds one, so 255 of them name level 257. An object level adds two, so 128
// times "/children/0" also names level 257. In the row with brackets in strings the nested array
// is the second element, hence "/1".
const std::vector<BadContent> kBadContent = {
    {"SceneNameOfNoScene",
     {{"templates/T.json", Component(R"("nextScene": "Intro")")}, {"scenes/Menu.json", R"({"objects": []})"}},
     "templates/T.json",
     "/components/0/nextScene",
     "expected the name of a scene, no scene 'Intro'"},
    {"ChildrenNestedTooDeep",
     {{"templates/T.json", NestedChildren(20000)}},
     "templates/T.json",
     Repeated("/children/0", ContentFiles::kMaxNesting / 2),
     "expected at most 256 levels of objects and arrays within each other"},
    {"ChildrenNestedOneTooDeep",
     {{"templates/T.json", NestedChildren(kDeepestChildren + 1)}},
     "templates/T.json",
     Repeated("/children/0", ContentFiles::kMaxNesting / 2),
     "expected at most 256 levels"},
    {"ValueNestedTooDeep",
     {{"templates/T.json", R"({"name": "T", "layer": )" + Repeated("[", 300000) + Repeated("]", 300000) + "}"}},
     "templates/T.json",
     "/layer" + Repeated("/0", ContentFiles::kMaxNesting - 1),
     "expected at most 256 levels"},
    // Closing brackets and quotes within strings close nothing.
    {"ValueNestedTooDeepAmongStringsOfBrackets",
     {{"templates/T.json", R"({"name": "T", "layer": )" + Repeated(R"(["]}\"]]", )", 300) + "0" + Repeated("]", 300) + "}"}},
     "templates/T.json",
     "/layer" + Repeated("/1", ContentFiles::kMaxNesting - 1),
     "expected at most 256 levels"},
    {"TimestepTooShortToKeepUp",
     {{"project.json", TimestepSetting("1e-9")}},
     "project.json",
     "/fixedTimestep",
     "expected a number of seconds from 0.001 to 0.25"},
    {"TimestepOfTheSmallestDouble",
     {{"project.json", TimestepSetting("5e-324")}},
     "project.json",
     "/fixedTimestep",
     "expected a number of seconds from 0.001 to 0.25"},
    {"TimestepLongerThanAnyRun",
     {{"project.json", TimestepSetting("1e300")}},
     "project.json",
     "/fixedTimestep",
     "expected a number of seconds from 0.001 to 0.25"},
    {"TimestepOfZero",
     {{"project.json", TimestepSetting("0")}},
     "project.json",
     "/fixedTimestep",
     "expected a number of seconds from 0.001 to 0.25"},
    {"BrokenJsonSyntax",
     {{"templates/T.json", "{\n  \"name\": \"T\",\n  \"layer\" 1\n}"}},
     "templates/T.json",
     "",
     "expected valid JSON: line 3, column 11: syntax error while parsing object separator"},
    // The unreadable file stands for the template and the asset it would have defined.
    {"BrokenTemplateIsNotReportedAgainWhereItIsUsed",
     {{"templates/Broken.json", R"({"name": "Broken", )"},
      {"templates/T.json", Component(R"("outside": {"template": "Broken"})")}},
     "templates/Broken.json",
     "",
     "expected valid JSON"},
    {"BrokenAssetIsNotReportedAgainWhereItIsUsed",
     {{"assets/Fast.json", R"({"kind": )"}, {"templates/T.json", Component(R"("tuning": "Fast")")}},
     "assets/Fast.json",
     "",
     "expected valid JSON"},
    {"NumberBeyondDouble", {{"templates/T.json", R"({"name": 1e999})"}}, "templates/T.json", "", "expected valid JSON"},
    {"MissingProjectFile", {}, "project.json", "", "expected the project settings file", false},
    {"UnknownSetting", {{"project.json", R"({"gravity": 9.8})"}}, "project.json", "/gravity", "unknown setting"},
    {"UnknownLayerInCollisions",
     {{"project.json", R"({"layers": ["Default"], "layerCollisions": [["Default", "Water"]]})"}},
     "project.json",
     "/layerCollisions/0",
     "no layer 'Water'"},
    {"UnknownFirstScene",
     {{"project.json", R"({"firstScene": "Intro"})"}},
     "project.json",
     "/firstScene",
     "no scene 'Intro'"},
    {"BadInputActionType",
     {{"input.json", R"([{"name": "Fire", "type": "press", "bindings": []}])"}},
     "input.json",
     "/0/type",
     "expected one of"},
    {"UnknownAssetKind",
     {{"assets/A.json", R"({"kind": "Test/Nothing"})"}},
     "assets/A.json",
     "/kind",
     "'Test/Nothing' is not one"},
    {"WrongTypeInAsset",
     {{"assets/A.json", R"({"kind": "Test/Tuning", "speed": "fast"})"}},
     "assets/A.json",
     "/speed",
     "expected a number, found string"},
    {"PairOfIntsWithAFraction",
     {{"assets/A.json", R"({"kind": "Test/Tuning", "countRange": [1, 2.5]})"}},
     "assets/A.json",
     "/countRange/1",
     "expected an integer, found number"},
    {"PairOfIntsWithOneValue",
     {{"assets/A.json", R"({"kind": "Test/Tuning", "countRange": [1]})"}},
     "assets/A.json",
     "/countRange",
     "expected a pair of integers [x, y], found [1]"},
    {"UnknownComponentType",
     {{"templates/T.json", R"({"components": [{"type": "Rocket"}]})"}},
     "templates/T.json",
     "/components/0/type",
     "'Rocket' is not one"},
    {"AssetKindUsedAsComponent",
     {{"templates/T.json", R"({"components": [{"type": "Tuning"}]})"}},
     "templates/T.json",
     "/components/0/type",
     "expected a component type"},
    {"UnknownField",
     {{"templates/T.json", Component(R"("colour": 1)")}},
     "templates/T.json",
     "/components/0/colour",
     "unknown field of Linker"},
    {"UnknownObjectMember",
     {{"templates/T.json", R"({"name": "T", "colour": 1})"}},
     "templates/T.json",
     "/colour",
     "unknown member of an object"},
    {"UnknownLayer",
     {{"templates/T.json", R"({"name": "T", "layer": "Water"})"}},
     "templates/T.json",
     "/layer",
     "expected a layer name"},
    {"WrongJsonType",
     {{"templates/T.json", Component(R"("count": "three")")}},
     "templates/T.json",
     "/components/0/count",
     "expected an integer, found string"},
    {"IntegerTooLargeForAnInt",
     {{"templates/T.json", Component(R"("count": 4294967298)")}},
     "templates/T.json",
     "/components/0/count",
     "expected an integer from -2147483648 to 2147483647, found 4294967298"},
    {"FractionForAnInteger",
     {{"templates/T.json", Component(R"("count": 1.5)")}},
     "templates/T.json",
     "/components/0/count",
     "expected an integer, found number"},
    {"WrongTypeInAList",
     {{"templates/T.json", Component(R"("transforms": [{"path": "."}, 5])")}},
     "templates/T.json",
     "/components/0/transforms/1",
     "expected null, {\"path\": ...} or {\"template\": ...}"},
    {"UnknownPath",
     {{"templates/T.json", Component(R"("inside": {"path": "Barrel"})")}},
     "templates/T.json",
     "/components/0/inside/path",
     "no object at 'Barrel'"},
    {"UnknownTemplate",
     {{"templates/T.json", Component(R"("outside": {"template": "Shell"})")}},
     "templates/T.json",
     "/components/0/outside/template",
     "no template 'Shell'"},
    {"UnknownAsset",
     {{"templates/T.json", Component(R"("tuning": "Slow")")}},
     "templates/T.json",
     "/components/0/tuning",
     "no asset 'Slow'"},
    {"ReferenceToObjectWithoutTheComponent",
     {{"templates/T.json", Component(R"("insideRecorder": {"path": "."})")}},
     "templates/T.json",
     "/components/0/insideRecorder",
     "'T' has none"},
    {"ErrorDeepInAChild",
     {{"templates/T.json", R"({"children": [{"children": [{"components": [{"type": "Recorder", "label": 4}]}]}]})"}},
     "templates/T.json",
     "/children/0/children/0/components/0/label",
     "expected a string, found number"},
    {"DuplicateTemplateName",
     {{"templates/A.json", R"({"name": "Same"})"}, {"templates/B.json", R"({"name": "Same"})"}},
     "templates/B.json",
     "/name",
     "'Same' is taken"},
    {"ActiveNotABoolean",
     {{"templates/T.json", R"({"name": "T", "active": "yes"})"}},
     "templates/T.json",
     "/active",
     "expected a boolean, found string"},
    {"AssetNotAnObject",
     {{"assets/A.json", R"(["Test/Tuning"])"}},
     "assets/A.json",
     "",
     "expected an asset {\"kind\": ..., fields}, found array"},
    {"AssetWithoutKind", {{"assets/A.json", R"({"speed": 2})"}}, "assets/A.json", "/kind", "expected the asset's kind"},
    {"DuplicateSceneName",
     {{"scenes/A.json", R"({"name": "Same", "objects": []})"}, {"scenes/B.json", R"({"name": "Same", "objects": []})"}},
     "scenes/B.json",
     "/name",
     "'Same' is taken"},
    {"SceneNameNotAString",
     {{"scenes/S.json", R"({"name": 3, "objects": []})"}},
     "scenes/S.json",
     "/name",
     "expected a string, found number"},
    {"AssetNameNotAString",
     {{"assets/A.json", R"({"kind": "Test/Tuning", "name": true})"}},
     "assets/A.json",
     "/name",
     "expected a string, found boolean"},
    {"SceneWithoutObjectList",
     {{"scenes/S.json", R"({"name": "S", "objects": {}})"}},
     "scenes/S.json",
     "/objects",
     "expected an array of objects"},
    {"ErrorInASceneObject",
     {{"scenes/S.json", R"({"name": "S", "objects": [{"position": [1]}]})"}},
     "scenes/S.json",
     "/objects/0/position",
     "expected a vector"},
};

// ContentTest already brings GoogleTest's Test base, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class BadContentTest : public ContentTest, public ::testing::WithParamInterface<BadContent> {};

// Asking for exactly one error also shows that a mistake has no echoes: a template that refers to
// a broken one must not add a complaint of its own.
TEST_P(BadContentTest, ReportsOneErrorNamingFilePointerAndExpectation) {
    const BadContent& bad = GetParam();
    auto files = bad.files;  // a case's own project file replaces the plain one
    // Put at the front so that a project file among the case's own files comes later in the list
    // and is the one that remains.
    if (bad.withProject) files.insert(files.begin(), {"project.json", R"({"layers": ["Default"]})"});
    const auto errors = LoadContent(engine, WriteContent(bad.name, files));

    // This has to end the test on failure, since the lines below index the first error. The
    // message shows the last error, if there is one, because that is the surplus one when a
    // follow-up slips in.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors.back().ToString());
    EXPECT_EQ(errors[0].file, bad.file);
    EXPECT_EQ(errors[0].pointer, bad.pointer);
    // Only a fragment is compared, which keeps the rows short and leaves the rest of the wording
    // free to change.
    EXPECT_NE(errors[0].message.find(bad.message), std::string::npos) << errors[0].message;
}

INSTANTIATE_TEST_SUITE_P(Content, BadContentTest, ::testing::ValuesIn(kBadContent),
                         [](const auto& info) { return info.param.name; });

// The files are read once and the directory then changes: each engine loaded from them
// gets what was read, a file's problem included, as a load of the directory gave then.
TEST_F(ContentTest, FilesReadOnceLoadEveryEngineAlike) {
    const auto directory = WriteContent("read-once", {{"project.json", R"({"layers": ["Default"]})"},
                                                      {"templates/Good.json", R"({"name": "Good"})"},
                                                      {"templates/Broken.json", "{"}});
    // Loaded while the directory is still whole, this is the result that the later loads are
    // measured against.
    const std::vector<ContentError> direct = LoadContent(engine, directory);
    const ContentFiles files = ContentFiles::Read(directory);
    // A loader that went back to the disk would now miss the Good template and no longer report
    // the broken one.
    std::filesystem::remove_all(directory / "templates");
    // The second round shows that loading doesn't use up the files that were read.
    for (int load = 0; load < 2; ++load) {
        Engine other;
        other.GetLog().ClearSinks();
        const std::vector<ContentError> errors = LoadContent(other, files);
        ASSERT_EQ(errors.size(), 1u) << load;
        EXPECT_EQ(errors[0].ToString(), direct[0].ToString()) << load;
        // A broken file doesn't keep its neighbours from loading.
        EXPECT_NE(other.Resources().FindTemplate("Good"), nullptr) << load;
    }
}

// The counterpart of the rows for nesting and timestep. 127 nested children make 2 * 127 + 1 = 255
// levels, within the limit of 256, while one more makes 257. Both ends of the timestep range
// belong to it.
TEST_F(ContentTest, TheDeepestChildrenAllowedAndTheEdgesOfTheTimestepRangeLoad) {
    const auto directory = WriteContent("deepest", {{"project.json", TimestepSetting("0.25")},
                                                    {"templates/T.json", NestedChildren(kDeepestChildren)}});
    const auto first = LoadContent(engine, directory);
    // The streamed text is evaluated only when the expectation fails, which is when the list has a
    // first element.
    EXPECT_TRUE(first.empty()) << first.front().ToString();
    EXPECT_EQ(engine.Settings().fixedTimestep, 0.25);

    // The temporary stream is closed at the end of this statement, so the new text is on disk
    // before the next load. The template stays as it was.
    std::ofstream(directory / "project.json") << TimestepSetting("0.001");
    Engine other;
    other.GetLog().ClearSinks();
    const auto second = LoadContent(other, directory);
    EXPECT_TRUE(second.empty()) << second.front().ToString();
    // 0.001 has no exact binary form, so this equality holds only if the setting is kept as a
    // double and not narrowed to a float on the way.
    EXPECT_EQ(other.Settings().fixedTimestep, 0.001);
}

// The counterpart of the row SceneNameOfNoScene. The scene has no name member, so it goes by its
// file name, and the template can refer to it by that.
TEST_F(ContentTest, ASceneNamedByAFieldLoads) {
    const auto directory = WriteContent("scene-named", {{"project.json", R"({"layers": ["Default"]})"},
                                                        {"templates/T.json", Component(R"("nextScene": "Intro")")},
                                                        {"scenes/Intro.json", R"({"objects": []})"}});
    const auto errors = LoadContent(engine, directory);
    EXPECT_TRUE(errors.empty()) << errors.front().ToString();
}

// Each stands for a scene that a template names, which its error already accounts for.
TEST_F(ContentTest, EveryPathNamedLikeAContentFileThatIsNoneIsNamed) {
    const auto directory =
        WriteContent("not-files", {{"project.json", R"({"layers": ["Default"]})"},
                                   {"templates/T.json", Component(R"("nextScene": "Folder")")},
                                   {"templates/U.json", R"({"components": [{"type": "Linker", "nextScene": "Loud"}]})"},
                                   {"templates/V.json", R"({"components": [{"type": "Linker", "nextScene": "Pipe"}]})"},
                                   {"scenes/Loud.JSON", R"({"objects": []})"},
                                   {"scenes/notes.txt", "not content"}});
    // A directory whose name ends like a content file's, so the extension alone can't tell the
    // loader what it may read.
    std::filesystem::create_directories(directory / "scenes" / "Folder.json");
    // Opening a pipe for reading normally waits for a writer, and none ever comes here. The loader
    // must look at the kind of file before it opens one, or this test would hang.
    ASSERT_EQ(::mkfifo((directory / "scenes" / "Pipe.json").c_str(), 0644), 0);
    // The target is never created. Making a link doesn't require it to exist, so the entry is
    // listed but leads nowhere.
    std::filesystem::create_symlink(directory / "nowhere.json", directory / "templates" / "Dangling.json");

    std::vector<std::string> errors;
    for (const ContentError& error : LoadContent(engine, directory)) errors.push_back(error.ToString());
    // The whole list is compared, order included: templates before scenes, then by name. It also
    // shows what is left out: notes.txt is passed over in silence, and the three templates get no
    // error for naming the scenes that failed.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "templates/Dangling.json: /: expected a file, found a link to nothing",
                          "scenes/Folder.json: /: expected a file, found a directory",
                          "scenes/Loud.JSON: /: expected the extension .json in lower case, found .JSON",
                          "scenes/Pipe.json: /: expected a file, found a named pipe",
                      }));
}

// Read permission means nothing to a privileged user, so the load runs in a child process that
// gives its privileges up first.
TEST_F(ContentTest, AFolderThatCannotBeListedIsNamed) {
    // Serves as both the user and the group id that the child process changes to.
    constexpr ::uid_t kNobody = 65534;
    const auto directory = WriteContent("unlisted", {{"project.json", R"({"layers": ["Default"]})"},
                                                     {"templates/Locked/T.json", R"({"name": "T"})"}});
    // Without any permission bits even the owner can't list the folder, so an ordinary user needs
    // no change of identity.
    std::filesystem::permissions(directory / "templates" / "Locked", std::filesystem::perms::none);
    // The group is changed first, because a process that has given up its user id may no longer
    // change its group. If either change fails, exit code 2 fails the test instead of letting a
    // privileged load pass unnoticed. The errors go to standard error, which is the stream matched
    // here, and the anchored pattern allows no second line. Leaving through _Exit skips the
    // cleanup handlers inherited from the test process.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) std::_Exit(2);
            Engine reader;
            reader.GetLog().ClearSinks();
            for (const ContentError& error : LoadContent(reader, directory)) std::cerr << error.ToString() << '\n';
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "^templates/Locked: /: expected a folder that can be read: Permission denied\n$");
    // Gives the owner access again, so that the directory can be listed and removed afterwards.
    std::filesystem::permissions(directory / "templates" / "Locked", std::filesystem::perms::owner_all);
}

TEST_F(ContentTest, MissingDirectoryIsAnError) {
    // A missing directory gives one error of its own, without a second one about the project file
    // that is missing along with it.
    const auto errors = LoadContent(engine, Fixture("no-such-fixture"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("expected a content directory"), std::string::npos);
}

}  // namespace
}  // namespace engine::test
