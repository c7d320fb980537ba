/*
 * Checks that a health bar turns a maximum health into a centred row of block sprites, fills them
 * from the left in the unit's colour and fades them together. The fixture puts one bar on its own
 * object with a block template, a spacing and three colours that are easy to tell apart. Tests
 * drive it through Init and the setters, then read the sprites back as a string of letters and a
 * list of alphas. Where a row is replaced or cleared, a frame is stepped before children are
 * counted, so that destruction has taken effect.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/HealthUI.h"
#include "tests/game/enemies/EnemiesTest.h"

#include <string>
#include <vector>

namespace game::test {
namespace {

constexpr engine::Color kEmpty{0.3f, 0.3f, 0.3f, 1};
// The only fill whose alpha is not 1, so a bar that copied it into its sprites would fail the
// alpha checks.
constexpr engine::Color kWhite{1, 1, 1, 0.5f};
constexpr engine::Color kBlack{0.1f, 0.1f, 0.1f, 1};

class HealthUITest : public EnemiesTest {
public:
    // The member refers to a component that its object owns, so it is valid only while "Bar"
    // exists.
    HealthUITest() : bar(Engine().CreateObject("Bar").AddComponent<HealthUI>()) {
        bar.uiBlockPrefab = Engine().Resources().FindTemplate("HealthBlock");
        bar.blockSize = 0.2f;
        bar.emptyColor = kEmpty;
        bar.whiteColor = kWhite;
        bar.blackColor = kBlack;
    }

    // One letter per block, left to right: W, B or E for the white, black or empty
    // fill, with any other colour showing as '?'.
    std::string Fills() const {
        std::string fills;
        for (const auto& sprite : bar.HealthSprites()) {
            // Alpha is raised to 1 on both sides, so only the colour channels decide; kBlack and
            // kEmpty have alpha 1 already.
            const engine::Color shown = engine::WithAlpha(sprite->GetColor(), 1);
            fills += shown == engine::WithAlpha(kWhite, 1) ? 'W' : shown == kBlack ? 'B' : shown == kEmpty ? 'E' : '?';
        }
        return fills;
    }
    std::vector<float> Alphas() const {
        std::vector<float> alphas;
        for (const auto& sprite : bar.HealthSprites()) alphas.push_back(sprite->GetColor().a);
        return alphas;
    }

    HealthUI& bar;
};

TEST_F(HealthUITest, InitBuildsACentredRowOfActiveFilledBlocksUnderTheBar) {
    bar.Init(5, EHitType::White);

    ASSERT_EQ(bar.HealthSprites().size(), 5u);
    // Block i of n sits at (i - (n - 1) / 2) * blockSize: with n = 5 and 0.2 the first is at -2 *
    // 0.2 = -0.4.
    const float expectedX[] = {-0.4f, -0.2f, 0, 0.2f, 0.4f};
    for (std::size_t i = 0; i < 5; ++i) {
        const engine::GameObject& block = bar.HealthSprites()[i]->GetGameObject();
        EXPECT_TRUE(block.IsActiveInHierarchy()) << i;
        EXPECT_EQ(block.GetTransform().Parent(), &bar.GetTransform());
        EXPECT_NEAR(block.GetTransform().LocalPosition().x, expectedX[i], 1e-6) << i;
        EXPECT_EQ(block.GetTransform().LocalScale(), (engine::Vec3{0.15f, 0.1f, 1})) << "the template's scale stays";
    }
    EXPECT_EQ(bar.MaxHealth(), 5);
    EXPECT_EQ(bar.CurrentHealth(), 5);
    EXPECT_EQ(Fills(), "WWWWW");
    // The white fill's own alpha of 0.5 never shows: the bar's alpha of 1 does.
    EXPECT_EQ(Alphas(), std::vector<float>(5, 1.0f));
}

// Fills and stored health are given apart because they part ways below zero: -2 draws as five
// empty blocks but is kept as -2, while 7 is cut to 5.
struct FillCase {
    const char* name;
    int health;
    EHitType color;
    const char* fills;
    int storedHealth;
};

class HealthUIFillTest : public HealthUITest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(HealthUIFillTest, FillsTheLeftmostBlocksInTheUnitsColour) {
    const FillCase& c = GetParam();
    bar.Init(5, EHitType::White);
    bar.SetAlpha(0.4f);

    // Health comes first, so the colour change has to refill by the health already stored: Black
    // after 3 gives "BBBEE".
    bar.SetCurrentHealth(c.health);
    bar.SetUnitColor(c.color);

    EXPECT_EQ(Fills(), c.fills);
    EXPECT_EQ(bar.CurrentHealth(), c.storedHealth);
    EXPECT_EQ(Alphas(), std::vector<float>(5, 0.4f)) << "recolouring keeps the bar's alpha";
}

INSTANTIATE_TEST_SUITE_P(Cases, HealthUIFillTest,
                         ::testing::Values(FillCase{"DamageEmptiesFromTheRight", 3, EHitType::White, "WWWEE", 3},
                                           FillCase{"AboveMaximumIsCut", 7, EHitType::White, "WWWWW", 5},
                                           FillCase{"BlackFill", 3, EHitType::Black, "BBBEE", 3},
                                           FillCase{"NeuralFillsWhite", 3, EHitType::Neural, "WWWEE", 3},
                                           FillCase{"BelowZeroShowsAllEmpty", -2, EHitType::White, "EEEEE", -2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HealthUITest, InitAgainReplacesTheRowAndClearRemovesIt) {
    bar.Init(4, EHitType::White);
    // The Ref turns false once its object is destroyed, so it can be asked without touching a dead
    // block.
    const engine::Ref<engine::GameObject> firstBlock(bar.HealthSprites()[0]->GetGameObject());

    bar.Init(2, EHitType::Black);
    Frames(1);
    EXPECT_FALSE(firstBlock);
    EXPECT_EQ(bar.GetTransform().ChildCount(), 2u);
    EXPECT_EQ(Fills(), "BB");

    bar.Clear();
    Frames(1);
    EXPECT_TRUE(bar.HealthSprites().empty());
    EXPECT_EQ(bar.GetTransform().ChildCount(), 0u);
}

// A spawned unit's bar is set up twice with the same numbers: the blocks stay, refilled in the new colour.
TEST_F(HealthUITest, InitAgainWithTheSameRowKeepsTheBlocksAndRefillsThem) {
    bar.Init(3, EHitType::White);
    bar.SetAlpha(0.4f);
    // Health belongs to the row and is filled up again by the next Init, whereas the alpha of 0.4
    // belongs to the bar and stays.
    bar.SetCurrentHealth(1);
    const engine::Ref<engine::GameObject> firstBlock(bar.HealthSprites()[0]->GetGameObject());

    bar.Init(3, EHitType::Black);
    EXPECT_EQ(Fills(), "BBB");
    EXPECT_EQ(Alphas(), std::vector<float>(3, 0.4f));
    Frames(1);
    EXPECT_TRUE(firstBlock);
    EXPECT_EQ(bar.GetTransform().ChildCount(), 3u);

    // Count and colour are unchanged, so the spacing alone forces the rebuild; the first of three
    // blocks then sits at -1 * 0.3.
    bar.blockSize = 0.3f;
    bar.Init(3, EHitType::Black);
    Frames(1);
    EXPECT_FALSE(firstBlock) << "a new spacing builds the row again";
    ASSERT_EQ(bar.HealthSprites().size(), 3u);
    EXPECT_NEAR(bar.HealthSprites()[0]->GetTransform().LocalPosition().x, -0.3f, 1e-6);
}

TEST_F(HealthUITest, NoHealthOrNoUsableTemplateBuildsNoBlocks) {
    bar.Init(0, EHitType::White);
    // The maximum is 0, so the 3 is cut to 0.
    bar.SetCurrentHealth(3);
    EXPECT_TRUE(bar.HealthSprites().empty());
    EXPECT_EQ(bar.CurrentHealth(), 0);

    bar.uiBlockPrefab = nullptr;
    bar.Init(3, EHitType::White);
    EXPECT_TRUE(bar.HealthSprites().empty());
    EXPECT_TRUE(
        game.capture->Contains("HealthUI: 'Bar' has no block template with a sprite renderer, so it shows no blocks."));
}

TEST_F(HealthUITest, AlphaFadesTowardItsTargetAtItsSpeedAndThenRests) {
    bar.Init(2, EHitType::White);
    bar.SetAlpha(0);
    bar.SetTargetAlpha(1);

    std::vector<float> seen;
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1, 0.1);
        seen.push_back(bar.Alpha());
        EXPECT_EQ(Alphas(), std::vector<float>(2, bar.Alpha())) << frame;
    }
    // The alpha moves by 3 per second, which is 0.3 for a frame of 0.1 s; the fourth step would
    // reach 1.2 and stops at 1.
    EXPECT_NEAR(seen[0], 0.3f, 1e-5);
    EXPECT_NEAR(seen[1], 0.6f, 1e-5);
    EXPECT_NEAR(seen[2], 0.9f, 1e-5);
    EXPECT_EQ(seen[3], 1.0f);

    // At the target the bar stops touching its blocks.
    bar.HealthSprites()[0]->SetColor(engine::Color::Clear());
    Frames(3, 0.1);
    EXPECT_EQ(bar.HealthSprites()[0]->GetColor(), engine::Color::Clear());
}

}  // namespace
}  // namespace game::test
