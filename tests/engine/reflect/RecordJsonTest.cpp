/*
 * Checks that reflected structs are written as JSON text and read back without loss, and that
 * unsuitable text produces errors naming the place. Types describe their fields through Reflect
 * and are registered in a TypeRegistry, which both ToText and FromText consult. Reading fills an
 * existing record in place and returns a list of errors, empty on success.
 */
#include "engine/reflect/RecordJson.h"

#include "engine/reflect/TypeRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

enum class Medal { None, Silver, Gold };

struct Best {
    int score = 0;
    Medal medal = Medal::None;

    static void Reflect(TypeBuilder<Best>& type) {
        // Ties each JSON key to a member pointer; a member without a Field call here would be
        // unknown to the registry.
        type.Name("Best").Field("score", &Best::score).Field("medal", &Best::medal);
    }
};

// Members deliberately out of alphabetical order: files keep the declaration order.
struct Progress {
    std::string name = "pilot";
    std::int64_t ticks = 0;
    bool finished = false;
    float volume = 1;
    std::vector<int> unlocked;
    Best best;

    static void Reflect(TypeBuilder<Progress>& type) {
        type.Name("Progress")
            .Field("name", &Progress::name)
            .Field("ticks", &Progress::ticks)
            .Field("finished", &Progress::finished)
            .Field("volume", &Progress::volume)
            .Field("unlocked", &Progress::unlocked)
            .Field("best", &Progress::best);
    }
};

class RecordJsonTest : public ::testing::Test {
protected:
    RecordJsonTest() {
        // These strings are what the JSON holds for a medal, so Medal::Gold is written as "Gold"
        // and not as a number.
        types.RegisterEnum<Medal>("Medal", {{"None", Medal::None}, {"Silver", Medal::Silver}, {"Gold", Medal::Gold}});
        types.Register<Best>();
        types.Register<Progress>();
    }

    // Turns the errors into plain strings for easy comparison. The name "save.json" only labels
    // messages, and no file is opened.
    std::vector<std::string> Read(const std::string& text, Progress& record) const {
        std::vector<std::string> errors;
        for (const ContentError& error : RecordJson::FromText(types, text, record, "save.json"))
            errors.push_back(error.ToString());
        return errors;
    }

    TypeRegistry types;
    // Differs from the defaults in every member, so a value that was dropped on writing cannot
    // pass for one that was kept.
    Progress progress{"ace", 42, true, 0.5f, {1, 3}, {900, Medal::Gold}};
};

TEST_F(RecordJsonTest, PrettyTextHasOneMemberPerLineInDeclarationOrder) {
    // Uses an empty list, which stays on one line as [] even in the pretty layout.
    Progress flat{"ace", 42, true, 0.5f, {}, {900, Medal::Gold}};
    EXPECT_EQ(RecordJson::ToText(types, flat, JsonLayout::Pretty),
              "{\n"
              "  \"name\": \"ace\",\n"
              "  \"ticks\": 42,\n"
              "  \"finished\": true,\n"
              "  \"volume\": 0.5,\n"
              "  \"unlocked\": [],\n"
              "  \"best\": {\n"
              "    \"score\": 900,\n"
              "    \"medal\": \"Gold\"\n"
              "  }\n"
              "}");
}

TEST_F(RecordJsonTest, CompactTextHasNoWhitespace) {
    EXPECT_EQ(RecordJson::ToText(types, progress, JsonLayout::Compact),
              R"({"name":"ace","ticks":42,"finished":true,"volume":0.5,"unlocked":[1,3],"best":{"score":900,"medal":"Gold"}})");
}

TEST_F(RecordJsonTest, SixtyFourBitIntegersSurviveExactlyBeyondWhatADoubleHolds) {
    // The first value is 2^53 + 1, which a double would round to 9007199254740992. The last two
    // are the ends of the signed range, where a parser that handles sign and digits apart could
    // overflow.
    for (const std::int64_t ticks : {std::int64_t{9007199254740993}, std::int64_t{639336293291234567},
                                     std::numeric_limits<std::int64_t>::max(),
                                     std::numeric_limits<std::int64_t>::min()}) {
        progress.ticks = ticks;
        for (const JsonLayout layout : {JsonLayout::Pretty, JsonLayout::Compact}) {
            // Starts with ticks at 0, so a match has to come from the text.
            Progress read;
            EXPECT_TRUE(Read(RecordJson::ToText(types, progress, layout), read).empty());
            EXPECT_EQ(read.ticks, ticks);
        }
    }
}

TEST_F(RecordJsonTest, ReadingSetsWhatTheTextHasAndKeepsTheRestAtTheRecordsDefaults) {
    Progress read;
    // The nested object is partial as well: its medal changes while its score keeps the default,
    // so reading merges into "best" and does not reset it.
    EXPECT_TRUE(Read(R"({"ticks": 7, "best": {"medal": "Silver"}})", read).empty());
    EXPECT_EQ(read.ticks, 7);
    EXPECT_EQ(read.best.medal, Medal::Silver);
    EXPECT_EQ(read.name, "pilot");
    EXPECT_EQ(read.best.score, 0);
    EXPECT_FLOAT_EQ(read.volume, 1);
}

TEST_F(RecordJsonTest, TextThatDescribesNoRecordIsReportedWithItsPlace) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Messages consist of the document name, the slash-separated path to the value and the reason;
    // a problem with the root itself has the path "/". The second number is one above the largest
    // 64-bit signed integer, 9223372036854775807.
    const Case cases[] = {
        {R"({"ticks": 1.5})", "save.json: /ticks: expected an integer, found number"},
        {R"({"ticks": 9223372036854775808})",
         "save.json: /ticks: expected a 64-bit signed integer, found 9223372036854775808"},
        {R"({"best": {"score": "high"}})", "save.json: /best/score: expected an integer, found string"},
        {R"({"lives": 3})", "save.json: /lives: unknown field of Progress"},
        {R"([1, 2])", "save.json: /: expected an object, found array"},
    };
    for (const Case& c : cases) {
        Progress read;
        // Comparing with a one-element list also requires that a single mistake gives exactly one
        // error.
        EXPECT_EQ(Read(c.text, read), std::vector<std::string>{c.error}) << c.text;
    }
}

TEST_F(RecordJsonTest, BrokenJsonIsOneErrorNamingTheDocument) {
    Progress read;
    // The closing brace is missing, so the text fails as a document before any field matters.
    const auto errors = Read(R"({"ticks": 4)", read);
    // Must stop the test when the count is wrong, because front() on an empty vector is undefined.
    ASSERT_EQ(errors.size(), 1u);
    // A result of 0 means the message begins with this text; whatever follows it is left open.
    EXPECT_EQ(errors.front().rfind("save.json: /: expected a JSON document", 0), 0u) << errors.front();
}

struct Range {
    // The default differs from the pair written below, so the read has to replace both numbers to
    // pass.
    Vec2Int upgrades{1, 3};
    static void Reflect(TypeBuilder<Range>& type) { type.Name("Range").Field("upgrades", &Range::upgrades); }
};

TEST(RecordJsonPairTest, APairOfIntsIsWrittenAsTwoNumbersAndReadBack) {
    TypeRegistry types;
    types.Register<Range>();
    const Range written{{2, -5}};
    const std::string text = RecordJson::ToText(types, written, JsonLayout::Compact);
    // The pair becomes a two-element array, not an object with named parts, and the negative
    // number keeps its sign.
    EXPECT_EQ(text, R"({"upgrades":[2,-5]})");

    Range read;
    EXPECT_TRUE(RecordJson::FromText(types, text, read, "range.json").empty());
    EXPECT_EQ(read.upgrades, (Vec2Int{2, -5}));
}

}  // namespace
}  // namespace engine
