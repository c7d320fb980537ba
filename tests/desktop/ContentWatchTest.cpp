/*
 * Edits a private copy of the shipped content on disk and checks that the change is noticed, first
 * by the watcher alone and then by the whole desktop app. The app tests run frames until the next
 * look at the files is due, change a file, run past another look and then examine the scene, the
 * error display and the engine. Content that fails to load must leave the running engine in place,
 * while a mended file brings a new engine with the same scene.
 */
#include "apps/desktop/ContentWatcher.h"
#include "apps/desktop/DesktopApp.h"

#include "engine/ui/Text.h"
#include "game/core/RunLookup.h"
#include "game/core/GameApp.h"
#include "tests/desktop/Offscreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace desktop {
namespace {

namespace fs = std::filesystem;

// A copy of the shipped content that a test may change, removed with the test.
class ContentCopy {
public:
    // The process id and the name keep tests that run side by side apart. Leftovers are removed
    // first, so files added by an earlier run cannot survive into the copy.
    explicit ContentCopy(const std::string& name)
        : directory_(fs::path(::testing::TempDir()) / ("velmora_watch_" + std::to_string(::getpid()) + "_" + name)) {
        fs::remove_all(directory_);
        fs::copy(VELMORA_SHIPPED_CONTENT, directory_, fs::copy_options::recursive);
    }
    ~ContentCopy() { fs::remove_all(directory_); }

    const fs::path& Directory() const { return directory_; }

    std::string Read(const std::string& file) const {
        std::stringstream text;
        text << std::ifstream(directory_ / file).rdbuf();
        return text.str();
    }
    // The stream is a temporary, closed at the end of the statement, so the text has been handed
    // to the file system before the watcher looks again.
    void Write(const std::string& file, const std::string& text) const { std::ofstream(directory_ / file) << text; }
    // Changes the first occurrence only. A missing text fails the test, but the assertion returns
    // from this helper alone and the caller carries on.
    void Replace(const std::string& file, const std::string& from, const std::string& to) const {
        std::string text = Read(file);
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        Write(file, text.replace(at, from.size(), to));
    }

private:
    fs::path directory_;
};

TEST(ContentWatcherTest, SeesAFileWrittenAddedOrRemovedAndNothingElse) {
    const ContentCopy content("watcher");
    ContentWatcher watcher(content.Directory());
    EXPECT_FALSE(watcher.Changed());

    content.Replace("scenes/MenuScene.json", "VELMORA", "VELMORA!");
    EXPECT_TRUE(watcher.Changed());
    // Asking again without a new edit gives false, because each call compares with what the call
    // before it saw.
    EXPECT_FALSE(watcher.Changed());

    content.Write("templates/ui/Extra.json", "{}");
    EXPECT_TRUE(watcher.Changed());
    fs::remove(content.Directory() / "templates/ui/Extra.json");
    EXPECT_TRUE(watcher.Changed());
    EXPECT_FALSE(watcher.Changed());
}

// The game with --watch on a copy of the content, in a window without a display.
class WatchedContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { DrawWithoutADisplay(); }

    DesktopOptions Options() const {
        DesktopOptions options;
        options.contentDirectory = content.Directory();
        options.seed = 5;
        options.mute = true;
        options.watch = true;
        return options;
    }

    // Long enough for the watcher to look at the files once more.
    void RunPastTheNextLook() {
        // The cast drops any part of a frame, and the two extra frames carry the clock past the
        // interval: 0.5 s at 0.02 s a frame would give 25 + 2 = 27.
        const int frames = static_cast<int>(DesktopApp::kWatchInterval / DesktopApp::kFixedFrameTime) + 2;
        for (int frame = 0; frame < frames; ++frame) ASSERT_TRUE(app.RunFrame(DesktopApp::kFixedFrameTime));
    }

    std::string SceneName() { return app.GetEngine().GetScene().GetName(); }
    std::string MenuTitle() {
        const engine::GameObject* title = app.GetEngine().GetScene().FindByPath("Menu/Title");
        return title ? title->GetComponent<engine::Text>()->GetText() : "";
    }

    // Must stay declared before `app`: Options() reads the copy's directory while the app is
    // constructed, and the reverse order of destruction keeps the files until the app is gone.
    ContentCopy content{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    DesktopApp app{Options()};
};

TEST_F(WatchedContentTest, AnEditedFileTakesEffectInTheSameWindowAndScene) {
    RunPastTheNextLook();
    ASSERT_EQ(SceneName(), "MenuScene");
    ASSERT_EQ(MenuTitle(), "VELMORA");

    content.Replace("scenes/MenuScene.json", R"("text": "VELMORA")", R"("text": "VELMORA WATCHED")");
    RunPastTheNextLook();

    EXPECT_EQ(SceneName(), "MenuScene");
    EXPECT_EQ(MenuTitle(), "VELMORA WATCHED");
    EXPECT_FALSE(app.ContentErrors().IsShown());
}

TEST_F(WatchedContentTest, ContentThatDoesNotLoadIsShownAndTheGamePlaysOnUntilItIsMended) {
    RunPastTheNextLook();
    app.GetEngine().LoadScene("GameScene");
    RunPastTheNextLook();
    ASSERT_EQ(SceneName(), "GameScene");
    // The engine's address tells a reload from none: it must be unchanged while the content is
    // broken and different once the file is restored.
    const engine::Engine* playing = &app.GetEngine();
    const std::string element = content.Read("templates/bosses/RingElement.json");

    content.Write("templates/bosses/RingElement.json", "{\"name\": ");
    RunPastTheNextLook();

    EXPECT_EQ(&app.GetEngine(), playing);
    EXPECT_EQ(SceneName(), "GameScene");
    ASSERT_TRUE(app.ContentErrors().IsShown());
    EXPECT_NE(app.ContentErrors().Text().find("templates/bosses/RingElement.json: /: expected valid JSON"),
              std::string::npos)
        << app.ContentErrors().Text();
    // The shade over the top of the window, dark red where the game's display would be.
    const SurfacePtr picture = app.Screenshot();
    // Third row, middle column, four bytes a pixel with red first: in a picture 540 wide that is
    // 1080 bytes into the row.
    const auto* pixel = static_cast<const Uint8*>(picture->pixels) + 2 * picture->pitch + (picture->w / 2) * 4;
    EXPECT_GT(pixel[0], pixel[1] + 20) << "red " << int(pixel[0]) << ", green " << int(pixel[1]);

    content.Write("templates/bosses/RingElement.json", element);
    RunPastTheNextLook();

    EXPECT_NE(&app.GetEngine(), playing);
    EXPECT_FALSE(app.ContentErrors().IsShown());
    EXPECT_EQ(SceneName(), "GameScene");
    ASSERT_TRUE(game::RunRoot());
    EXPECT_NE(game::RunShip(), nullptr);
}

}  // namespace
}  // namespace desktop
