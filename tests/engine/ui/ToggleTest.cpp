/*
 * Checks toggles alone and in groups, switched by clicks and by code. The fixture lays them out in
 * a row, logs each change by name in one shared list, and keeps them in creation order so that one
 * index serves for clicking and for reading states. The order of the log matters as much as the
 * final states, since a group switches the old toggle off before the new one reports being on.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiInput.h"
#include "tests/engine/ui/UiTestScene.h"

#include <string>
#include <vector>

namespace engine {
namespace {

class ToggleTest : public test::UiTestScene {
protected:
    Toggle& NewToggle(const char* name, bool on, ToggleGroup* group = nullptr) {
        // Toggle i spans x from 200i to 200i + 100. ClickToggle uses the same spacing, so the two
        // must change together.
        const float left = 200.0f * static_cast<float>(toggles.size());
        GameObject& object = Element(name, {left, 0}, {left + 100, 100}).GetGameObject();
        object.AddComponent<Image>();
        Toggle& toggle = object.AddComponent<Toggle>();
        // State and group are set before the log subscribes, so setting this toggle up leaves no
        // event of its own.
        toggle.SetIsOnWithoutNotify(on);
        toggle.SetGroup(group);
        // The lambda keeps the pointer and not a copy of the text, so a name must outlive the
        // toggle, as string literals do.
        toggle.onValueChanged.Subscribe(
            [this, name](bool value) { events.push_back(std::string(name) + (value ? " on" : " off")); });
        toggles.push_back(&toggle);
        return toggle;
    }

    void ClickToggle(std::size_t index) {
        // Aims at the centre: index 2 is clicked at (450, 50).
        input.Click(engine.GetScene(), {200.0f * static_cast<float>(index) + 50, 50});
    }

    std::vector<bool> States() const {
        std::vector<bool> states;
        for (const Toggle* toggle : toggles) states.push_back(toggle->IsOn());
        return states;
    }

    ToggleGroup& NewGroup() { return engine.CreateObject("Group").AddComponent<ToggleGroup>(); }

    UiInput input;
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(ToggleTest, AClickFlipsALoneToggleAndReportsTheNewValue) {
    const Toggle& toggle = NewToggle("Sound", true);
    ClickToggle(0);
    ClickToggle(0);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(events, (Events{"Sound off", "Sound on"}));
}

TEST_F(ToggleTest, SwitchingOneOnInAGroupSwitchesTheOthersOffFirst) {
    ToggleGroup& group = NewGroup();
    NewToggle("A", true, &group);
    NewToggle("B", false, &group);
    NewToggle("C", false, &group);
    ClickToggle(2);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(events, (Events{"A off", "C on"}));
}

TEST_F(ToggleTest, TheToggleThatIsOnStaysOnUnlessTheGroupAllowsSwitchingOff) {
    ToggleGroup& group = NewGroup();
    NewToggle("A", true, &group);
    NewToggle("B", false, &group);
    // The click and the direct SetIsOn(false) are both refused silently, without an off event
    // followed by an on.
    ClickToggle(0);
    toggles[0]->SetIsOn(false);
    EXPECT_EQ(States(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(events.empty());

    group.SetAllowSwitchOff(true);
    ClickToggle(0);
    EXPECT_EQ(States(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_EQ(events, (Events{"A off"}));
}

TEST_F(ToggleTest, AHandlerMaySwitchAnotherToggleOfTheGroupOn) {
    ToggleGroup& group = NewGroup();
    Toggle& free = NewToggle("Free", true, &group);
    Toggle& locked = NewToggle("Locked", false, &group);
    // Runs inside the change that switched Locked on, after the log's own subscriber. The nested
    // SetIsOn switches Locked off, which calls this handler again with false; the check lets that
    // pass.
    locked.onValueChanged.Subscribe([&](bool on) {
        if (on) free.SetIsOn(true);
    });
    ClickToggle(1);
    EXPECT_EQ(States(), (std::vector<bool>{true, false}));
    EXPECT_EQ(events, (Events{"Free off", "Locked on", "Locked off", "Free on"}));
}

TEST_F(ToggleTest, OnlyActiveEnabledTogglesOfAnEnabledGroupAreHeldTogether) {
    ToggleGroup& group = NewGroup();
    NewToggle("A", true, &group);
    Toggle& away = NewToggle("Away", false, &group);
    away.GetGameObject().SetActive(false);
    EXPECT_EQ(group.Members(), (std::vector<Toggle*>{toggles[0]}));
    // An inactive toggle is not a member, so switching it on leaves A alone.
    away.SetIsOn(true);
    EXPECT_TRUE(toggles[0]->IsOn());

    // A disabled group holds nothing together, so C can join switched on beside A and Away.
    group.SetEnabled(false);
    NewToggle("C", true, &group);
    EXPECT_EQ(States(), (std::vector<bool>{true, true, true}));

    // Coming back while on counts as being switched on.
    group.SetEnabled(true);
    // Away becomes active last, so it wins over both A and C.
    away.GetGameObject().SetActive(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
}

TEST_F(ToggleTest, TheCheckmarkIsShownExactlyWhileOn) {
    Toggle& toggle = NewToggle("Music", false);
    Image& mark = Element("Mark", {10, 10}, {90, 90}, &toggle.GetGameObject()).GetGameObject().AddComponent<Image>();
    // Assigning the mark applies the current state at once, before any change of the toggle.
    toggle.SetCheckmark(&mark);
    EXPECT_FALSE(mark.IsEnabled());
    ClickToggle(0);
    EXPECT_TRUE(mark.IsEnabled());
}

TEST_F(ToggleTest, AToggleThatIsNotInteractableIgnoresClicksButNotCode) {
    Toggle& toggle = NewToggle("Locked", false);
    toggle.SetInteractable(false);
    // The refused click leaves no event either; the log holds just the one from SetIsOn.
    ClickToggle(0);
    EXPECT_FALSE(toggle.IsOn());
    toggle.SetIsOn(true);
    EXPECT_EQ(events, (Events{"Locked on"}));
}

}  // namespace
}  // namespace engine
