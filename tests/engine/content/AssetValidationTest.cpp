/*
 * Checks that loaded assets get one chance to repair or refuse their values, and that both
 * outcomes name the file and the place in it. Each test writes a small content directory holding a
 * gauge and a tuning asset, loads it, then inspects the returned errors, the captured log or the
 * gauge itself. A repair shows up only in the log, a refusal only in the errors.
 */
#include "engine/core/AssetValidation.h"
#include "tests/engine/content/ContentTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::test {
namespace {

// Repairs a limit of 0 or less, and remembers what its partner read when it was validated.
class Gauge final : public Asset {
public:
    float limit = 1;
    std::shared_ptr<Tuning> partner;
    // Starts at 0, unlike the partner's 4 in the file, so a validation that ran too early would
    // leave 0 here.
    float partnerSpeedSeen = 0;
    int validations = 0;

    // The partner is recorded before the early return, so valid gauges record it too. A rejected
    // limit such as 101 stays as it is. The warning is built before the repair because it quotes
    // the old value, and the cast makes -2 read as "-2" instead of "-2.000000".
    void OnValidate(AssetValidation& validation) override {
        ++validations;
        if (partner) partnerSpeedSeen = partner->speed;
        if (limit > 100) validation.Reject("/limit", "expected a limit of at most 100");
        if (limit > 0) return;
        validation.Warn("/limit", "limit " + std::to_string(static_cast<int>(limit)) + " is not positive, 1 is used");
        limit = 1;
    }

    static void Reflect(TypeBuilder<Gauge>& type) {
        type.Name("Gauge")
            .Base<Asset>()
            .Catalogue("Test/Gauge")
            .Field("limit", &Gauge::limit)
            .Field("partner", &Gauge::partner);
    }
};

class AssetValidationTest : public ContentTest {
public:
    AssetValidationTest() { engine.Types().Register<Gauge>(); }

    std::vector<ContentError> Load(const std::string& name, const std::string& gauge) {
        return LoadContent(engine, WriteContent(name, {{"project.json", R"({"layers": ["Default"]})"},
                                                       {"assets/A.json", gauge},
                                                       {"assets/Z.json", R"({"kind": "Test/Tuning", "speed": 4})"}}));
    }
    // Call only after a load that stored a gauge named A, since the result is dereferenced without
    // a check.
    const Gauge& LoadedGauge() { return *engine.Resources().FindAsset<Gauge>("A"); }
};

// The gauge's file sorts first, so its partner's fields are read after its own: seeing
// them proves that validation waits for the whole content.
TEST_F(AssetValidationTest, RunsOnceForEveryAssetAfterAllFieldsAreRead) {
    EXPECT_TRUE(Load("validation-order", R"({"kind": "Test/Gauge", "limit": 3, "partner": "Z"})").empty());

    EXPECT_EQ(LoadedGauge().validations, 1);
    EXPECT_FLOAT_EQ(LoadedGauge().partnerSpeedSeen, 4);
    EXPECT_FLOAT_EQ(LoadedGauge().limit, 3);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(AssetValidationTest, ARepairIsAWarningNamingFileAndPlaceNotAnError) {
    EXPECT_TRUE(Load("validation-repair", R"({"kind": "Test/Gauge", "limit": -2})").empty());

    EXPECT_FLOAT_EQ(LoadedGauge().limit, 1);
    ASSERT_EQ(capture->Lines().size(), 1u);
    EXPECT_EQ(capture->Lines()[0].first, LogLevel::Warning);
    EXPECT_EQ(capture->Lines()[0].second, "assets/A.json: /limit: limit -2 is not positive, 1 is used");
}

TEST_F(AssetValidationTest, ARejectedValueIsAnErrorNamingFileAndPlace) {
    const auto errors = Load("validation-reject", R"({"kind": "Test/Gauge", "limit": 101})");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), "assets/A.json: /limit: expected a limit of at most 100");
}

}  // namespace
}  // namespace engine::test
