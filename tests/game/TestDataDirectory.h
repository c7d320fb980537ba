#pragma once

#include "engine/platform/AppDirectories.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace game::test {

// The application's directories for one test, under a directory of its own that is removed
// afterwards, so no test writes into the player's real data. Nothing is created up front: the
// persistent data directory appears when a file is first written there.
class TestDataDirectory {
public:
    TestDataDirectory() {
        static int created = 0;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "velmora-data-" + std::to_string(::getpid()) + "-" + std::to_string(++created);
        if (test) name += std::string("-") + test->test_suite_name() + "-" + test->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        root_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(root_);
    }
    ~TestDataDirectory() { std::filesystem::remove_all(root_); }
    TestDataDirectory(const TestDataDirectory&) = delete;
    TestDataDirectory& operator=(const TestDataDirectory&) = delete;

    std::filesystem::path PersistentData() const { return root_ / "data"; }
    engine::AppDirectories Directories() const {
        return engine::AppDirectories(PersistentData(), root_ / "application", root_ / "cache");
    }

private:
    std::filesystem::path root_;
};

}  // namespace game::test
