#pragma once

#include "engine/content/ContentLoader.h"
#include "engine/content/ResourceStore.h"
#include "tests/engine/content/Linker.h"
#include "tests/engine/content/Tuning.h"
#include "tests/engine/core/EngineTest.h"

#include <filesystem>
#include <string>

namespace engine::test {

// An engine that knows the test-only content types.
class ContentTest : public EngineTest {
public:
    ContentTest() {
        engine.Types().Register<Linker>();
        engine.Types().Register<Tuning>();
    }

    static std::filesystem::path Fixture(const std::string& name) {
        return std::filesystem::path(VELMORA_TEST_CONTENT_DIR) / name;
    }
};

}  // namespace engine::test
