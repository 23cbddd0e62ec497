// The character reshaping of texts: growth about each character's centre, the widening shared on
// both sides, extra space, the vertical curve in font sizes, and what it leaves alone.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Result.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/Text.h"
#include "support/EngineHarness.h"
#include "ui/common/localization/UITextTransform.h"

namespace wendle {
namespace {

using eng::Keyframe;
using eng::Vector3;

/// A character's quad as the toolkit builds it: top-left, top-right, bottom-right, bottom-left,
/// each vertex with its own colour and texture coordinate.
void AddChar(eng::VertexHelper& vh, float x0, float x1, float top = 10, float bottom = 0) {
    // The index of the quad's first vertex goes into the colour, so neighbouring vertices differ:
    // the first character gets 0 to 3, the second 4 to 7. A vertex that was swapped or rebuilt
    // would then show in Apply.
    const auto n = static_cast<uint8_t>(vh.vertices.size());
    auto v = [n](float x, float y, uint8_t k) {
        return eng::UIVertex{{x, y, 0}, {static_cast<uint8_t>(n + k), 2, 3, 4}, {x / 100, y / 100}};
    };
    vh.AddQuad(v(x0, top, 0), v(x1, top, 1), v(x1, bottom, 2), v(x0, bottom, 3));
}

/// The x span of each character's quad.
struct Span {
    float from, to;
};

// Make builds a label with a text and the effect, and remembers the text for tests that change it
// or compare with it. Most cases feed hand-made quads to ModifyMesh through Apply, so the expected
// positions do not depend on any font.
class UITextTransformTest : public ::testing::Test {
protected:
    UITextTransform* Make(int fontSize = 14) {
        eng::SceneObject* o = eng::SceneObject::Create("label");
        text = o->AddComponent<eng::Text>();
        text->SetFontSize(fontSize);
        return o->AddComponent<UITextTransform>();
    }
    /// Runs the effect over `vh` and checks that colours and texture coordinates stayed.
    static void Apply(UITextTransform& t, eng::VertexHelper& vh) {
        // ModifyMesh edits the mesh in place, so a full copy is needed to compare with afterwards.
        const eng::VertexHelper before = vh;
        t.ModifyMesh(vh);
        ASSERT_EQ(vh.vertices.size(), before.vertices.size());
        for (size_t i = 0; i < vh.vertices.size(); ++i) {
            EXPECT_EQ(vh.vertices[i].color, before.vertices[i].color) << "vertex " << i;
            EXPECT_EQ(vh.vertices[i].uv0, before.vertices[i].uv0) << "vertex " << i;
        }
        EXPECT_EQ(vh.indices, before.indices);
    }
    eng::test::EngineHarness h;
    eng::Text* text = nullptr;
};

TEST_F(UITextTransformTest, CharactersGrowAboutTheirCentresAndTheRunStaysCentred) {
    const eng::AnimationCurve one({Keyframe(0, 1), Keyframe(1, 1)});
    const eng::AnimationCurve two({Keyframe(0, 2), Keyframe(1, 2)});
    // Both tangents equal the slope between the keys, (3 - 1) / 1 = 2, which makes the curve a
    // straight line and its values easy to work out by hand.
    const eng::AnimationCurve rising({Keyframe(0, 1, 2, 2), Keyframe(1, 3, 2, 2)});  // 1 + 2t
    struct Case {
        std::vector<Span> chars;
        // Held by address, so that the height check below can tell which curve a case uses.
        const eng::AnimationCurve* scale;
        float extraSpace;
        std::vector<Span> want;
        float wantTop, wantBottom;  // of every quad
        const char* what;
    };
    // The growth of the run is split evenly between its two ends. Two characters of width 10
    // doubled need 40 instead of 20, so the run starts at -10 and they cover -10 to 10 and 10 to
    // 30. With the rising curve they are read at 0.25 and 0.75, giving 1.5 and 2.5, hence widths
    // of 15 and 25: again 40 in all, from -10 to 5 and from 5 to 30.
    for (const Case& c : std::vector<Case>{
             {{{0, 10}, {10, 20}, {20, 30}}, &one, 0, {{0, 10}, {10, 20}, {20, 30}}, 10, 0, "the defaults"},
             {{{0, 10}, {10, 20}, {20, 30}},
              &one,
              10,
              {{-10, 0}, {10, 20}, {30, 40}},
              10,
              0,
              "extra space: the first left by 10, the middle stays, the last right by 10"},
             {{{0, 10}}, &two, 0, {{-5, 15}}, 15, -5, "one character doubles about its centre"},
             {{{0, 10}, {10, 20}}, &two, 0, {{-10, 10}, {10, 30}}, 15, -5, "two double and stay apart"},
             {{{0, 10}, {10, 20}},
              &rising,
              0,
              {{-10, 5}, {5, 30}},
              0,
              0,
              "read at the middle of each share of the run: 1.5 and 2.5"},
         }) {
        UITextTransform* t = Make();
        t->ScaleCurve = *c.scale;
        t->ExtraSpace = c.extraSpace;
        eng::VertexHelper vh;
        for (const Span& s : c.chars) {
            AddChar(vh, s.from, s.to);
        }
        Apply(*t, vh);
        for (size_t i = 0; i < c.want.size(); ++i) {
            // Vertices come in fours, in the order AddChar gives them: 0 and 3 are the left edge,
            // 1 and 2 the right.
            const auto& v = vh.vertices;
            EXPECT_FLOAT_EQ(v[4 * i].position.x, c.want[i].from) << c.what << ", character " << i;
            EXPECT_FLOAT_EQ(v[4 * i + 1].position.x, c.want[i].to) << c.what << ", character " << i;
            EXPECT_FLOAT_EQ(v[4 * i + 2].position.x, c.want[i].to) << c.what << ", character " << i;
            EXPECT_FLOAT_EQ(v[4 * i + 3].position.x, c.want[i].from) << c.what << ", character " << i;
            // The rising curve scales the two characters differently, so a single top and bottom
            // cannot describe both, and the zeros in that case are not compared.
            if (c.scale != &rising) {
                EXPECT_FLOAT_EQ(v[4 * i].position.y, c.wantTop) << c.what << ", character " << i;
                EXPECT_FLOAT_EQ(v[4 * i + 2].position.y, c.wantBottom) << c.what << ", character " << i;
            }
        }
        eng::Destroy(&t->GameObject());
    }
}

TEST_F(UITextTransformTest, TheVerticalCurveRaisesByFontSizes) {
    UITextTransform* t = Make(40);
    // A flat curve of 0.5 at font size 40 raises each vertex by 0.5 * 40 = 20, wherever the
    // character stands in the run.
    t->YCurve = eng::AnimationCurve({Keyframe(0, 0.5f), Keyframe(1, 0.5f)});
    eng::VertexHelper vh;
    AddChar(vh, 0, 10);
    // A second character with another top and bottom shows that the raise is added to each height:
    // 30 becomes 50 and 5 becomes 25.
    AddChar(vh, 10, 20, 30, 5);
    Apply(*t, vh);
    const float want[] = {30, 30, 20, 20, 50, 50, 25, 25};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(vh.vertices[i].position.y, want[i]) << "vertex " << i;
    }
    EXPECT_FLOAT_EQ(vh.vertices[4].position.x, 10) << "only raised";
}

TEST_F(UITextTransformTest, FewerThanFourVerticesAndARemainderAreLeftAlone) {
    UITextTransform* t = Make();
    t->ScaleCurve = eng::AnimationCurve({Keyframe(0, 2), Keyframe(1, 2)});
    t->ExtraSpace = 7;
    // 0 and 3 vertices make no whole quad; 6 make one quad and two left over.
    for (int n : {0, 3, 6}) {
        eng::VertexHelper vh;
        if (n >= 4) {
            AddChar(vh, 0, 10);
        }
        // Fills up with loose vertices: from the start for 3, after the quad for 6. Their distinct
        // positions make any move visible.
        for (int i = static_cast<int>(vh.vertices.size()); i < n; ++i) {
            vh.AddVert({{100.0f + static_cast<float>(i), 1, 2}, {}, {}});
        }
        const eng::VertexHelper before = vh;
        t->ModifyMesh(vh);
        ASSERT_EQ(vh.vertices.size(), static_cast<size_t>(n));
        // With 6 vertices the first four are expected to change, so the comparison starts at the
        // remainder.
        for (int i = n >= 4 ? 4 : 0; i < n; ++i) {
            EXPECT_EQ(vh.vertices[i], before.vertices[i]) << n << " vertices, vertex " << i;
        }
        if (n >= 4) {
            // Doubling 0 to 10 about its centre 5 puts the left edge at -5. The extra space of 7
            // adds nothing, since a lone character is the middle of its run.
            EXPECT_FLOAT_EQ(vh.vertices[0].position.x, -5) << "the whole quad is reshaped";
        }
    }
}

TEST_F(UITextTransformTest, ItReshapesTheTextsOwnMeshAtEachRebuild) {
    UITextTransform* t = Make(20);
    EXPECT_EQ(t->Text.get(), text) << "its own object's text";
    // Without wrapping, the three letters stay on one line and form a single run.
    text->SetHorizontalOverflow(eng::HorizontalWrapMode::Overflow);
    text->rectTransform()->SetSizeDelta({400, 100});
    text->SetText("abc");
    // Disabled first, so that the mesh taken next is the text's own, without the effect.
    t->SetEnabled(false);
    // A copy, because the text rebuilds its mesh once the effect is enabled again.
    const std::vector<eng::UIVertex> plain = text->GetMesh().vertices;
    ASSERT_EQ(plain.size(), 12u);
    t->ExtraSpace = 4;
    t->SetEnabled(true);  // re-dirties the text
    const std::vector<eng::UIVertex>& shaped = text->GetMesh().vertices;
    ASSERT_EQ(shaped.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        // i / 4 is the character and 1 the middle one, so the shifts are -4, 0 and 4 for an extra
        // space of 4.
        const float shift = (static_cast<float>(i / 4) - 1) * 4;
        EXPECT_FLOAT_EQ(shaped[i].position.x, plain[i].position.x + shift) << "vertex " << i;
        EXPECT_FLOAT_EQ(shaped[i].position.y, plain[i].position.y) << "vertex " << i;
    }

    // Without a text widget there is no font size: nothing is raised, and nothing fails.
    t->YCurve = eng::AnimationCurve({Keyframe(0, 1), Keyframe(1, 1)});
    // With its text the effect would raise by 1 * 20 here, so a top that stays at 10 shows that
    // the curve was skipped.
    t->Text = nullptr;
    eng::VertexHelper vh;
    AddChar(vh, 0, 10);
    t->ModifyMesh(vh);
    EXPECT_FLOAT_EQ(vh.vertices[0].position.y, 10);
    // Reset looks up the text on the effect's own object again.
    t->Reset();
    EXPECT_EQ(t->Text.get(), text);
}

TEST_F(UITextTransformTest, LayoutsSetTheCurvesSpaceAndText) {
    // A curve is a list of keys of two numbers (time, value) or four (time, value and the two
    // tangents). A text is given by the name of the object that carries it. The last curve has a
    // key of three numbers on purpose.
    const std::string json = R"({"name": "root", "children": [
        {"name": "other", "components": [{"type": "Text"}]},
        {"name": "label", "components": [{"type": "Text"}, {"type": "UITextTransform", "fields": {
            "ScaleCurve": [[0, 1], [0.5, 2, 0.25, -0.25], [1, 1]], "YCurve": [[0, 0.5], [1, 0.5]],
            "ExtraSpace": 3, "Text": "other"}}]},
        {"name": "own", "components": [{"type": "Text"}, {"type": "UITextTransform", "fields": {
            "ScaleCurve": [[0, 1, 2]]}}]}]})";
    auto tree = eng::ParseLayout(json);
    ASSERT_TRUE(tree.ok()) << tree.error();
    std::vector<std::string> problems;
    eng::test::LogCapture log;
    eng::SceneObject* root = eng::LayoutBuilder::Build(tree.value(), nullptr, &problems);
    ASSERT_TRUE(root);
    // The bad curve is reported as a problem but does not stop the build, so the other objects can
    // still be checked.
    EXPECT_EQ(problems.size(), 1u) << "a key of three numbers is refused: " << ::testing::PrintToString(problems);
    auto* t = root->FindChild("label")->GetComponent<UITextTransform>();
    ASSERT_EQ(t->ScaleCurve.Length(), 3);
    EXPECT_EQ(t->ScaleCurve.Keys()[1], Keyframe(0.5f, 2, 0.25f, -0.25f));
    EXPECT_FLOAT_EQ(t->YCurve.Evaluate(0.3f), 0.5f);
    EXPECT_EQ(t->ExtraSpace, 3);
    EXPECT_EQ(t->Text.get(), root->FindChild("other")->GetComponent<eng::Text>());
    auto* own = root->FindChild("own")->GetComponent<UITextTransform>();
    EXPECT_EQ(own->Text.get(), root->FindChild("own")->GetComponent<eng::Text>()) << "unset: its own text";
    EXPECT_EQ(own->ScaleCurve.Length(), 2) << "the refused curve keeps the default";
    // The default curve is flat at 1, so characters keep their size between the keys too.
    EXPECT_FLOAT_EQ(own->ScaleCurve.Evaluate(0.7f), 1);
}

}  // namespace
}  // namespace wendle
