// The end-character animation: its round of steps on the game clock from enabling, cutting back,
// texts replaced between steps, disabling, odd settings, and characters beyond one byte.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Result.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/Text.h"
#include "support/EngineHarness.h"
#include "ui/common/localization/TextEndRepeatAnim.h"

namespace wendle {
namespace {

// Checks a component that makes the end of a label grow: each step reads the text shown, adds one
// end character while there are fewer than the maximum, and otherwise cuts them back to the
// minimum. Make puts a label and the component on a fresh object and leaves the widget in `text`;
// the tests then advance the harness clock and read that widget. The count comes from the text
// itself, so a test may replace the text between steps. A frame of 0.125 s is exact in binary, so
// four frames add up to exactly 0.5 s.
constexpr double kDt = 0.125;  // four frames to the default step

class TextEndRepeatAnimTest : public ::testing::Test {
protected:
    /// A label showing `shown` with the animation set up while inactive, then enabled.
    TextEndRepeatAnim* Make(const std::string& shown, int minDots = 1, int maxDots = 3, float rate = 0.5f,
                            char16_t endChar = u'.') {
        eng::SceneObject* o = eng::SceneObject::Create("status");
        // Adding the component to an inactive object lets the fields be set first; activation then
        // starts the first interval with these values instead of the defaults.
        o->SetActive(false);
        text = o->AddComponent<eng::Text>();
        text->SetText(shown);
        auto* a = o->AddComponent<TextEndRepeatAnim>();
        a->MinDotCnt = minDots;
        a->MaxDotCnt = maxDots;
        a->AnimRate = rate;
        a->EndChar = endChar;
        o->SetActive(true);
        return a;
    }
    eng::test::EngineHarness h;
    // Belongs to the scene object of the latest Make. Once that object is destroyed, the pointer
    // must not be read until Make sets it again.
    eng::Text* text = nullptr;
};

TEST_F(TextEndRepeatAnimTest, TheDefaultsAddADotEveryHalfSecondAndCutBackToOne) {
    Make("Loading");
    for (const char* next :
         {"Loading.", "Loading..", "Loading...", "Loading.", "Loading..", "Loading...", "Loading."}) {
        // Three frames come to 0.375 s, short of the interval, so the text must still be the old
        // one; the fourth reaches 0.5 s and brings the step.
        const std::string before = text->text();
        h.RunFrames(3, kDt);
        EXPECT_EQ(text->text(), before) << "before the step to " << next;
        h.Frame(kDt);
        EXPECT_EQ(text->text(), next);
    }
}

TEST_F(TextEndRepeatAnimTest, EachStepWorksOnWhatTheTextShowsNow) {
    Make("Loading.....");
    h.RunFor(0.5, kDt);
    EXPECT_EQ(text->text(), "Loading.") << "five dots become one";
    h.RunFor(0.5, kDt);
    EXPECT_EQ(text->text(), "Loading..");
    text->SetText("Connecting");
    h.RunFor(0.5, kDt);
    EXPECT_EQ(text->text(), "Connecting.") << "a new text is animated from its own end";
    // Three end characters already meet the maximum of 3, so the step cuts to the minimum of 1
    // even with nothing in front of them.
    text->SetText("...");
    h.RunFor(0.5, kDt);
    EXPECT_EQ(text->text(), ".") << "a text of end characters only";
}

TEST_F(TextEndRepeatAnimTest, DisablingStopsItAndEnablingStartsAFullIntervalAgain) {
    TextEndRepeatAnim* a = Make("Wait");
    h.RunFor(0.5, kDt);
    ASSERT_EQ(text->text(), "Wait.");
    a->SetEnabled(false);
    h.RunFor(3, kDt);
    EXPECT_EQ(text->text(), "Wait.");
    // The 3 s are six whole intervals, so two more frames put the enabling halfway into the next.
    // A timer that kept its old rhythm would step two frames later; a fresh one needs all four.
    h.RunFrames(2, kDt);  // enabled off the step grid
    a->SetEnabled(true);
    h.RunFrames(3, kDt);
    EXPECT_EQ(text->text(), "Wait.");
    h.Frame(kDt);
    EXPECT_EQ(text->text(), "Wait..");
    a->GameObject().SetActive(false);
    h.RunFor(3, kDt);
    EXPECT_EQ(text->text(), "Wait..") << "a hidden object does not animate";
}

TEST_F(TextEndRepeatAnimTest, OddSettingsNeverCutMoreThanTheTextHolds) {
    struct Case {
        const char* shown;
        int minDots, maxDots;
        std::vector<const char*> steps;
        const char* what;
    };
    // With 5 and 3, dots are added up to three; the cut to five then finds only three and leaves
    // them. With -2 and 2, the two dots of `ab..` are cut to none, and the count goes on 1, 2, 0.
    for (const Case& c : std::vector<Case>{
             {"Wait",
              5,
              3,
              {"Wait.", "Wait..", "Wait...", "Wait...", "Wait..."},
              "a minimum above the maximum keeps the end characters there are"},
             {"ab..", -2, 2, {"ab", "ab.", "ab..", "ab"}, "a negative minimum counts as none"},
             {"x", 0, 0, {"x", "x"}, "no end characters wanted: nothing to add or cut"},
         }) {
        Make(c.shown, c.minDots, c.maxDots);
        for (const char* want : c.steps) {
            h.RunFor(0.5, kDt);
            EXPECT_EQ(text->text(), want) << c.what;
        }
        // The frame after the destroy lets the object go before the next case builds its own, so
        // that only one animation runs at a time.
        eng::Destroy(&text->GameObject());
        h.Frame(kDt);
    }
}

TEST_F(TextEndRepeatAnimTest, ARateOfZeroOrLessStepsOnceAFrame) {
    for (float rate : {0.0f, -1.0f}) {
        Make("a", 1, 3, rate);
        // One frame gives one step, never a burst: after the first frame `a` has a single dot, and
        // the fourth cuts three dots back to one.
        for (const char* want : {"a.", "a..", "a...", "a."}) {
            h.Frame(kDt);
            EXPECT_EQ(text->text(), want) << "rate " << rate;
        }
        eng::Destroy(&text->GameObject());
        h.Frame(kDt);
    }
}

TEST_F(TextEndRepeatAnimTest, CharactersAreCountedAndCutInUtf16Units) {
    struct Case {
        const char* shown;
        char16_t endChar;
        std::vector<const char*> steps;
    };
    // The ideographic full stop takes three bytes in UTF-8 but one UTF-16 unit, so three of them
    // count as 3 and are cut to 1. The emoji is a surrogate pair, which must stay whole when the
    // dots behind it are cut or added.
    for (const Case& c : std::vector<Case>{
             {"読込中。。。", u'。', {"読込中。", "読込中。。"}},
             {"\U0001F600...", u'.', {"\U0001F600.", "\U0001F600.."}},
             {"\U0001F600", u'\u2026', {"\U0001F600\u2026"}},
         }) {
        Make(c.shown, 1, 3, 0.5f, c.endChar);
        for (const char* want : c.steps) {
            h.RunFor(0.5, kDt);
            EXPECT_EQ(text->text(), want);
        }
        eng::Destroy(&text->GameObject());
        h.Frame(kDt);
    }
}

TEST_F(TextEndRepeatAnimTest, WithoutATextWidgetAStepDoesNothing) {
    eng::SceneObject* o = eng::SceneObject::Create("bare");
    auto* a = o->AddComponent<TextEndRepeatAnim>();
    EXPECT_EQ(a->_text.get(), nullptr);
    // Called directly as well as through the clock: both ways must cope with the null widget.
    a->StepAnim();
    h.RunFor(2, kDt);
    EXPECT_EQ(o->GetComponent<eng::Text>(), nullptr);
}

TEST_F(TextEndRepeatAnimTest, LayoutsSetTheFieldsAndRefuseAnEndCharOfMoreThanOneUnit) {
    // In the raw string the escapes of node `c` reach the JSON parser untouched and become one
    // character of two UTF-16 units, which a single char16_t cannot hold.
    const std::string json = R"({"name": "root", "children": [
        {"name": "a", "components": [{"type": "Text", "fields": {"text": "x"}}, {"type": "TextEndRepeatAnim",
            "fields": {"EndChar": "。", "MinDotCnt": 0, "MaxDotCnt": 4, "AnimRate": 0.25}}]},
        {"name": "b", "components": [{"type": "TextEndRepeatAnim", "fields": {"EndChar": "ab"}}]},
        {"name": "c", "components": [{"type": "TextEndRepeatAnim", "fields": {"EndChar": "\ud83d\ude00"}}]}]})";
    auto tree = eng::ParseLayout(json);
    ASSERT_TRUE(tree.ok()) << tree.error();
    std::vector<std::string> problems;
    eng::test::LogCapture log;
    eng::SceneObject* root = eng::LayoutBuilder::Build(tree.value(), nullptr, &problems);
    ASSERT_TRUE(root);
    // One problem each for `b` and `c`. The tree is still built, and both components keep the
    // default end character.
    EXPECT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
    auto* a = root->FindChild("a")->GetComponent<TextEndRepeatAnim>();
    EXPECT_EQ(a->EndChar, u'。');
    EXPECT_EQ(a->MinDotCnt, 0);
    EXPECT_EQ(a->MaxDotCnt, 4);
    EXPECT_EQ(a->AnimRate, 0.25f);
    EXPECT_EQ(a->_text.get(), root->FindChild("a")->GetComponent<eng::Text>());
    EXPECT_EQ(root->FindChild("b")->GetComponent<TextEndRepeatAnim>()->EndChar, u'.');
    EXPECT_EQ(root->FindChild("c")->GetComponent<TextEndRepeatAnim>()->EndChar, u'.');
    // Two frames make up the 0.25 s set by the layout, so the first step is due.
    h.RunFor(0.25, kDt);
    EXPECT_EQ(root->FindChild("a")->GetComponent<eng::Text>()->text(), "x。");
}

}  // namespace
}  // namespace wendle
