/*
 * Checks that an ads service keeps a listener handed over as a unique_ptr for as long as a
 * callback is owed, and frees it afterwards. The typed tests run the same steps against the
 * simulated and the scripted service. Because the test gives the listener away, results come back
 * through two variables that the listener's destructor fills.
 */
#include "engine/services/ScriptedRewardedAds.h"
#include "engine/services/SimulatedRewardedAds.h"
#include "tests/engine/services/RecordingAdsListener.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

using Strings = std::vector<std::string>;

// A listener made for one request only: nobody but the service holds it. It reports into
// lines the test keeps, and says when it is freed.
class OneRequestListener final : public testing::RecordingAdsListener {
public:
    // Both references have to outlive the listener, since they are written when it is destroyed.
    OneRequestListener(Strings& heard, bool& freed) : heard_(heard), freed_(freed) {}
    // The lines are copied out only here, so heard stays empty until the service lets go of the
    // listener.
    ~OneRequestListener() override {
        heard_ = calls;
        freed_ = true;
    }

private:
    Strings& heard_;
    bool& freed_;
};

template <class Service>
class HandedOverListenerTest : public ::testing::Test {
protected:
    std::unique_ptr<OneRequestListener> MakeListener() { return std::make_unique<OneRequestListener>(heard, freed); }
    void RunUpdates(int count) {
        // One step is as long as a whole advertisement, so a few updates are enough to get through
        // loading and a show.
        for (int i = 0; i < count; ++i) ads.Update(SimulatedRewardedAds::kAdLength);
    }

    Service ads;
    Strings heard;
    bool freed = false;
};

using Services = ::testing::Types<SimulatedRewardedAds, ScriptedRewardedAds>;
TYPED_TEST_SUITE(HandedOverListenerTest, Services);

TYPED_TEST(HandedOverListenerTest, AnInitialisationListenerHearsCompletionAndIsThenFreed) {
    // The this-> is required because the fixture is a template, and names from a dependent base
    // class are not found without it.
    this->ads.Initialize("1234567", true, false, this->MakeListener());
    EXPECT_FALSE(this->freed) << "kept while its callback is owed";
    this->RunUpdates(2);
    EXPECT_TRUE(this->freed);
    EXPECT_EQ(this->heard, Strings{"initialized"});
}

TYPED_TEST(HandedOverListenerTest, AShowListenerHearsTheWholeShowAndIsThenFreed) {
    // No listener is given for initialisation, so the lines heard below belong to the show alone.
    this->ads.Initialize("1234567", true, false, nullptr);
    this->RunUpdates(2);
    ASSERT_TRUE(this->ads.IsReady(""));
    this->ads.Show("Rewarded_Android", this->MakeListener());
    this->RunUpdates(3);
    EXPECT_TRUE(this->freed);
    EXPECT_EQ(this->heard, (Strings{"start Rewarded_Android", "complete Rewarded_Android Completed"}));
}

// Not part of the typed suite, because the failure is set up through FailInitialization on the
// scripted service.
TEST(HandedOverListenerFailureTest, AFailedInitialisationIsHeardByTheListenerMadeForIt) {
    Strings heard;
    bool freed = false;
    ScriptedRewardedAds ads;
    ads.FailInitialization(AdsInitializationError::InvalidArgument, "bad id");
    ads.Initialize("1", true, false, std::make_unique<OneRequestListener>(heard, freed));
    ads.Update(0.02);
    EXPECT_TRUE(freed);
    EXPECT_EQ(heard, Strings{"initialization failed InvalidArgument: bad id"});
}

}  // namespace
}  // namespace engine
