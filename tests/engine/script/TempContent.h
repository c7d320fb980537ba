#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace engine::testing {

// A content directory of its own for the running test, removed afterwards. The process id keeps
// two test runs at the same time (say, two build trees) out of each other's files.
class TempContent {
public:
    TempContent() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            std::string("velmora-") + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name();
        for (char& c : name) {
            if (c == '/') c = '_';  // parameterised tests have slashes in their names
        }
        directory_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
        Write("project.json", "{}");
    }
    ~TempContent() { std::filesystem::remove_all(directory_); }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    void Write(const std::string& relativePath, const std::string& text) const {
        const auto path = directory_ / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    const std::filesystem::path& Directory() const { return directory_; }

private:
    std::filesystem::path directory_;
};

}  // namespace engine::testing
