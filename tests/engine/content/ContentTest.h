#pragma once

#include "engine/ContentLoader.h"
#include "engine/content/ResourceStore.h"
#include "tests/engine/content/Linker.h"
#include "tests/engine/content/Tuning.h"
#include "tests/engine/core/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace engine::test {

// An engine that knows the test-only content types.
class ContentTest : public EngineTest {
public:
    ContentTest() {
        engine.Types().Register<Linker>();
        engine.Types().Register<Tuning>();
    }

    ~ContentTest() override {
        for (const auto& directory : written_) std::filesystem::remove_all(directory);
    }

    static std::filesystem::path Fixture(const std::string& name) {
        return std::filesystem::path(VELMORA_TEST_CONTENT_DIR) / name;
    }

    // A fresh content directory under the test temporary directory, holding the
    // given files (path relative to the directory, text), removed with the test. The
    // process id keeps two test runs at the same time out of each other's files.
    std::filesystem::path WriteContent(const std::string& name,
                                       const std::vector<std::pair<std::string, std::string>>& files) {
        const auto directory = std::filesystem::path(::testing::TempDir()) /
                               ("velmora_content_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        written_.push_back(directory);
        for (const auto& [path, text] : files) {
            std::filesystem::create_directories((directory / path).parent_path());
            std::ofstream(directory / path) << text;
        }
        return directory;
    }

private:
    std::vector<std::filesystem::path> written_;
};

}  // namespace engine::test
