// Widgets driven by pointer events: buttons, toggles, scroll views, sliders, fields, drop-downs.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "UiTestSupport.h"

namespace eng {
namespace {

class WidgetTest : public ::testing::Test, public test::UiFixture {
protected:
    // The listener keeps the pointer, so the counter must live as long as the button can be
    // clicked. The button is 100 x 40 about its centre.
    Button* MakeButton(const std::string& name, SceneObject* parent, Vector2 centre, int* clicks) {
        Image* img = MakeImage(name, parent, centre, {100, 40});
        auto* b = img->GameObject().AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
};

TEST_F(WidgetTest, AButtonClicksOnlyOnAPressAndReleaseOverIt) {
    struct Case {
        const char* what;
        std::vector<std::pair<char, Vector2>> steps;  // d(own), m(ove), u(p)
        bool interactable;
        bool groupInteractable;
        int clicks;
    };
    // The button spans x 350 to 450, so the edge point at 440 is still on it and the move there
    // does not count as leaving.
    const Vector2 on{400, 300}, off{100, 100}, edge{440, 300};
    const std::vector<Case> cases = {
        {"down and up on it", {{'d', on}, {'u', on}}, true, true, 1},
        {"down, move within, up", {{'d', on}, {'m', edge}, {'u', edge}}, true, true, 1},
        {"down, exit, up elsewhere", {{'d', on}, {'m', off}, {'u', off}}, true, true, 0},
        {"down elsewhere, up on it", {{'d', off}, {'m', on}, {'u', on}}, true, true, 0},
        {"not interactable", {{'d', on}, {'u', on}}, false, true, 0},
        {"in a group that is not interactable", {{'d', on}, {'u', on}}, true, false, 0},
    };
    for (const auto& c : cases) {
        int clicks = 0;
        // The panel fills the screen but has no graphic, so it takes no touches itself. It is
        // there for its group, which applies to the button below it.
        SceneObject* panel = &MakeRect(c.what, nullptr, {400, 300}, {800, 600})->GameObject();
        panel->AddComponent<CanvasGroup>()->interactable = c.groupInteractable;
        Button* b = MakeButton("btn", panel, on, &clicks);
        b->SetInteractable(c.interactable);
        for (const auto& [kind, p] : c.steps) {
            // Each helper injects one touch event and runs a frame, so press, move and release are
            // seen in separate frames.
            kind == 'd' ? Down(p) : kind == 'm' ? Move(p) : Up(p);
        }
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // Removes the button before the counter it points to goes out of scope, and clears the
        // spot for the next case's button.
        DestroyImmediate(panel);
        h.Frame();
    }
}

TEST_F(WidgetTest, HitsGoToTheTopCanvasAndTheLastDrawnGraphic) {
    int back = 0, front = 0, top = 0;
    MakeButton("back", nullptr, {400, 300}, &back);
    MakeButton("front", nullptr, {400, 300}, &front);  // a later sibling is drawn over
    Tap({400, 300});
    EXPECT_EQ(back, 0);
    EXPECT_EQ(front, 1);

    // Order 5 against the fixture canvas's 0: the canvas order decides before the order of
    // siblings does.
    Canvas* overlay = MakeCanvas("Overlay", 5);
    MakeButton("top", &overlay->GameObject(), {400, 300}, &top);
    Tap({400, 300});
    EXPECT_EQ(top, 1);
    EXPECT_EQ(front, 1);

    // A graphic that is no ray-cast target, or a group that lets rays through, is passed.
    overlay->GameObject().transform().Find("top")->GameObject().GetComponent<Image>()->SetRaycastTarget(false);
    // The top image no longer takes rays, so the touch falls through to the canvas below, where
    // the front button is hit for the second time.
    Tap({400, 300});
    EXPECT_EQ(front, 2);
    auto* pass = canvas->GameObject().transform().Find("front")->GameObject().AddComponent<CanvasGroup>();
    pass->blocksRaycasts = false;
    // Both widgets above are now passed, and the back button gets its first click.
    Tap({400, 300});
    EXPECT_EQ(back, 1);
    EXPECT_TRUE(EventSystem::Current()->GetPointer(0) == nullptr);  // the finger lifted
}

TEST_F(WidgetTest, MasksAndAlphaThresholdsClipHits) {
    int clicks = 0;
    RectTransform* viewport = MakeRect("viewport", nullptr, {400, 300}, {100, 100});
    viewport->GameObject().AddComponent<RectMask2D>();
    // The button spans y 330 to 370 and the mask ends at 350, so 360 is on the button but cut off,
    // while 340 is inside both.
    MakeButton("btn", &viewport->GameObject(), {400, 350}, &clicks);  // half outside the mask
    Tap({400, 360});                                                  // inside the button, outside the mask
    EXPECT_EQ(clicks, 0);
    Tap({400, 340});
    EXPECT_EQ(clicks, 1);

    // A texture whose left half is transparent: only the right half hits at threshold 0.5.
    auto tex = std::make_shared<Texture>();
    tex->width = 2;
    tex->height = 1;
    // Two RGBA pixels side by side, the left with alpha 0 and the right with 255. The array must
    // hold width * height * 4 = 8 bytes.
    tex->pixels = {0, 0, 0, 0, 255, 255, 255, 255};
    Image* img = MakeImage("alpha", nullptr, {200, 100}, {100, 100});
    int alphaClicks = 0;
    img->GameObject().AddComponent<Button>()->onClick.AddListener([&alphaClicks] { ++alphaClicks; });
    img->SetSprite(Sprite::Create("half", tex));
    img->SetAlphaHitTestMinimumThreshold(0.5f);
    // The image spans x 150 to 250. Here the touch is at 0.2 of its width, in the clear pixel; at
    // 230 it is at 0.8, in the opaque one.
    Tap({170, 100});
    EXPECT_EQ(alphaClicks, 0);
    Tap({230, 100});
    EXPECT_EQ(alphaClicks, 1);
}

TEST_F(WidgetTest, ADragInAScrollViewMovesTheContentAndClicksNothing) {
    RectTransform* view = MakeRect("scroll", nullptr, {400, 300}, {200, 200});
    view->GameObject().AddComponent<Image>();
    view->GameObject().AddComponent<RectMask2D>();
    auto* scroll = view->GameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // Without this the content could glide on after the release and the exact position below would
    // not hold.
    scroll->inertia = false;
    RectTransform* content = MakeRect("content", &view->GameObject(), {400, 300}, {200, 600});
    // Hangs the content from the view's top edge, stretched across it. An anchored y of 0 then
    // means scrolled to the top, and y grows as the list moves up. Size and position are relative
    // to the anchors, so both are set again after them.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({0, 600});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    int clicks = 0;
    // Made once the content is in its final place, because MakeRect positions a widget by its
    // point on the screen.
    MakeButton("row", &content->GameObject(), {400, 380}, &clicks);
    std::vector<float> changes;
    scroll->onValueChanged.AddListener([&changes](Vector2 p) { changes.push_back(p.y); });
    h.Frame();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);  // at the top

    Down({400, 380});
    Move({400, 385});  // within the drag threshold: no drag yet
    EXPECT_TRUE(changes.empty());
    Move({400, 430});  // the drag begins here
    Move({400, 480});
    Up({400, 480});
    EXPECT_EQ(clicks, 0);
    // The finger went from 380 to 480, but the content moved by 50 only: the way up to 430, where
    // the drag began, is not made up for. The position reported is then 1 - 50 / (600 - 200) =
    // 0.875.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 50);
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back(), 0.875f);  // 50 of 400 hidden units scrolled

    // Content that fits has a defined position, and setting one does nothing odd.
    content->SetSizeDelta({0, 100});
    h.Frame();
    const float v = scroll->VerticalNormalizedPosition();
    EXPECT_TRUE(v == 0 || v == 1);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_TRUE(std::isfinite(content->AnchoredPosition().y));
}

TEST_F(WidgetTest, ElasticContentSpringsBackAndClampedNeverPasses) {
    // Each round builds its own view at the same place, and the last line of the loop removes it
    // so that it cannot take the next round's touches.
    for (auto type : {ScrollRect::MovementType::Elastic, ScrollRect::MovementType::Clamped}) {
        RectTransform* view = MakeRect("scroll", nullptr, {400, 300}, {200, 200});
        view->GameObject().AddComponent<Image>();
        auto* scroll = view->GameObject().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        scroll->movementType = type;
        RectTransform* content = MakeRect("content", &view->GameObject(), {400, 300}, {200, 400});
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({0, 400});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        h.Frame();
        // The content starts at its top, so a downward pull has nothing to reveal and goes
        // straight past the limit.
        Down({400, 300});
        Move({400, 250});  // pulling down past the top
        Move({400, 200});
        if (type == ScrollRect::MovementType::Clamped) {
            EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
        } else {
            // Only the direction is checked, not how far the elastic pull stretches.
            EXPECT_LT(content->AnchoredPosition().y, 0);
        }
        Up({400, 200});
        // Gives the elastic content 120 frames to return, to within half a unit. The clamped one
        // must not have drifted in that time.
        h.RunFrames(120);
        EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5);
        DestroyImmediate(&view->GameObject());
    }
}

TEST_F(WidgetTest, GroupedTogglesExcludeEachOther) {
    SceneObject* groupObj = &MakeRect("group", nullptr, {400, 300}, {400, 100})->GameObject();
    auto* group = groupObj->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
    // Centres at x = 300, 400 and 500 with a width of 80 leave gaps of 20, so every tap below hits
    // one toggle.
    for (int i = 0; i < 3; ++i) {
        Image* img =
            MakeImage("t" + std::to_string(i), groupObj, {300.0f + 100.0f * static_cast<float>(i), 300}, {80, 80});
        auto* t = img->GameObject().AddComponent<Toggle>();
        // The state is set before the toggle joins the group, so just the first is on when the
        // group takes effect.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        toggles.push_back(t);
    }
    h.Frame();
    Tap({500, 300});
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    Tap({500, 300});  // the only one on cannot switch off
    EXPECT_TRUE(toggles[2]->isOn());
    // The same tap that was refused above now leaves the whole group off.
    group->allowSwitchOff = true;
    Tap({500, 300});
    EXPECT_FALSE(group->AnyTogglesOn());
    // Added this late so that the log holds the last two taps only. The tap at 400 turns this
    // toggle on; the one at 300 turns on the first toggle, and the group switches this one off and
    // notifies it.
    toggles[1]->onValueChanged.AddListener([&log](bool on) { log.push_back(on ? "on" : "off"); });
    Tap({400, 300});
    Tap({300, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"on", "off"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[0]}));
}

TEST_F(WidgetTest, SlidersClampAndHandleAnEmptyRange) {
    // The track spans x 300 to 500, which is what turns the touch points below into values.
    Image* track = MakeImage("slider", nullptr, {400, 300}, {200, 20});
    auto* s = track->GameObject().AddComponent<Slider>();
    std::vector<float> seen;
    s->onValueChanged.AddListener([&seen](float v) { seen.push_back(v); });
    s->SetMinValue(0);
    s->SetMaxValue(10);
    s->SetValue(25);
    EXPECT_FLOAT_EQ(s->value(), 10);
    s->SetWholeNumbers(true);
    // 0.44 of the range 0 to 10 is 4.4, rounded to 4.
    s->SetNormalizedValue(0.44f);
    EXPECT_FLOAT_EQ(s->value(), 4);
    Down({350, 300});                // a quarter along
    EXPECT_FLOAT_EQ(s->value(), 3);  // 2.5 rounds away from zero
    // (450 - 300) / 200 = 0.75 gives 7.5, which rounds to 8.
    Move({450, 300});
    EXPECT_FLOAT_EQ(s->value(), 8);
    Up({450, 300});
    // One entry for each change of value. Setting the range, switching to whole numbers at 10 and
    // lifting the finger where it already was add none.
    EXPECT_EQ(seen, (std::vector<float>{10, 4, 3, 8}));
    s->SetWholeNumbers(false);
    s->SetMinValue(5);
    // The range is now empty: the value can only be 5, and the normalised value, which would be 0
    // / 0, has to be 0.
    s->SetMaxValue(5);
    EXPECT_FLOAT_EQ(s->value(), 5);
    EXPECT_FLOAT_EQ(s->NormalizedValue(), 0);
}

TEST_F(WidgetTest, InputFieldsTakeTypedTextWithinTheirRules) {
    Image* box = MakeImage("input", nullptr, {400, 300}, {200, 40});
    auto* field = box->GameObject().AddComponent<InputField>();
    RectTransform* label = MakeRect("label", &box->GameObject(), {400, 300}, {200, 40});
    auto* text = label->GameObject().AddComponent<Text>();
    // The label covers the whole box and would otherwise take the tap meant for the field.
    text->SetRaycastTarget(false);
    field->SetTextComponent(text);
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&ended](const std::string& t) { ended.push_back(t); });

    Tap({400, 300});
    EXPECT_TRUE(field->IsFocused());
    field->SetCharacterLimit(4);
    // The literal is split because a hex escape runs on over any hex digits after it, and "b" and
    // "c" are such digits. One unit for "a", two for the emoji and one for "b" fill the limit of
    // 4, so "c" is dropped.
    Input::Get().InjectText(
        "a\xF0\x9F\x98\x80"
        "bc");  // the emoji takes two of the four units
    h.Frame();
    EXPECT_EQ(field->text(),
              "a\xF0\x9F\x98\x80"
              "b");
    Input::Get().InjectKey(KeyCode::Backspace, true);
    h.Frame();
    EXPECT_EQ(field->text(), "a\xF0\x9F\x98\x80");
    // Backspace is let go in the same frame as Return goes down, so it is not still held while the
    // field handles Return.
    Input::Get().InjectKey(KeyCode::Backspace, false);
    Input::Get().InjectKey(KeyCode::Return, true);
    h.Frame();
    EXPECT_FALSE(field->IsFocused());
    // Return ends the edit exactly once, with the text as it stood after the backspace.
    EXPECT_EQ(ended, (std::vector<std::string>{"a\xF0\x9F\x98\x80"}));
    EXPECT_EQ(text->text(), field->text());

    struct Case {
        InputField::ContentType type;
        const char* typed;
        const char* kept;
    };
    const std::vector<Case> cases = {
        {InputField::ContentType::IntegerNumber, "-12-3a4", "-1234"},
        {InputField::ContentType::DecimalNumber, "1.2.3", "1.23"},
        {InputField::ContentType::Pin, "12ab", "12"},
        {InputField::ContentType::Alphanumeric, "a-b_c1", "abc1"},
        {InputField::ContentType::Standard, "a\nb", "a"},  // a line feed submits a single line
    };
    // A limit of 0 means none: "-1234" has five characters and would not fit the earlier limit of
    // 4.
    field->SetCharacterLimit(0);
    for (const auto& c : cases) {
        field->SetContentType(c.type);
        field->SetText("");
        field->ActivateInputField();
        // Each character is judged against the text kept so far. In "-12-3a4" the minus is kept at
        // the start only, and in "1.2.3" the second point is dropped but the 3 after it stays.
        field->AppendText(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
        field->DeactivateInputField();
    }
    field->SetContentType(InputField::ContentType::Password);
    // The label shows one star for each character.
    field->SetText("abc");
    EXPECT_EQ(text->text(), "***");
}

TEST_F(WidgetTest, DropdownsKeepTheirValueWithinTheOptions) {
    Image* img = MakeImage("dd", nullptr, {400, 300}, {200, 40});
    auto* dd = img->GameObject().AddComponent<Dropdown>();
    RectTransform* label = MakeRect("caption", &img->GameObject(), {400, 300}, {200, 40});
    auto* caption = label->GameObject().AddComponent<Text>();
    // The caption lies over the whole drop-down, so it must let the tap below through.
    caption->SetRaycastTarget(false);
    dd->SetCaptionText(caption);
    dd->AddOptions({"one", "two", "three"});
    std::vector<int> seen;
    // Added after the options, so the list records only what the steps below change.
    dd->onValueChanged.AddListener([&seen](int v) { seen.push_back(v); });
    EXPECT_EQ(caption->text(), "one");
    Tap({400, 300});
    EXPECT_TRUE(dd->IsExpanded());
    // One call picks the option, closes the list, updates the caption and notifies with 2.
    dd->SelectOption(2);
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(caption->text(), "three");
    // Three options make 2 the highest index, so 99 clamps to the value already set and notifies
    // nobody.
    dd->SetValue(99);  // past the end: unchanged at the last
    dd->ClearOptions();
    EXPECT_EQ(dd->value(), 0);
    EXPECT_EQ(caption->text(), "");
    // Clearing the options put the value back to 0 without a notice, so the one entry is from the
    // selection.
    EXPECT_EQ(seen, (std::vector<int>{2}));
}

}  // namespace
}  // namespace eng
