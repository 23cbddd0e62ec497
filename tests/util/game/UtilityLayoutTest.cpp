// Utility operations on screens and UI layouts: backdrop and image fitting, layout refresh, and
// text measures and fitting on the fixed text model, at one and at two pixels per unit.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/OutlineEx.h"
#include "engine/ui/Text.h"
#include "SceneTreeFixture.h"
#include "util/game/UtilityLayout.h"

namespace wendle {
namespace {

namespace U = Utility;

// Checks the sizing and text functions against small scenes whose expected numbers can be worked
// out by hand. The fixture supplies a screen of a chosen size, a canvas of a chosen scale and a
// text of known font size; the tests pass these on and read the changed rects, scales or strings
// back. Objects are addressed by path through Node, which returns the object already at that path,
// so a loop that reuses a name destroys its object after each round. The screen is shared through
// Screen::Get(), so tests that depend on it set its size before the call.
class UtilityLayoutTest : public test::SceneTreeTest {
protected:
    void SetScreen(int w, int h) {
        eng::Screen::Get().width = w;
        eng::Screen::Get().height = h;
    }
    // The scale factor becomes PixelsPerUnit of the texts below this canvas; tests call this
    // before MakeText so that the canvas component is already there.
    eng::Canvas* MakeCanvas(float scale) {
        eng::Canvas* c = Node("Canvas")->AddComponent<eng::Canvas>();
        c->SetScaleFactor(scale);
        return c;
    }
    // A text of font size 20 in a 100 x 40 rect under the canvas.
    eng::Text* MakeText(const std::string& name, const std::string& content) {
        // On the fixed text model, font size 20 gives 10 units to an ASCII character, 20 to a
        // Chinese one and 24 to a line. The text measures expected below follow from these.
        eng::SceneObject* o = Node("Canvas/" + name);
        o->AddComponent<eng::RectTransform>()->SetSizeDelta({100, 40});
        auto* t = o->AddComponent<eng::Text>();
        t->SetFontSize(20);
        t->SetText(content);
        return t;
    }
};

// Compares each component within 0.001, because positions and scales that come from rotations and
// divisions are not exact floats.
void ExpectNear(eng::Vector3 got, eng::Vector3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

TEST_F(UtilityLayoutTest, UniformScaleFitsTheContentsAspectIntoTheContainer) {
    struct Case {
        eng::Vector2 container, content, want;
    };
    // The smaller of the two side ratios scales both sides: 200 x 100 in 100 x 100 gives min(0.5,
    // 1) = 0.5, so 100 x 50. Small content grows as well: 50 x 50 in 300 x 100 gives min(6, 2) =
    // 2. A content side of zero or less gives (0, 0) instead of a division.
    const Case cases[] = {
        {{100, 100}, {200, 100}, {100, 50}}, {{100, 100}, {100, 200}, {50, 100}}, {{300, 100}, {50, 50}, {100, 100}},
        {{100, 300}, {50, 50}, {100, 100}},  {{100, 100}, {0, 50}, {0, 0}},       {{100, 100}, {50, -1}, {0, 0}},
    };
    for (const Case& c : cases) {
        const eng::Vector2 got = U::UniformScale(c.container, c.content);
        EXPECT_FLOAT_EQ(got.x, c.want.x) << c.content.x << "x" << c.content.y << " in " << c.container.x;
        EXPECT_FLOAT_EQ(got.y, c.want.y) << c.content.x << "x" << c.content.y << " in " << c.container.x;
    }
    eng::SceneObject* o = Node("Img");
    o->AddComponent<eng::RectTransform>()->SetSizeDelta({100, 100});
    auto* img = o->AddComponent<eng::Image>();
    U::UniformSize(img);
    EXPECT_EQ(img->rectTransform()->sizeDelta(), eng::Vector2(100, 100)) << "no sprite: nothing";
    // The rect's present size is the container: 400 x 100 in 100 x 100 scales by 0.25 to 100 x 25.
    img->SetSprite(eng::Sprite::Create("pic", nullptr, {0, 0, 400, 100}));
    U::UniformSize(img);
    EXPECT_EQ(img->rectTransform()->sizeDelta(), eng::Vector2(100, 25));
}

TEST_F(UtilityLayoutTest, AdaptiveScaleFillsTheScreensLongerSide) {
    struct Case {
        const char* what;
        int w, h;
        eng::Vector2 size;
        float factor;
    };
    // A portrait screen divides heights and a landscape screen divides widths. The narrow target
    // shows the difference: 1920 / 960 = 2 is used, although its height alone would give 1. A side
    // that is not positive leaves the scale as it was.
    const std::vector<Case> cases = {
        {"portrait, by height", 1080, 1920, {720, 1280}, 1.5f},
        {"landscape, by width", 1920, 1080, {1280, 720}, 1.5f},
        {"landscape, narrow target", 1920, 1080, {960, 1080}, 2},
        {"already covers the screen", 1080, 1920, {1080, 1920}, 1},
        {"a size that is not positive", 1080, 1920, {720, 0}, 1},
    };
    for (const Case& c : cases) {
        SetScreen(c.w, c.h);
        eng::Transform* t = &Node(c.what)->transform();
        // Starting from a scale other than one shows that the factor multiplies the present scale,
        // z included, and does not replace it: 1.5 turns (2, 2, 1) into (3, 3, 1.5).
        t->SetLocalScale({2, 2, 1});
        U::AdaptiveScale(t, c.size);
        ExpectNear(t->localScale(), {2 * c.factor, 2 * c.factor, c.factor}, c.what);
    }
    U::AdaptiveScale(nullptr, {1, 1});
}

TEST_F(UtilityLayoutTest, BackdropsFillTheCamerasViewAtTheirDistance) {
    SetScreen(1920, 1080);
    eng::Camera* cam = Node("Cam")->AddComponent<eng::Camera>();
    cam->SetFieldOfView(90);  // view height = 2 x distance
    cam->transform().SetLocalEulerAngles({0, 30, 0});
    eng::Transform* back = &Node("Back")->transform();
    // With true, the backdrop is moved 10 units along the camera's forward direction, which a yaw
    // of 30 degrees turns to (sin 30, 0, cos 30), and takes the camera's rotation. The height is 2
    // x 10 x tan 45 = 20, and the width is that divided by 1080 / 1920 = 0.5625.
    U::AdaptiveFullScreenScale3D(cam, back, true, 10);
    ExpectNear(back->position(), {5, 0, 8.660254f}, "placed in front of the camera");
    ExpectNear(back->localScale(), {20 / 0.5625f, 20, 1}, "the view's height and the screen's aspect");
    EXPECT_NEAR(eng::Quaternion::Angle(back->LocalRotation(), cam->transform().LocalRotation()), 0, 1e-3f);

    back->SetPosition({0, 0, 0});
    cam->transform().SetPosition({0, 0, -5});
    // With false, the distance argument of 10 is not used: the height of 10 comes from the 5 units
    // measured between camera and backdrop. It is the straight-line distance, as the camera is
    // still turned by 30 degrees.
    U::AdaptiveFullScreenScale3D(cam, back, false, 10);
    ExpectNear(back->position(), {0, 0, 0}, "left where it is");
    ExpectNear(back->localScale(), {10 / 0.5625f, 10, 1}, "at distance 5");

    // This variant makes the width twice the height whatever the screen's aspect, so at distance 5
    // the backdrop is 20 x 10.
    U::BpAdaptiveFullScreenScale3D(cam, back, false, 0);
    ExpectNear(back->localScale(), {20, 10, 1}, "2:1 on a 16:9 screen");
    // A 2:1 backdrop would leave the sides of this screen bare, so both sides grow by 0.5 /
    // 0.41667 = 1.2, from 20 x 10 to 24 x 12.
    SetScreen(2400, 1000);  // more than twice as wide as high
    U::BpAdaptiveFullScreenScale3D(cam, back, false, 0);
    ExpectNear(back->localScale(), {24, 12, 1}, "grown by 0.5 / (1000 / 2400)");
}

TEST_F(UtilityLayoutTest, RefreshAndRebuildLayOutAGroupAtOnce) {
    eng::SceneObject* group = Node("Group");
    auto* rt = group->AddComponent<eng::RectTransform>();
    auto* layout = group->AddComponent<eng::VerticalLayoutGroup>();
    layout->SetSpacing(10);
    layout->childForceExpandHeight = false;
    group->AddComponent<eng::ContentSizeFitter>()->SetVerticalFit(eng::ContentSizeFitter::FitMode::PreferredSize);
    std::vector<eng::LayoutElement*> rows;
    for (const char* n : {"Group/A", "Group/B"}) {
        eng::SceneObject* row = Node(n);
        row->AddComponent<eng::RectTransform>();
        rows.push_back(row->AddComponent<eng::LayoutElement>());
    }
    rows[0]->SetPreferredHeight(30);
    rows[1]->SetPreferredHeight(50);
    // The frame settles the first layout at 30 + 10 + 50 = 90. The steps below start from that
    // height, hence the ASSERT.
    h.Frame();
    ASSERT_FLOAT_EQ(rt->rect().height, 90);

    auto height = [&](size_t row) { return rows[row]->GameObject().GetComponent<eng::RectTransform>()->rect().height; };
    rows[1]->SetPreferredHeight(70);
    U::RefreshLayoutGroup(group);
    EXPECT_FLOAT_EQ(rt->rect().height, 110) << "before the end-of-frame rebuild";
    // The group placed its rows while it was still 90 high (the fitter runs after it): the rows
    // share the 80 beside the spacing in proportion, 80 / 100 of their preferred heights.
    EXPECT_FLOAT_EQ(height(0), 24);
    EXPECT_FLOAT_EQ(height(1), 56);

    rows[0]->SetPreferredHeight(10);
    // Unlike the refresh above, this leaves the rows at their full preferred heights in a single
    // call: 10 + 10 + 70 = 90.
    U::RebuildLayout(&group->transform());
    EXPECT_FLOAT_EQ(rt->rect().height, 90);
    EXPECT_FLOAT_EQ(height(0), 10) << "a full rebuild sizes the group first";
    EXPECT_FLOAT_EQ(height(1), 70);
    U::RebuildLayout(&Node("Plain")->transform());  // no rect: nothing
    U::RefreshLayoutGroup(Node("Plain"));
}

TEST_F(UtilityLayoutTest, TextMeasuresAreInTheComponentsUnitsAtAnyScale) {
    // The same numbers are expected at both scales, so a result left in pixels would be twice too
    // large in the second round.
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        MakeCanvas(scale);
        eng::Text* t = MakeText("T", "ignored");
        EXPECT_FLOAT_EQ(t->PixelsPerUnit(), scale);
        EXPECT_FLOAT_EQ(U::GetTextLength("abcd", t), 40);
        // Three ASCII characters, the space included, and one Chinese character: 3 x 10 + 20 = 50.
        EXPECT_FLOAT_EQ(U::GetTextLength("ab 中", t), 50);
        EXPECT_FLOAT_EQ(U::GetTextHeight("", t), 0);
        EXPECT_FLOAT_EQ(U::GetTextHeight("ab cd", t), 24) << "its own width of 100: one line";
        EXPECT_FLOAT_EQ(U::GetTextHeight("ab cd", t, 30), 48) << "wrapped at 30";
        EXPECT_FLOAT_EQ(U::GetTextHeight("ab cd", t, -1), 24) << "not positive: its own width";
        // The height of 10 does not cut the result: both lines count, 2 x 24 = 48.
        EXPECT_FLOAT_EQ(U::GetTextHeight("ab cd", t, 30, 10), 48);
        EXPECT_FLOAT_EQ(U::GetTextWidth("ab cd", t, 30, 100), 20) << "the widest line";
        EXPECT_FLOAT_EQ(U::GetTextWidth("ab cd", t, 300, 100), 50);
        // The list goes in as an optional that holds an empty vector; the call fills it with one
        // entry per line, here "ab" and "cd". Callers must test it again afterwards, since an
        // empty text resets it.
        std::optional<std::vector<eng::TextLine>> lines = std::vector<eng::TextLine>{};
        EXPECT_FLOAT_EQ(U::GetTextHeight("ab cd", t, 30, 10, lines), 48);
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(lines->size(), 2u);
        EXPECT_FLOAT_EQ(U::GetTextHeight("", t, 30, 10, lines), 0);
        EXPECT_FALSE(lines.has_value()) << "an empty text leaves no list";
        EXPECT_FLOAT_EQ(U::GetCharLenth(t, "ab中"), 40);
        // The next round needs a fresh canvas; otherwise Node would return this one and a second
        // Canvas component would be added to it.
        eng::DestroyImmediate(Node("Canvas"));
    }
    EXPECT_FLOAT_EQ(U::GetTextLength("abc", nullptr), 0);
    EXPECT_FLOAT_EQ(U::GetTextHeight("abc", nullptr, 10), 0);
}

TEST_F(UtilityLayoutTest, ReplaceSuffixKeepsWhatFitsAndAlwaysEndsWithTheSuffix) {
    MakeCanvas(1);
    struct Case {
        const char* text;
        const char* suffix;
        int limit;  // font sizes of room
        const char* result;
    };
    // The limit times the font size is the room, and the suffix takes its share first. For
    // "abcdef" and 3 that is 60 units, 30 of them for "...", which leaves three characters. A
    // suffix wider than the room, or a negative limit, leaves the suffix alone. "ab" fits easily
    // and still gets it.
    const Case cases[] = {
        {"abcdef", "...", 3, "abc..."}, {"ab", "...", 10, "ab..."},     {"中文字", "..", 2, "中.."},
        {"中文字", "", 2, "中文"},      {"abc", "......", 2, "......"}, {"", "~", 1, "~"},
        {"abc", "...", -1, "..."},
    };
    for (const Case& c : cases) {
        eng::Text* t = MakeText("R", c.text);
        U::ReplaceSuffixInLimitLenth(t, c.suffix, c.limit);
        EXPECT_EQ(t->text(), c.result) << c.text << " " << c.limit;
        eng::DestroyImmediate(&t->GameObject());
    }
}

TEST_F(UtilityLayoutTest, PassportOutlineIsAnOutlinedCopyBehindTheText) {
    MakeCanvas(1);
    eng::Text* content = MakeText("Card/Name", "Ada");
    content->rectTransform()->SetAnchoredPosition({12, -7});
    auto* ownOutline = content->GameObject().AddComponent<eng::OutlineEx>();
    Node("Card/Icon");
    eng::Text* copy = MakeText("Elsewhere/Copy", "old");
    // Held by pointer from here on, because the call moves and renames the copy, after which this
    // path no longer leads to it.
    eng::SceneObject* deco = Node("Canvas/Elsewhere/Copy/Deco");
    eng::SceneObject* decoChild = Node("Canvas/Elsewhere/Copy/Deco/Inner");
    auto* gradient = copy->GameObject().AddComponent<eng::Gradient>();

    U::RefreshPassportOutLine(content, copy, true);
    eng::SceneObject& o = copy->GameObject();
    EXPECT_EQ(o.name(), "OutLineText");
    EXPECT_EQ(o.parent(), Node("Canvas/Card"));
    EXPECT_EQ(o.GetSiblingIndex(), 0u) << "drawn first, behind the text";
    EXPECT_TRUE(o.ActiveSelf());
    EXPECT_EQ(copy->text(), "Ada");
    EXPECT_EQ(copy->rectTransform()->AnchoredPosition(), eng::Vector2(12, -7));
    EXPECT_FALSE(deco->ActiveSelf());
    EXPECT_FALSE(decoChild->ActiveSelf()) << "every active object below the copy";
    // The test never adds this component to the copy, so the call must have added it.
    auto* fx = o.GetComponent<eng::OutlineEx>();
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->enabled());
    EXPECT_EQ(fx->EffectColor(), eng::Color(0, 0, 0, 1));
    EXPECT_EQ(fx->EffectDistance(), eng::Vector2(1, -1));
    EXPECT_FALSE(gradient->enabled());
    EXPECT_FALSE(ownOutline->enabled()) << "the copy draws the outline now";

    // Switched on again so that the next call can show that it hides children only when the
    // outline copy is wanted.
    deco->SetActive(true);
    U::RefreshPassportOutLine(content, copy, false);
    EXPECT_FALSE(o.ActiveSelf());
    EXPECT_TRUE(ownOutline->enabled());
    EXPECT_TRUE(deco->ActiveSelf()) << "without the copy nothing below it changes";
    U::RefreshPassportOutLine(content, nullptr, true);  // nothing to do
}

}  // namespace
}  // namespace wendle
