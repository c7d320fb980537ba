/*
 * Pins down the rules of the save files: where they lie, what is written, and what happens when a
 * file is missing, damaged, partly readable or impossible to replace. The tests plant files in a
 * private data directory, call Load and Save on one object, and compare the current record, the
 * files and the captured log. Unreadable data is kept aside before a save replaces it, and a Load
 * that cannot do so makes the Save after it refuse. The outcome of a Save can thus depend on the
 * Load before it, so the order of calls in a test matters.
 */
#include "engine/core/AssetValidation.h"
#include "engine/platform/AtomicFile.h"
#include "game/app/DamagedSaveFile.h"
#include "game/app/PlayerSave.h"
#include "game/app/SaveFileSOBinary.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace game::test {
namespace {

using Strings = std::vector<std::string>;

// The same record as a binary file, to show that the binary form shares the save rules.
class BinaryPlayerSave final : public SaveFileSOBinary<PlayerSaveData> {
public:
    // Adds no fields, as everything comes from the base; the binary test registers the type
    // itself, since it is not one of the game's.
    static void Reflect(engine::TypeBuilder<BinaryPlayerSave>& type) {
        type.Name("BinaryPlayerSave").Base<SaveFileSOBinary<PlayerSaveData>>();
    }
};

class PlayerSaveTest : public ::testing::Test {
protected:
    PlayerSaveTest() {
        save.filePath = "player-save.json";
        // The 2 tells records apart in the tests below: a default record has 2 finished runs, a
        // new one 0 and the played one 3.
        save.defaultValue.finishedCount = 2;
    }

    engine::Engine& Engine() { return game.engine; }
    // Worked out on each call, because tests change the file path and path type as they go.
    std::filesystem::path Path() { return save.GetFullFilePath(Engine()); }
    // Makes the directories first, as nothing exists up front, and writes in binary mode so that
    // the bytes on disk are exactly the given text.
    static void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        return engine::AtomicFile::Read(path).value_or("<missing>");
    }

    GameTestEngine game;
    PlayerSave save;
    // In member order: score, currency, revives, refill tick, finished runs. The values all
    // differ, so two swapped members would show.
    PlayerSaveData played{1200, 5, 1, 639336293291234567, 3};
};

TEST_F(PlayerSaveTest, AFreshInstallationStartsFromACopyOfTheDefaultAndTheFirstSaveCreatesTheFile) {
    EXPECT_FALSE(std::filesystem::exists(game.data.PersistentData()));
    save.Load(Engine());
    // The whole log is compared, so falling back to the default is mentioned once and nothing else
    // is said.
    EXPECT_EQ(game.capture->Messages(), Strings{"Save File Not Exist." + Path().string() + ", use default value"});
    EXPECT_EQ(save.CurrentValue().finishedCount, 2);

    save.CurrentValue().maxScore = 99;
    EXPECT_EQ(save.defaultValue.maxScore, 0) << "play changes the copy, not the authored default";

    EXPECT_TRUE(save.Save(Engine()));
    // The path type was never set, so this also fixes its default: a relative path lies under the
    // persistent data.
    EXPECT_EQ(Path(), game.data.PersistentData() / "player-save.json");
    EXPECT_TRUE(save.CheckValidSave(Engine()));
}

TEST_F(PlayerSaveTest, WritesTheFiveMembersInOrderPrettyOrCompact) {
    save.SetCurrentValue(played);
    ASSERT_TRUE(save.Save(Engine()));
    // The exact text matters here: two spaces of indentation, members in declared order and no
    // newline at the end.
    EXPECT_EQ(ReadFile(Path()),
              "{\n"
              "  \"maxScore\": 1200,\n"
              "  \"metaCurrency\": 5,\n"
              "  \"rewardAdsLeft\": 1,\n"
              "  \"lastRewardsRefreshTick\": 639336293291234567,\n"
              "  \"finishedCount\": 3\n"
              "}");

    // The setting is read at each save, so one object can write both forms.
    save.prettyJson = false;
    ASSERT_TRUE(save.Save(Engine()));
    EXPECT_EQ(ReadFile(Path()),
              R"({"maxScore":1200,"metaCurrency":5,"rewardAdsLeft":1,"lastRewardsRefreshTick":639336293291234567,"finishedCount":3})");
}

TEST_F(PlayerSaveTest, ARecordSurvivesSaveAndLoadExactlyInBothForms) {
    for (const bool pretty : {true, false}) {
        save.prettyJson = pretty;
        // Going through a double would turn the tick into 9007199254740992, one less, so the
        // number has to stay an integer both ways.
        played.lastRewardsRefreshTick = 9007199254740993;  // 2^53 + 1, which a double cannot hold
        save.SetCurrentValue(played);
        ASSERT_TRUE(save.Save(Engine()));
        // Clears the record, so that what is checked next can only come from the file.
        save.SetCurrentValue({});
        save.Load(Engine());
        EXPECT_EQ(save.CurrentValue().lastRewardsRefreshTick, 9007199254740993);
        EXPECT_EQ(save.CurrentValue().maxScore, 1200);
        EXPECT_EQ(save.CurrentValue().finishedCount, 3);
    }
}

TEST_F(PlayerSaveTest, AMemberMissingFromTheFileIsZero) {
    WriteFile(Path(), R"({"maxScore": 7})");
    save.Load(Engine());
    EXPECT_EQ(save.CurrentValue().maxScore, 7);
    EXPECT_EQ(save.CurrentValue().finishedCount, 0) << "a new record's value, not the default record's";
}

TEST_F(PlayerSaveTest, TheRootDependsOnThePathTypeAndARootedPathWins) {
    // Only paths are computed, so the directories named need not exist. An absolute type takes the
    // path as written, even a relative one, and a rooted path replaces the directory its type
    // would give.
    struct Case {
        SaveFilePathType type;
        std::string filePath;
        std::filesystem::path expected;
    };
    const engine::AppDirectories& directories = Engine().Directories();
    const Case cases[] = {
        {SaveFilePathType::UnderPersistentDataPath, "a/save.json", directories.PersistentData() / "a/save.json"},
        {SaveFilePathType::UnderDataPath, "save.json", directories.ApplicationData() / "save.json"},
        {SaveFilePathType::UnderTemporaryCachePath, "save.json", directories.TemporaryCache() / "save.json"},
        {SaveFilePathType::Absolute, "/srv/save.json", "/srv/save.json"},
        {SaveFilePathType::Absolute, "relative.json", "relative.json"},
        {SaveFilePathType::UnderPersistentDataPath, "/srv/save.json", "/srv/save.json"},
    };
    for (const Case& c : cases) {
        save.pathType = c.type;
        save.filePath = c.filePath;
        EXPECT_EQ(save.GetFullFilePath(Engine()), c.expected.string()) << c.filePath;
    }
}

// A headless run's throwaway directory spares its saves the flush to the disk; a file anywhere
// else is flushed all the same.
TEST_F(PlayerSaveTest, OnlyAFileInThePersistentDataTakesItsDirectorysWriteSafety) {
    // What counts is where the file ends up, not the type alone: the rooted path has the
    // persistent type but lies elsewhere, so it stays durable. The expected values hold for the
    // second pass; in the first, every case is durable.
    struct Case {
        SaveFilePathType type;
        std::string filePath;
        engine::WriteSafety expected;
    };
    const Case cases[] = {
        {SaveFilePathType::UnderPersistentDataPath, "a/save.json", engine::WriteSafety::ProcessOnly},
        {SaveFilePathType::UnderPersistentDataPath, "/srv/save.json", engine::WriteSafety::Durable},
        {SaveFilePathType::UnderDataPath, "save.json", engine::WriteSafety::Durable},
        {SaveFilePathType::UnderTemporaryCachePath, "save.json", engine::WriteSafety::Durable},
        {SaveFilePathType::Absolute, "/srv/save.json", engine::WriteSafety::Durable},
    };
    const engine::AppDirectories& kept = Engine().Directories();
    for (const Case& c : cases) {
        save.pathType = c.type;
        save.filePath = c.filePath;
        EXPECT_EQ(save.WriteSafetyOf(Engine()), engine::WriteSafety::Durable) << c.filePath;
    }
    // The same three paths with only the write safety changed. The new value is built from `kept`
    // before the call replaces the directories, and `kept` is not read after it.
    Engine().SetDirectories(engine::AppDirectories(kept.PersistentData(), kept.ApplicationData(), kept.TemporaryCache(),
                                                   engine::WriteSafety::ProcessOnly));
    for (const Case& c : cases) {
        save.pathType = c.type;
        save.filePath = c.filePath;
        EXPECT_EQ(save.WriteSafetyOf(Engine()), c.expected) << c.filePath;
    }
    save.pathType = SaveFilePathType::UnderPersistentDataPath;
    save.filePath = "player-save.json";
    // Sparing the flush must not change the outcome: the finished file is in place and no
    // temporary one remains beside it.
    ASSERT_TRUE(save.Save(Engine()));
    EXPECT_TRUE(std::filesystem::exists(Path()));
    EXPECT_FALSE(std::filesystem::exists(engine::AtomicFile::TemporaryPath(Path())));
}

TEST_F(PlayerSaveTest, ContentMayOnlyPlaceTheFileInsideItsDirectoryAndMustNameAFile) {
    // Paths are judged by where they lead: "saves/../player-save.json" goes one level down and one
    // up and stays inside, while "saves/../../x" ends one level above. The file name is checked
    // first, so "/" and ".." are reported for lacking one although they lie outside too. An
    // absolute type may point anywhere but still needs a file name.
    struct Case {
        SaveFilePathType type;
        std::string filePath;
        std::string problem;  // empty when the path is sound
    };
    const std::string outside = "expected a path inside the save file's directory, found '";
    const std::string noFile = "expected a path that ends in a file name, found '";
    const Case cases[] = {
        {SaveFilePathType::UnderPersistentDataPath, "player-save.json", ""},
        {SaveFilePathType::UnderPersistentDataPath, "saves/../player-save.json", ""},
        {SaveFilePathType::UnderTemporaryCachePath, "a/b/save.json", ""},
        {SaveFilePathType::Absolute, "/srv/save.json", ""},
        {SaveFilePathType::UnderPersistentDataPath, "", noFile + "'"},
        {SaveFilePathType::UnderPersistentDataPath, "/", noFile + "/'"},
        {SaveFilePathType::UnderPersistentDataPath, "saves/", noFile + "saves/'"},
        {SaveFilePathType::UnderPersistentDataPath, "..", noFile + "..'"},
        {SaveFilePathType::Absolute, "/srv/", noFile + "/srv/'"},
        {SaveFilePathType::UnderPersistentDataPath, "../../x", outside + "../../x'"},
        {SaveFilePathType::UnderDataPath, "saves/../../x", outside + "saves/../../x'"},
        {SaveFilePathType::UnderPersistentDataPath, "/etc/passwd", outside + "/etc/passwd'"},
    };
    for (const Case& c : cases) {
        save.pathType = c.type;
        save.filePath = c.filePath;
        // New for each case, so that rejections do not add up across the loop.
        engine::AssetValidation validation;
        save.OnValidate(validation);
        if (c.problem.empty()) {
            EXPECT_TRUE(validation.Rejections().empty()) << c.filePath;
            continue;
        }
        // One problem per path, even where both rules are broken; the lines below read the first
        // entry, so the test must stop if there is none.
        ASSERT_EQ(validation.Rejections().size(), 1u) << c.filePath;
        EXPECT_EQ(validation.Rejections()[0].pointer, "/filePath");
        EXPECT_EQ(validation.Rejections()[0].message, c.problem);
    }
}

TEST_F(PlayerSaveTest, AnAbsolutePathWritesExactlyThere) {
    // Beside the persistent data but still under this test's root, so it is removed with the rest.
    const auto elsewhere = game.data.PersistentData().parent_path() / "elsewhere" / "mine.json";
    save.pathType = SaveFilePathType::Absolute;
    save.filePath = elsewhere.string();
    save.SetCurrentValue(played);
    ASSERT_TRUE(save.Save(Engine()));
    EXPECT_TRUE(std::filesystem::is_regular_file(elsewhere));
    EXPECT_FALSE(std::filesystem::exists(game.data.PersistentData()));
}

TEST_F(PlayerSaveTest, AnUnreadableFileIsReportedAndKeptAsideBeforeTheNextSave) {
    // Cut off before the last value. The score in it is legible, yet text that does not parse
    // yields nothing, and the whole default record is used.
    const std::string broken = R"({"maxScore": 5000, "finishedCount": )";
    WriteFile(Path(), broken);
    save.Load(Engine());

    EXPECT_EQ(save.CurrentValue().finishedCount, 2) << "the default record";
    // Only the unreadable file counts as a problem; the note about the kept copy below is logged
    // at information level, which Problems leaves out.
    ASSERT_EQ(game.Problems().size(), 1u);
    EXPECT_EQ(game.Problems().front().rfind("The save file " + Path().string() + " cannot be read", 0), 0u)
        << game.Problems().front();
    EXPECT_TRUE(game.capture->Contains("The unreadable save file is kept as " + Path().string() + ".unreadable."));
    // Between the load and the next save there is no valid save at the path; the save below
    // restores one.
    EXPECT_FALSE(save.CheckValidSave(Engine()));

    ASSERT_TRUE(save.Save(Engine()));
    EXPECT_EQ(ReadFile(Path().string() + ".unreadable"), broken);
    EXPECT_TRUE(save.CheckValidSave(Engine()));
}

TEST_F(PlayerSaveTest, AFileOfTheWrongShapeIsUnreadableToo) {
    int kept = 0;
    // A wrong type for the only member, an array, an object of unknown members and an empty file
    // have in common that no member can be used, so the default record stands in rather than a new
    // one.
    for (const std::string text : {R"({"maxScore": "lots"})", R"([1, 2, 3])", R"({"lives": 3})", ""}) {
        WriteFile(Path(), text);
        save.Load(Engine());
        EXPECT_EQ(save.CurrentValue().finishedCount, 2) << text;
        // Each load takes the next free name, so the counter moves on with every text; reusing a
        // name would lose the earlier copy.
        EXPECT_EQ(ReadFile(DamagedSaveFile::AsideName(Path(), kept++)), text);
    }
}

TEST_F(PlayerSaveTest, EveryUnreadableFileIsKeptUnderANameOfItsOwn) {
    const std::string kept = Path().string() + ".unreadable";
    WriteFile(kept, "FIRST");
    std::filesystem::create_directories(kept + ".1");  // in the way of a second copy, so passed over
    // The plain name and ".1" are taken, so the copies go to ".2" and ".3". Saving in between
    // shows that a file set aside no longer stands in the way.
    for (const std::string broken : {"{broken", "{broken again"}) {
        WriteFile(Path(), broken);
        save.Load(Engine());
        ASSERT_TRUE(save.Save(Engine()));
    }
    EXPECT_EQ(ReadFile(kept), "FIRST");
    EXPECT_EQ(ReadFile(kept + ".2"), "{broken");
    EXPECT_EQ(ReadFile(kept + ".3"), "{broken again");
    EXPECT_TRUE(game.capture->Contains("The unreadable save file is kept as " + kept + ".3."));
}

TEST_F(PlayerSaveTest, TheSoundMembersOfAFileAreReadAndTheOthersReportedWithTheFileKeptAsItWas) {
    // Both 1e3 and 12.0 have whole values, but they are not written as integers and are refused
    // like any other wrong type. Since other members are sound, the file is read in part instead
    // of being given up for the default.
    const std::string text = R"({"maxScore": 1200, "newMember": 1, "metaCurrency": 1e3, "rewardAdsLeft": 2, )"
                             R"("lastRewardsRefreshTick": 639336293291234567, "finishedCount": 12.0})";
    WriteFile(Path(), text);
    save.Load(Engine());

    const PlayerSaveData& record = save.CurrentValue();
    EXPECT_EQ(record.maxScore, 1200);
    EXPECT_EQ(record.rewardAdsLeft, 2);
    EXPECT_EQ(record.lastRewardsRefreshTick, 639336293291234567);
    EXPECT_EQ(record.metaCurrency, 0);
    EXPECT_EQ(record.finishedCount, 0) << "a new record's value, not the default record's";
    const std::string prefix = "A member of the save file cannot be read and starts from zero: " + Path().string();
    // The problems come sorted by member name, not in the order of the file, where newMember is
    // first.
    EXPECT_EQ(game.Problems(), (Strings{prefix + ": /finishedCount: expected an integer, found number",
                                        prefix + ": /metaCurrency: expected an integer, found number",
                                        prefix + ": /newMember: unknown field of PlayerSaveData"}));
    // The copy holds the complete original text, including the members that were refused.
    EXPECT_EQ(ReadFile(Path().string() + ".unreadable"), text);
    EXPECT_EQ(ReadFile(Path()), text) << "in place until a save replaces it";
    // A file read only in part does not count as valid until a save has replaced it.
    EXPECT_FALSE(save.CheckValidSave(Engine()));

    ASSERT_TRUE(save.Save(Engine()));
    save.SetCurrentValue({});
    save.Load(Engine());
    EXPECT_EQ(save.CurrentValue().maxScore, 1200);
    EXPECT_TRUE(save.CheckValidSave(Engine()));
}

TEST_F(PlayerSaveTest, AFileThatCannotBeKeptAsideIsNeverWrittenOverAndPlayGoesOnInMemory) {
    // A name that leaves room for the temporary file beside it but none for a kept copy.
    save.filePath = std::string(251, 's');
    // File names on the usual Linux filesystems may have 255 bytes: 251 fit, but with the 11 of
    // ".unreadable" they come to 262. The first text cannot be read at all, the second only in
    // part, and both must be protected.
    for (const std::string text : {"{broken", R"({"maxScore": 1200, "lives": 3})"}) {
        WriteFile(Path(), text);
        // Starts a new log for each text, so the problems of the previous round are not taken for
        // this one's.
        game.capture.emplace(Engine().GetLog());
        save.Load(Engine());
        // A copy taken before the save, which adds a problem of its own.
        const Strings problems = game.Problems();
        ASSERT_FALSE(problems.empty()) << text;
        EXPECT_NE(problems.back().find("could not be set aside as " + Path().string() + ".unreadable: "),
                  std::string::npos)
            << problems.back();
        EXPECT_NE(problems.back().find("it is left as it is and not written over"), std::string::npos)
            << problems.back();

        save.CurrentValue().maxScore = 4000;
        // The refusal comes from what Load found, not from the record, which could be written;
        // writing would destroy the only copy of the old data.
        EXPECT_FALSE(save.Save(Engine()));
        EXPECT_EQ(game.Problems().back(), "The save file " + Path().string() +
                                              " was not written: the unreadable file there could not be set aside");
        EXPECT_EQ(ReadFile(Path()), text);
        EXPECT_EQ(save.CurrentValue().maxScore, 4000) << "the record lives on in memory";
    }
}

TEST_F(PlayerSaveTest, SomethingOtherThanAFileAtTheSavePathIsNamedAndLeftAlone) {
    // The same words appear in the message of the load and in that of the save, so each case gives
    // them once. Opening a named pipe for reading waits for a writer, so the kind of the path has
    // to be known before it is opened.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"is a directory, not a file", [](const auto& path) { std::filesystem::create_directories(path); }},
        {"is a named pipe, not a file", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        // Clears away the previous case's directory or pipe, which would occupy the path the next
        // one is made at.
        std::filesystem::remove_all(game.data.PersistentData());
        std::filesystem::create_directories(game.data.PersistentData());
        c.make(Path());
        game.capture.emplace(Engine().GetLog());
        save.Load(Engine());
        EXPECT_EQ(game.capture->Messages(),
                  Strings{"The save file " + Path().string() + " " + c.what +
                          ", so the default record is used and nothing is written there."});
        EXPECT_EQ(save.CurrentValue().finishedCount, 2);
        EXPECT_FALSE(save.Save(Engine()));
        EXPECT_EQ(game.Problems().back(), "The save file " + Path().string() + " was not written: the path " + c.what);
        EXPECT_EQ(std::filesystem::directory_iterator(game.data.PersistentData())->path(), Path()) << "nothing beside it";
    }
}

TEST_F(PlayerSaveTest, ASaveInterruptedBeforeTheRenameLeavesThePreviousRecordReadable) {
    save.SetCurrentValue(played);
    ASSERT_TRUE(save.Save(Engine()));
    // A later save dies after writing part of its temporary file.
    ASSERT_EQ(engine::AtomicFile::WriteTemporary(Path(), R"({"maxScore": 1)"), std::nullopt);

    // The record is emptied first: 1200 then comes from the finished file, whereas the abandoned
    // temporary one would have given 1 or an error.
    save.SetCurrentValue({});
    save.Load(Engine());
    EXPECT_EQ(save.CurrentValue().maxScore, 1200);
    EXPECT_TRUE(game.Problems().empty());
}

TEST_F(PlayerSaveTest, AFailedSaveIsLoggedWithItsReasonAndTheRecordStaysForTheNextSave) {
    // A file where the data directory should be makes every write fail, even for a privileged user.
    WriteFile(game.data.PersistentData(), "in the way");
    // The save path now runs through a plain file, so the system answers "Not a directory", which
    // the log has to pass on.
    save.SetCurrentValue(played);
    EXPECT_FALSE(save.Save(Engine()));
    ASSERT_EQ(game.Problems().size(), 1u);
    const std::string error = game.Problems().front();
    EXPECT_EQ(error.rfind("The save file " + Path().string() + " was not written: ", 0), 0u) << error;
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
    EXPECT_EQ(save.CurrentValue().maxScore, 1200);

    std::filesystem::remove(game.data.PersistentData());
    // Unlike a failed setting aside, a failed write leaves no refusal behind: the next save simply
    // tries again.
    EXPECT_TRUE(save.Save(Engine()));
    save.SetCurrentValue({});
    save.Load(Engine());
    EXPECT_EQ(save.CurrentValue().maxScore, 1200);
}

TEST_F(PlayerSaveTest, TheBinaryFormRoundTripsAndReportsAnUnreadableFileAsItsOwnError) {
    // Has to be registered before the first load or save, which need the type's description.
    game.engine.Types().Register<BinaryPlayerSave>();
    BinaryPlayerSave binary;
    binary.filePath = "player-save.bin";
    binary.defaultValue.finishedCount = 2;

    binary.Load(Engine());
    EXPECT_TRUE(game.capture->Lines().empty()) << "a missing binary file is no news";
    EXPECT_FALSE(binary.CheckValidSave(Engine()));

    binary.SetCurrentValue(played);
    ASSERT_TRUE(binary.Save(Engine()));
    binary.SetCurrentValue({});
    binary.Load(Engine());
    EXPECT_EQ(binary.CurrentValue().lastRewardsRefreshTick, 639336293291234567);
    EXPECT_TRUE(binary.CheckValidSave(Engine()));

    WriteFile(binary.GetFullFilePath(Engine()), "\xff\x01 not cbor");
    binary.Load(Engine());
    EXPECT_EQ(binary.CurrentValue().finishedCount, 2);
    // A single problem in the binary form's own words; the file is still set aside under the same
    // kind of name as a JSON one.
    EXPECT_EQ(game.Problems(), Strings{"Can not deserialize the saved data"});
    EXPECT_TRUE(std::filesystem::exists(binary.GetFullFilePath(Engine()) + ".unreadable"));
}

}  // namespace
}  // namespace game::test
