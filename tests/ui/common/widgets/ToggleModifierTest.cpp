// A toggle's state mirrored on sprites, colours and objects.
#include <gtest/gtest.h>

#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "ui/common/widgets/ToggleModifier.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

using ToggleModifierTest = test::WidgetTest;

// Drives the toggle itself and reads the results from the parts, so the modifier is exercised
// through its listener and no test code calls Refresh.
TEST_F(ToggleModifierTest, FollowsItsToggleWithTheDefaultColours) {
    eng::SceneObject* o = &MakeRect("toggle", nullptr, {100, 50})->GameObject();
    // Inactive during the wiring, so the modifier has its lists before it wakes with the
    // activation below.
    o->SetActive(false);
    auto* toggle = o->AddComponent<eng::Toggle>();
    auto* mod = o->AddComponent<ToggleModifier>();  // finds the toggle on its own object
    auto* graphic = MakeRect("bg", o, {10, 10})->GameObject().AddComponent<eng::Image>();
    auto* icon = MakeRect("icon", o, {10, 10})->GameObject().AddComponent<eng::Image>();
    eng::SceneObject* onNode = eng::SceneObject::Create("onNode", o);
    eng::SceneObject* offNode = eng::SceneObject::Create("offNode", o);
    // An entry is graphic, on colour, off colour. The second has no graphic and must be passed
    // over.
    mod->Colors = {{graphic, {1, 1, 1, 1}, {0, 0, 0, 0}}, {nullptr, {}, {}}};
    mod->Sprites = {{icon, eng::Sprite::Create("on", nullptr), eng::Sprite::Create("off", nullptr)}};
    mod->OnNodes = {onNode};
    mod->OffNodes = {offNode};
    o->SetActive(true);
    // The test never assigned this field, so a match shows the modifier looked the toggle up by
    // itself.
    ASSERT_EQ(mod->Toggle.get(), toggle);

    struct Case {
        bool on;
        eng::Color colour;
        const char* sprite;
    };
    // On, off, on: whatever state the toggle starts in, at least two of these are real changes,
    // and the run ends with the on look applied.
    for (const Case& c :
         {Case{true, {1, 1, 1, 1}, "on"}, Case{false, {0, 0, 0, 0}, "off"}, Case{true, {1, 1, 1, 1}, "on"}}) {
        toggle->SetIsOn(c.on);
        EXPECT_EQ(graphic->color(), c.colour) << "on " << c.on;
        EXPECT_EQ(icon->sprite()->name, c.sprite);
        EXPECT_EQ(onNode->ActiveSelf(), c.on);
        // OffNodes run opposite to the toggle: with it on, onNode is active and offNode is not.
        EXPECT_EQ(offNode->ActiveSelf(), !c.on);
    }
    // A default entry has a fully transparent off colour, the value the table above spells out.
    EXPECT_EQ(ToggleModifier::ColorChangeInfo{}.Off, (eng::Color{0, 0, 0, 0}));

    // Destroying the modifier must take its listener off the toggle, which lives on; otherwise the
    // next change would call into a destroyed component.
    eng::DestroyImmediate(mod);
    EXPECT_EQ(toggle->onValueChanged.ListenerCount(), 0u);
    toggle->SetIsOn(false);
    // The loop ended in the on state, so white remains although the toggle is now off.
    EXPECT_EQ(graphic->color(), (eng::Color{1, 1, 1, 1}));
}

TEST_F(ToggleModifierTest, WithoutAToggleItStaysIdle) {
    auto* mod = MakeRect("plain", nullptr, {10, 10})->GameObject().AddComponent<ToggleModifier>();
    // No toggle exists on this object, so Refresh has no state to read; it must return quietly and
    // leave the field empty.
    mod->Refresh();
    EXPECT_FALSE(mod->Toggle);
}

TEST_F(ToggleModifierTest, ACopyFollowsItsOwnToggle) {
    eng::SceneObject* o = &MakeRect("toggle", nullptr, {100, 50})->GameObject();
    // The source is never activated, so the copy is taken from a modifier that has not woken and
    // must find its toggle on its own activation.
    o->SetActive(false);
    o->AddComponent<eng::Toggle>();
    auto* mod = o->AddComponent<ToggleModifier>();
    auto* bg = MakeRect("bg", o, {10, 10})->GameObject().AddComponent<eng::Image>();
    mod->Colors = {{bg, {1, 1, 1, 1}, {0, 0, 0, 0}}};
    mod->OffNodes = {eng::SceneObject::Create("offNode", o)};
    eng::SceneObject* copy = eng::Instantiate(*o, &canvas->transform());
    ASSERT_NE(copy, nullptr);
    copy->SetActive(true);
    auto* m = copy->GetComponent<ToggleModifier>();
    auto* t = copy->GetComponent<eng::Toggle>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Toggle.get(), t);
    // References to objects inside the copied tree must point to their counterparts in the copy,
    // not back into the source.
    EXPECT_EQ(m->Colors.at(0).Graphic.get(), copy->FindChild("bg")->GetComponent<eng::Image>());
    EXPECT_EQ(m->OffNodes.at(0).get(), copy->FindChild("offNode"));
    t->SetIsOn(false);
    EXPECT_EQ(copy->FindChild("bg")->GetComponent<eng::Image>()->color(), (eng::Color{0, 0, 0, 0}));
    EXPECT_TRUE(copy->FindChild("offNode")->ActiveSelf());
    // Had the copied entry still pointed at bg, the switch above would have made it transparent.
    EXPECT_EQ(bg->color(), (eng::Color{1, 1, 1, 1})) << "the original is left alone";
}

}  // namespace
}  // namespace wendle
