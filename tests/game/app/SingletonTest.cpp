/*
 * Checks three kinds of singleton: components that register when placed or are created on demand,
 * components copied from a resource template, and assets found by their type. The component types
 * under test append their start-up and destruction messages to one shared list, story, and the
 * tests compare it to see which messages ran and in what order. The fixture empties that list and
 * registers the types before a test body runs. A destroyed object leaves when a frame is ticked,
 * so tests that wait for one to go call EndFrame first.
 */
#include "engine/content/ResourceStore.h"
#include "game/app/SingletonBaseBehaviour.h"
#include "game/app/SingletonFromResource.h"
#include "game/app/SingletonScriptableObject.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A named namespace, so that the full type names in the log read plainly.
namespace singletons {

// What every singleton under test did, in order, across all its objects.
inline std::vector<std::string> story;

// Sits between a singleton base and the concrete class, so one set of overrides serves several
// bases. The Reflect functions below name the singleton base directly and leave this layer out.
template <class T>
class Telling : public T {
protected:
    void OnInitialize() override { story.push_back("initialize"); }
    void OnAwake() override { story.push_back("awake"); }
    void OnDestroyMessage() override { story.push_back("destroy message"); }
};

// Overrides neither policy, so it shows the defaults: creation on demand is allowed and the object
// survives scene loads.
class Placed final : public Telling<OrvUtils::SingletonBaseBehaviour<Placed>> {
public:
    static void Reflect(engine::TypeBuilder<Placed>& type) {
        type.Name("Placed").Base<OrvUtils::SingletonBaseBehaviour<Placed>>();
    }
};

// Refuses creation on demand; an instance that is placed by hand still starts up.
class Refusing final : public Telling<OrvUtils::SingletonBaseBehaviour<Refusing>> {
public:
    bool AllowCreateOnDemand() const override { return false; }
    static void Reflect(engine::TypeBuilder<Refusing>& type) {
        type.Name("Refusing").Base<OrvUtils::SingletonBaseBehaviour<Refusing>>();
    }
};

// Belongs to the scene it was loaded with, so its registration has to end when that scene is left.
class PerScene final : public Telling<OrvUtils::SingletonBaseBehaviour<PerScene>> {
public:
    bool DestroyOnload() const override { return true; }
    static void Reflect(engine::TypeBuilder<PerScene>& type) {
        type.Name("PerScene").Base<OrvUtils::SingletonBaseBehaviour<PerScene>>();
    }
};

class FromTemplate final : public Telling<OrvUtils::SingletonFromResource<FromTemplate>> {
public:
    // A field instead of a fixed answer lets a test make one prototype refuse while the type
    // allows creation by default.
    bool allowOnDemand = true;
    bool AllowCreateOnDemand() const override { return allowOnDemand; }
    static void Reflect(engine::TypeBuilder<FromTemplate>& type) {
        type.Name("FromTemplate")
            .Base<OrvUtils::SingletonFromResource<FromTemplate>>()
            .Field("allowOnDemand", &FromTemplate::allowOnDemand);
    }
};

class Tuning final : public OrvUtils::SingletonScriptableObject<Tuning> {
public:
    // Counts this asset's own initialisations, so that repeated lookups can be told from repeated
    // initialisation; this type writes nothing to story.
    int found = 0;
    static void Reflect(engine::TypeBuilder<Tuning>& type) {
        type.Name("Tuning").Base<OrvUtils::SingletonScriptableObject<Tuning>>();
    }

protected:
    void OnInitialized() override { ++found; }
};

}  // namespace singletons

namespace game::test {
namespace {

using namespace singletons;
using Strings = std::vector<std::string>;

class SingletonTest : public ::testing::Test {
protected:
    SingletonTest() {
        // The list is global and outlives the fixture, so entries of an earlier test would
        // otherwise show up in this one's comparisons.
        story.clear();
        game.engine.Types().Register<Placed>();
        game.engine.Types().Register<Refusing>();
        game.engine.Types().Register<PerScene>();
        game.engine.Types().Register<FromTemplate>();
        game.engine.Types().Register<Tuning>();
    }

    engine::Engine& Engine() { return game.engine; }
    // The component wakes while it is being added. When this returns, a first instance is already
    // registered, and a second copy is already marked for destruction.
    template <class T>
    T& Place(const std::string& name) {
        return Engine().CreateObject(name).AddComponent<T>();
    }
    // A scene of the resource store whose one object carries T.
    template <class T>
    void AddSceneWith(const std::string& scene) {
        // Made among the store's prototypes and not in the open scene, so adding the component
        // starts nothing: a singleton's messages begin when the scene is loaded.
        engine::GameObject& root = Engine().Resources().Prototypes().NewObject(scene + "Object");
        root.AddComponent<T>();
        Engine().Resources().AddScene({scene, {&root}});
    }
    void EndFrame() { Engine().Tick(GameTestEngine::kFrame); }

    GameTestEngine game;
};

TEST_F(SingletonTest, APlacedInstanceRegistersInitialisesAndSurvivesSceneLoads) {
    Placed& placed = Place<Placed>("Placed");
    EXPECT_EQ(Placed::Instance(Engine()), &placed);
    EXPECT_TRUE(Placed::HasInstance());
    EXPECT_TRUE(placed.GetGameObject().SurvivesSceneLoads());
    EXPECT_EQ(story, (Strings{"initialize", "awake"}));
}

TEST_F(SingletonTest, ASecondCopyDestroysItselfWithoutWakingAndTheFirstStays) {
    Placed& first = Place<Placed>("First");
    Placed& copy = Place<Placed>("Copy");
    EXPECT_TRUE(copy.IsBeingDestroyed());
    EndFrame();
    EXPECT_EQ(Placed::Instance(Engine()), &first);
    // The first two entries come from First. The copy adds just the destroy message, because it
    // was turned away before it could initialise or wake.
    EXPECT_EQ(story, (Strings{"initialize", "awake", "destroy message"}));
}

TEST_F(SingletonTest, LoadingASceneWithACopyKeepsTheRegisteredInstance) {
    AddSceneWith<Placed>("Next");
    Placed& first = Place<Placed>("First");
    Engine().LoadScene("Next");
    // The load is requested, not carried out on the spot as with LoadSceneNow, so frames must pass
    // before the new scene and the fate of its copy can be checked.
    EndFrame();
    EndFrame();
    EXPECT_EQ(Placed::Instance(Engine()), &first);
    EXPECT_EQ(Engine().GetScene().FindObjectOfType<Placed>(), &first);
    EXPECT_EQ(story, (Strings{"initialize", "awake", "destroy message"}));
}

TEST_F(SingletonTest, DestroyingTheInstanceEndsItsRegistrationAndTheNextOneInitialisesAgain) {
    Engine().Destroy(Place<Placed>("First").GetGameObject());
    EndFrame();
    EXPECT_FALSE(Placed::HasInstance());
    Place<Placed>("Second");
    // The second pair of start-up entries shows that Second registered as a new instance and was
    // not turned away as a copy of the destroyed one.
    EXPECT_EQ(story, (Strings{"initialize", "awake", "destroy message", "initialize", "awake"}));
}

TEST_F(SingletonTest, AskedBeforeOneExistsItIsCreatedOnDemand) {
    Placed* made = Placed::Instance(Engine());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject().GetName(), "SingletonInstance");
    EXPECT_TRUE(made->GetGameObject().SurvivesSceneLoads());
    EXPECT_EQ(Placed::Instance(Engine()), made);
    // A single pair of entries after two lookups: the second one returned the registered object
    // and created nothing.
    EXPECT_EQ(story, (Strings{"initialize", "awake"}));
}

TEST_F(SingletonTest, ARefusedOnDemandCreationLogsTheErrorAndRunsNoneOfItsStartUpOrDestruction) {
    EXPECT_EQ(Refusing::Instance(Engine()), nullptr);
    EXPECT_EQ(game.capture->Messages(), Strings{"singletons::Refusing is not allowed to create on demand! Destroy it!"});
    // The refused object may stay in the scene until the frame ends, so the search for it and the
    // check of the empty story come after this. The story would then also hold a destroy message,
    // had one been sent.
    EndFrame();
    EXPECT_EQ(Engine().GetScene().FindByPath("SingletonInstance"), nullptr) << "the object is gone";
    EXPECT_TRUE(story.empty());

    Place<Refusing>("Placed");
    EXPECT_EQ(story, (Strings{"initialize", "awake"})) << "the placed instance starts up as usual";
}

TEST_F(SingletonTest, AnInstanceThatBelongsToItsSceneIsDestroyedWithIt) {
    AddSceneWith<PerScene>("First");
    // The second scene has a root without a singleton, so leaving the first scene is what ends the
    // registration here.
    engine::GameObject& nothing = Engine().Resources().Prototypes().NewObject("Nothing");
    Engine().Resources().AddScene({"Second", {&nothing}});
    // This load is complete when the call returns, so no frame is needed before the checks.
    Engine().LoadSceneNow("First");
    ASSERT_TRUE(PerScene::HasInstance());
    EXPECT_FALSE(PerScene::Instance(Engine())->GetGameObject().SurvivesSceneLoads());
    Engine().LoadSceneNow("Second");
    EXPECT_FALSE(PerScene::HasInstance());
    EXPECT_EQ(story, (Strings{"initialize", "awake", "destroy message"}));
}

TEST_F(SingletonTest, AResourceSingletonIsFoundInTheSceneOrMadeFromTheTemplateNamedAfterIt) {
    // The template's key is the type's name without its namespace. Under another key the lookup
    // would fail with the message checked in the test without a template.
    engine::GameObject& prototype = Engine().Resources().Prototypes().NewObject("FromTemplate");
    prototype.AddComponent<FromTemplate>();
    Engine().Resources().AddTemplate("FromTemplate", prototype);

    FromTemplate* made = FromTemplate::Instance(Engine());
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->GetGameObject().IsPrototype());
    EXPECT_TRUE(made->GetGameObject().SurvivesSceneLoads());
    EXPECT_EQ(FromTemplate::Instance(Engine()), made);
    // One start-up pair, although the prototype carries the component too: the copy wakes and the
    // prototype does not.
    EXPECT_EQ(story, (Strings{"initialize", "awake"}));
}

TEST_F(SingletonTest, AResourceTemplateThatRefusesIsNeverInstantiatedAndNothingIsLogged) {
    engine::GameObject& prototype = Engine().Resources().Prototypes().NewObject("FromTemplate");
    prototype.AddComponent<FromTemplate>().allowOnDemand = false;
    Engine().Resources().AddTemplate("FromTemplate", prototype);
    // Taken before the lookup, to show that the refusal is read from the prototype itself and adds
    // no object, unlike the placed kind, where a refused object has to be cleared away.
    const std::size_t objects = Engine().GetScene().ObjectCount();

    EXPECT_EQ(FromTemplate::Instance(Engine()), nullptr);
    EXPECT_EQ(Engine().GetScene().ObjectCount(), objects);
    EXPECT_TRUE(game.capture->Lines().empty());
    EXPECT_TRUE(story.empty());
}

TEST_F(SingletonTest, AResourceSingletonWithoutTemplateIsReported) {
    EXPECT_EQ(FromTemplate::Instance(Engine()), nullptr);
    EXPECT_EQ(game.capture->Messages(),
              Strings{"No template 'FromTemplate' carrying singletons::FromTemplate to create the singleton from."});
}

TEST_F(SingletonTest, AnAssetSingletonIsTheLoadedAssetOfItsKindInitialisedWhenFound) {
    // A lookup that finds nothing must not be remembered: the asset added next has to be found by
    // the same call.
    EXPECT_EQ(Tuning::Instance(Engine()), nullptr);
    auto tuning = std::make_shared<Tuning>();
    Engine().Resources().AddAsset("Tuning", tuning);
    EXPECT_EQ(Tuning::Instance(Engine()), tuning);
    EXPECT_EQ(Tuning::Instance(Engine()), tuning);
    // Two lookups found the asset, but it was initialised once.
    EXPECT_EQ(tuning->found, 1);
}

}  // namespace
}  // namespace game::test
