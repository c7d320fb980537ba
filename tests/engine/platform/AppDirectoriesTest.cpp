/*
 * Checks which directories AppDirectories picks for saved data, cache and content under different
 * environment variables. The fixture empties the relevant variables before a test and restores
 * them afterwards, so results do not depend on the machine. Tests set variables first and resolve
 * after, because the environment is read through FromEnvironment.
 */
#include "engine/platform/AppDirectories.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Clears the variables the directories depend on and puts back what the process had.
class DirectoryEnvironmentTest : public ::testing::Test {
protected:
    // A variable that a test sets must be listed here, or its value leaks into later tests in the
    // same process.
    static constexpr const char* kVariables[] = {"VELMORA_DATA_DIR", "XDG_DATA_HOME", "XDG_CACHE_HOME", "HOME",
                                                 "TMPDIR"};

    DirectoryEnvironmentTest() {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // Copies the text before unsetenv, as the pointer from getenv may not stay valid. An
            // unset variable becomes nullopt, which keeps it distinct from one set to an empty
            // string.
            saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(name);
        }
    }

    ~DirectoryEnvironmentTest() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    static void Set(const char* name, const char* value) { setenv(name, value, 1); }

    static AppDirectories Resolve() { return AppDirectories::FromEnvironment("/opt/velmora/content"); }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// Sets variables from the weakest to the strongest, so each new one has to win over those already
// present. The override is used exactly as given, while the other two get subdirectories appended.
TEST_F(DirectoryEnvironmentTest, PersistentDataPrefersOverrideThenXdgThenHome) {
    Set("HOME", "/home/pilot");
    EXPECT_EQ(Resolve().PersistentData(), "/home/pilot/.local/share/velmora");

    Set("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(Resolve().PersistentData(), "/xdg/data/velmora");

    Set("VELMORA_DATA_DIR", "/saves/here");
    EXPECT_EQ(Resolve().PersistentData(), "/saves/here");
}

TEST_F(DirectoryEnvironmentTest, CachePrefersXdgThenHomeThenTemporaryDirectory) {
    Set("TMPDIR", "/tmp");
    EXPECT_EQ(Resolve().TemporaryCache(), "/tmp/velmora");

    Set("HOME", "/home/pilot");
    EXPECT_EQ(Resolve().TemporaryCache(), "/home/pilot/.cache/velmora");

    Set("XDG_CACHE_HOME", "/xdg/cache");
    EXPECT_EQ(Resolve().TemporaryCache(), "/xdg/cache/velmora");
}

TEST_F(DirectoryEnvironmentTest, EmptyVariablesAndRelativeXdgPathsAreSkipped) {
    Set("HOME", "/home/pilot");
    Set("VELMORA_DATA_DIR", "");
    // XDG paths must be absolute, so this one is passed over and HOME decides.
    Set("XDG_DATA_HOME", "relative/data");
    Set("XDG_CACHE_HOME", "");

    const AppDirectories directories = Resolve();
    EXPECT_EQ(directories.PersistentData(), "/home/pilot/.local/share/velmora");
    EXPECT_EQ(directories.TemporaryCache(), "/home/pilot/.cache/velmora");
}

TEST_F(DirectoryEnvironmentTest, WithoutHomeDataAndCacheStayApartUnderTemporaryDirectory) {
    Set("TMPDIR", "/tmp");
    const AppDirectories directories = Resolve();
    // The data directory gets its own suffix, so clearing the cache directory would not take the
    // saves with it.
    EXPECT_EQ(directories.PersistentData(), "/tmp/velmora-data");
    EXPECT_EQ(directories.TemporaryCache(), "/tmp/velmora");
}

TEST_F(DirectoryEnvironmentTest, ApplicationDataIsWhatTheFrontEndGives) {
    // The data override is set to show that it has no influence on the content path.
    Set("VELMORA_DATA_DIR", "/saves/here");
    EXPECT_EQ(Resolve().ApplicationData(), "/opt/velmora/content");
}

}  // namespace
}  // namespace engine
