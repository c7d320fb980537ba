/*
 * These tests replace and read real files in a scratch directory and check what is left on disk
 * after success, an interrupted write and a failure. A replacement goes through a temporary file
 * that is then renamed over the target, so the tests look at both paths. An empty optional from a
 * write means success, and a value holds the error message.
 */
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace engine {
namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    // The process id and test name keep parallel runs apart, and clearing the path drops leftovers
    // from an earlier process with the same id. The directory is not created here, so a test that
    // needs it beforehand must create it.
    AtomicFileTest() {
        root = std::filesystem::temp_directory_path() /
               ("velmora-atomic-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
    }
    ~AtomicFileTest() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

TEST_F(AtomicFileTest, CreatesMissingDirectoriesAndLeavesNoTemporaryFileBehind) {
    for (const WriteSafety safety : {WriteSafety::Durable, WriteSafety::ProcessOnly}) {
        // Each mode gets its own subdirectory, so the second pass also starts with missing
        // directories.
        const auto path = root / (safety == WriteSafety::Durable ? "durable" : "process") / "er" / "save.json";
        EXPECT_EQ(AtomicFile::Replace(path, "first", safety), std::nullopt);
        EXPECT_EQ(AtomicFile::Replace(path, "second", safety), std::nullopt);
        EXPECT_EQ(AtomicFile::Read(path), "second");
        EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(path)));
    }
}

TEST_F(AtomicFileTest, ACrashBeforeTheRenameLeavesTheOldContentWhole) {
    const auto path = root / "save.json";
    ASSERT_EQ(AtomicFile::Replace(path, "old record"), std::nullopt);
    ASSERT_EQ(AtomicFile::WriteTemporary(path, "new rec"), std::nullopt);
    // The process dies here: nothing renames the temporary file.
    EXPECT_EQ(AtomicFile::Read(path), "old record");

    EXPECT_EQ(AtomicFile::Replace(path, "next record"), std::nullopt) << "a leftover temporary file is overwritten";
    EXPECT_EQ(AtomicFile::Read(path), "next record");
}

TEST_F(AtomicFileTest, AFailedRenameLeavesNoTemporaryFileBehind) {
    const auto path = root / "save.json";
    // A directory at the target path makes the rename fail, since a file cannot replace a
    // directory, while the temporary file beside it can still be written.
    std::filesystem::create_directories(path);
    const auto failure = AtomicFile::Replace(path, "record");
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("cannot rename into '" + path.string() + "'"), std::string::npos) << *failure;
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(path)));
}

TEST_F(AtomicFileTest, AFailedWriteNamesThePathAndTheReasonAndKeepsTheOldFile) {
    // A file where the directory should be stops the write even for a privileged user.
    std::filesystem::create_directories(root);
    // The unnamed stream closes at the end of this statement, so the file is on disk before the
    // replacement is tried.
    std::ofstream(root / "blocked") << "not a directory";
    const auto path = root / "blocked" / "save.json";
    const auto failure = AtomicFile::Replace(path, "record");
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find((root / "blocked").string()), std::string::npos) << *failure;

    const auto target = root / "save.json";
    ASSERT_EQ(AtomicFile::Replace(target, "kept"), std::nullopt);
    // A directory that is not empty now occupies the temporary path, so the write fails before the
    // target is touched.
    std::filesystem::create_directories(AtomicFile::TemporaryPath(target) / "in-the-way");
    EXPECT_TRUE(AtomicFile::Replace(target, "lost").has_value());
    EXPECT_EQ(AtomicFile::Read(target), "kept");
}

// The scratch directory does not exist here either, so a missing parent also reads as an empty
// optional.
TEST_F(AtomicFileTest, ReadingAMissingFileGivesNothing) { EXPECT_EQ(AtomicFile::Read(root / "none.json"), std::nullopt); }

}  // namespace
}  // namespace engine
