#include "apps/cli/RunDataDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace cli {
namespace {

// A run's own temporary directory is removed when the run ends, so its saves need not reach the
// disk; a directory the person keeps gets them as durably as the player's own.
TEST(RunDataDirectoryTest, OnlyATemporaryDirectorysSavesSkipTheFlushToTheDisk) {
    const std::filesystem::path keptUnder =
        std::filesystem::temp_directory_path() / ("velmora-run-data-test-" + std::to_string(::getpid()));
    std::string problem;
    std::filesystem::path temporaryRoot;
    {
        const auto temporary = RunDataDirectory::Create({}, "run", problem);
        ASSERT_TRUE(temporary) << problem;
        const engine::AppDirectories directories = temporary->Directories("content");
        temporaryRoot = directories.PersistentData().parent_path();
        EXPECT_EQ(directories.PersistentSafety(), engine::WriteSafety::ProcessOnly);
        const auto kept = RunDataDirectory::Create(keptUnder, "run", problem);
        ASSERT_TRUE(kept) << problem;
        EXPECT_EQ(kept->Directories("content").PersistentSafety(), engine::WriteSafety::Durable);
    }
    EXPECT_FALSE(std::filesystem::exists(temporaryRoot));
    EXPECT_TRUE(std::filesystem::exists(keptUnder / "run"));
    std::filesystem::remove_all(keptUnder);
}

}  // namespace
}  // namespace cli
