// The image effects (mirror, rotation, frames, light sweep) and the notch-clear panel.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/platform/GameSettings.h"
#include "engine/app/LocalSettings.h"
#include "engine/app/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIVertex.h"
#include "ui/common/widgets/WidgetFixture.h"
#include "ui/framework/widgets/ImageMirror.h"
#include "ui/framework/widgets/ImageRotate.h"
#include "ui/framework/widgets/UICommonLight.h"
#include "ui/framework/widgets/UIImageFrame.h"
#include "ui/framework/widgets/UINotchRootAdjust.h"

namespace wendle {
namespace {

using Dir = ImageMirror::MirrorDir;

/// An image 100 x 50 centred on its pivot, with a sprite, under the canvas.
class EffectsTest : public test::WidgetTest {
protected:
    // With the pivot in the middle, the plain quad runs from -50 to 50 in x and from -25 to 25 in
    // y; the corners expected in the tests follow from this. The 64 x 32 sprite differs from the
    // rectangle, so a size taken from the sprite can be told from one taken from the layout.
    EffectsTest() {
        root = Build(Layout("Dlg", std::vector<std::string>{"imgPic"}));
        pic = root->FindChild("imgPic");
        image = pic->GetComponent<eng::Image>();
        auto* rt = pic->GetComponent<eng::RectTransform>();
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta({100, 50});
        image->SetSprite(eng::Sprite::Create("pic", nullptr, eng::Rect{0, 0, 64, 32}));
    }
    // The direction is set after the component is added, so the mesh is marked dirty to have the
    // next `GetMesh` built with it.
    ImageMirror* Mirror(Dir d) {
        auto* m = pic->AddComponent<ImageMirror>();
        m->_direction = d;
        image->SetVerticesDirty();
        return m;
    }
    // Gives a vertex position without its depth. The index is not checked, so tests assert the
    // vertex count first.
    static eng::Vector2 At(const eng::VertexHelper& vh, int i) {
        const eng::Vector3& p = vh.vertices[static_cast<size_t>(i)].position;
        return {p.x, p.y};
    }
    static eng::Vector2 Uv(const eng::VertexHelper& vh, int i) { return vh.vertices[static_cast<size_t>(i)].uv0; }

    eng::SceneObject* root = nullptr;
    eng::SceneObject* pic = nullptr;
    eng::Image* image = nullptr;
};

TEST_F(EffectsTest, HorizontalSqueezesTheLeftHalfAndMirrorsItIntoTheRight) {
    Mirror(Dir::Horizontal);
    const eng::VertexHelper& vh = image->GetMesh();
    // Two vertices on the seam are shared by both halves, so the mirror adds just two to the
    // quad's four. Twelve indices make four triangles.
    ASSERT_EQ(vh.CurrentVertCount(), 6);
    EXPECT_EQ(vh.CurrentIndexCount(), 12);
    // The picture spans x −50..0; its mirror 0..50 with the same texture corners.
    EXPECT_EQ(At(vh, 0), (eng::Vector2{-50, -25}));
    // This corner was at x 50 and is now on the seam at 0, with its height unchanged.
    EXPECT_EQ(At(vh, 2), (eng::Vector2{0, 25}));
    EXPECT_EQ(At(vh, 3), (eng::Vector2{0, -25}));
    EXPECT_EQ(At(vh, 4), (eng::Vector2{50, -25}));
    EXPECT_EQ(At(vh, 5), (eng::Vector2{50, 25}));
    // The far right edge shows the same texture column as the far left one, which makes the right
    // half a mirror image and not a repetition.
    EXPECT_EQ(Uv(vh, 4), Uv(vh, 0));
    EXPECT_EQ(Uv(vh, 5), Uv(vh, 1));
    // The first six indices are the quad as before. The last six build the mirrored half from the
    // seam vertices 2 and 3 and the new vertices 4 and 5.
    EXPECT_EQ(vh.indices, (std::vector<int>{0, 1, 2, 2, 3, 0, 2, 4, 3, 2, 5, 4}));
}

TEST_F(EffectsTest, VerticalAndQuaterMirrorTheLowerHalfAndQuarter) {
    struct Case {
        Dir dir;
        int vertices, triangles;
    };
    // One mirrored axis gives 6 vertices and 4 triangles. Two axes give a grid of 3 x 3 vertices,
    // hence 9, with 2 triangles in each of its 4 cells.
    for (const Case c : {Case{Dir::Vertical, 6, 4}, Case{Dir::Quater, 9, 8}}) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        ImageMirror* m = Mirror(c.dir);
        const eng::VertexHelper& vh = image->GetMesh();
        ASSERT_EQ(vh.CurrentVertCount(), c.vertices);
        EXPECT_EQ(vh.CurrentIndexCount(), c.triangles * 3);
        if (c.dir == Dir::Vertical) {
            // The quad's upper edge moves down from 25 to the seam at 0, and the new vertices 4
            // and 5 take its old height.
            EXPECT_EQ(At(vh, 1), (eng::Vector2{-50, 0}));
            EXPECT_EQ(At(vh, 4), (eng::Vector2{-50, 25}));
            EXPECT_EQ(At(vh, 5), (eng::Vector2{50, 25}));
            // Top right and bottom right share a texture corner, so the upper half is the lower
            // one upside down.
            EXPECT_EQ(Uv(vh, 5), Uv(vh, 3));
        } else {
            // The quarter −50..0 x −25..0 and its mirrors reach the far corners.
            EXPECT_EQ(At(vh, 2), (eng::Vector2{0, 0}));
            EXPECT_EQ(At(vh, 6), (eng::Vector2{-50, 25}));
            EXPECT_EQ(At(vh, 7), (eng::Vector2{0, 25}));
            EXPECT_EQ(At(vh, 8), (eng::Vector2{50, 25}));
            // The far corner is mirrored on both axes, which leads back to the texture corner of
            // the first vertex.
            EXPECT_EQ(Uv(vh, 8), Uv(vh, 0));
            // The last twelve indices are the four triangles of the upper half, the part added
            // last; all of them meet in vertex 7 at the middle of the top edge.
            const std::vector<int> tail(vh.indices.end() - 12, vh.indices.end());
            EXPECT_EQ(tail, (std::vector<int>{7, 1, 6, 7, 2, 1, 7, 5, 2, 7, 8, 5}));
        }
        // Removed at once, because a mirror left on the object would change the mesh of the next
        // case too.
        eng::DestroyImmediate(m);
        h.Frame();
    }
}

TEST_F(EffectsTest, ASlicedImageOrADisabledMirrorKeepsTheQuad) {
    // The border of 8 on each side is what gives a sliced image its grid.
    image->SetSprite(eng::Sprite::Create("pic", nullptr, eng::Rect{0, 0, 64, 32}, {0.5f, 0.5f}, 100, {8, 8, 8, 8}));
    image->SetType(eng::Image::Type::Sliced);
    // A copy, because `GetMesh` returns the image's own mesh, which is built again once the mirror
    // is added.
    const std::vector<eng::UIVertex> plain = image->GetMesh().vertices;
    // Proves that the image really is sliced; with a plain quad the comparison below would say
    // little.
    ASSERT_GT(plain.size(), 4u);
    ImageMirror* m = Mirror(Dir::Horizontal);
    EXPECT_EQ(image->GetMesh().vertices, plain) << "the nine-slice grid, unchanged";
    image->SetType(eng::Image::Type::Simple);
    m->SetEnabled(false);
    // A simple image would be mirrored to six vertices, so four show that the disabled component
    // did nothing.
    EXPECT_EQ(image->GetMesh().CurrentVertCount(), 4);
}

TEST_F(EffectsTest, RotateTurnsClockwiseAboutThePivot) {
    ImageMirror* m = Mirror(Dir::Rotate);
    // In degrees, clockwise: a point (x, y) goes to (y, -x), so (1, 0) becomes (0, -1) and (0, 2)
    // becomes (2, 0).
    m->angle = 90;
    eng::VertexHelper vh;
    vh.AddVert({{1, 0, 5}, {}, {}});
    vh.AddVert({{0, 2, 0}, {}, {}});
    // Called directly on a hand-made mesh, which keeps the image's own geometry out of the
    // numbers.
    m->ModifyMesh(vh);
    EXPECT_NEAR(vh.vertices[0].position.x, 0, 1e-6);
    EXPECT_NEAR(vh.vertices[0].position.y, -1, 1e-6);
    // The first vertex started with depth 5; turning sets the depth to 0.
    EXPECT_EQ(vh.vertices[0].position.z, 0);
    EXPECT_NEAR(vh.vertices[1].position.x, 2, 1e-6);
    EXPECT_NEAR(vh.vertices[1].position.y, 0, 1e-6);
    // On the image, rotation applies whatever the image type, and keeps the vertex count.
    image->SetSprite(eng::Sprite::Create("pic", nullptr, eng::Rect{0, 0, 64, 32}, {0.5f, 0.5f}, 100, {8, 8, 8, 8}));
    image->SetType(eng::Image::Type::Sliced);
    // Switched off to take the unturned grid as a copy, then on again to compare the two vertex by
    // vertex.
    m->SetEnabled(false);
    const std::vector<eng::UIVertex> plain = image->GetMesh().vertices;
    m->SetEnabled(true);
    const std::vector<eng::UIVertex>& turned = image->GetMesh().vertices;
    ASSERT_EQ(turned.size(), plain.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        EXPECT_NEAR(turned[i].position.x, plain[i].position.y, 1e-4) << i;
        EXPECT_NEAR(turned[i].position.y, -plain[i].position.x, 1e-4) << i;
    }
}

TEST_F(EffectsTest, NativeSizeDoublesTheMirroredAxes) {
    struct Case {
        Dir dir;
        eng::Vector2 size;
    };
    auto* rt = pic->GetComponent<eng::RectTransform>();
    // The sprite is 64 x 32: each mirrored axis counts twice, because the sprite fills just half
    // of it. Rotation keeps the 7 x 9 set before.
    for (const Case c : {Case{Dir::Horizontal, {128, 32}}, Case{Dir::Vertical, {64, 64}}, Case{Dir::Quater, {128, 64}},
                         Case{Dir::Rotate, {7, 9}}}) {
        // The anchors are stretched on purpose. Between spread anchors the size delta is relative
        // to the parent, so the call must bring them together for the native size to be the real
        // one.
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({7, 9});
        ImageMirror* m = Mirror(c.dir);
        m->SetNativeSize();
        EXPECT_EQ(rt->sizeDelta(), c.size) << static_cast<int>(c.dir);
        if (c.dir != Dir::Rotate) {
            EXPECT_EQ(rt->AnchorMax(), rt->AnchorMin());
        }
        eng::DestroyImmediate(m);
        h.Frame();
    }
    // Without a sprite nothing changes.
    image->SetSprite(nullptr);
    rt->SetSizeDelta({7, 9});
    // The sprite is gone, so there is no size to double and the 7 x 9 stays.
    Mirror(Dir::Horizontal)->SetNativeSize();
    EXPECT_EQ(rt->sizeDelta(), (eng::Vector2{7, 9}));
}

TEST_F(EffectsTest, TheFrameImageCyclesItsSpritesAndStartsAgain) {
    auto* frames = pic->AddComponent<UIImageFrame>();
    frames->_frameImage = image;
    for (const char* n : {"a", "b", "c"}) {
        frames->frameList.push_back(eng::Sprite::Create(n, nullptr, eng::Rect{0, 0, 8, 8}));
    }
    std::vector<std::string> shown;
    std::vector<double> at;
    // Starts as "pic", the sprite set by the fixture, so the switch to "a" is recorded as the
    // first change.
    std::string last = image->sprite()->name;
    // Sixty frames are about one second; at ten switches a second that is enough for the six
    // changes checked below, two full rounds.
    for (int i = 0; i < 60; ++i) {
        h.Frame();
        if (image->sprite()->name != last) {
            last = image->sprite()->name;
            shown.push_back(last);
            at.push_back(eng::Engine::Current()->GetClock().Time());
        }
    }
    ASSERT_GE(shown.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 6),
              (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
    // A switch falls on a frame, so the distance may miss 0.1 s by up to one and a half frames.
    for (size_t i = 1; i < at.size(); ++i) {
        EXPECT_NEAR(at[i] - at[i - 1], 0.1, 1.5 / 60) << i;
    }
    // A hidden object shows no further sprite; an empty list changes nothing.
    pic->SetActive(false);
    // Taken after hiding; the same index after 20 more frames shows that a hidden object does not
    // count on unseen.
    const int index = frames->CurFrameIndex();
    h.RunFrames(20);
    EXPECT_EQ(frames->CurFrameIndex(), index);
    pic->SetActive(true);
    // Emptied while the component is running: the next steps have no sprite to choose and must
    // keep the current one.
    frames->frameList.clear();
    const std::string before = image->sprite()->name;
    h.RunFrames(20);
    EXPECT_EQ(image->sprite()->name, before);
}

TEST_F(EffectsTest, TheRotatingImageTurnsByItsSpeedAndResetsWhenShown) {
    auto* spin = pic->AddComponent<ImageRotate>();
    ASSERT_EQ(spin->ImageToRotate(), image);
    h.RunFor(0.5);
    // Half a second turns the image by 60 degrees in the negative direction, which is 120 degrees
    // per second. The angle is read back as 300 and not as -60.
    EXPECT_NEAR(pic->transform().LocalEulerAngles().z, 360 - 60, 1.5);
    image->SetEnabled(false);
    h.RunFor(0.5);
    EXPECT_NEAR(pic->transform().LocalEulerAngles().z, 360 - 60, 1.5) << "a disabled image stays";
    image->SetEnabled(true);
    // Hiding and showing puts the angle back to 0 at once, with no frame in between.
    pic->SetActive(false);
    pic->SetActive(true);
    EXPECT_NEAR(pic->transform().LocalEulerAngles().z, 0, 1e-3);
}

TEST_F(EffectsTest, TheLightTakesItsParentsSizeAndSweepsAfterEachPause) {
    eng::SceneObject* holder = eng::SceneObject::Create("goLight", pic);
    // Kept hidden while the light, the pause and the duration are filled in; showing it starts the
    // effect with these values.
    holder->SetActive(false);
    auto* light = eng::SceneObject::Create("imgLight", pic)->AddComponent<eng::RectTransform>();
    light->SetSizeDelta({5, 5});
    auto* sweep = holder->AddComponent<UICommonLight>();
    sweep->_rectLight = light;
    sweep->_interval = 0.5f;
    sweep->_duration = 1;
    holder->SetActive(true);
    // The 5 x 5 set above is replaced by the size of the parent, the 100 x 50 image.
    EXPECT_EQ(light->sizeDelta(), (eng::Vector2{100, 50}));
    ASSERT_TRUE(sweep->Sequence());
    // The pause of 0.5 s and half of the one-second sweep, which puts the light in the middle at x
    // 0.
    h.RunFor(0.5 + 0.5);
    EXPECT_NEAR(light->AnchoredPosition().x, 0, 12) << "half way through the sweep";
    h.RunFor(0.49);
    // The sweep is almost over. It covers about 552 units in a second, or 9 per frame, so a
    // tolerance of 12 allows for a little more than one frame.
    EXPECT_NEAR(light->AnchoredPosition().x, 276, 12);
    // Finishes the sweep, waits through the next pause and runs a quarter of the new sweep: -276 +
    // 0.25 * 552 = -138.
    h.RunFor(0.01 + 0.5 + 0.25);
    EXPECT_NEAR(light->AnchoredPosition().x, -138, 12) << "the next loop sweeps again from the start";
    // Showing again replaces the running sequence.
    eng::Tween* first = sweep->Sequence();
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_NE(sweep->Sequence(), nullptr);
    // The old pointer is just compared and not followed, as the sequence it named has been
    // replaced.
    EXPECT_NE(sweep->Sequence(), first);
    EXPECT_TRUE(eng::TweenManager::Get().IsTweening(sweep));
}

class UINotchRootAdjustTest : public test::WidgetTest {
protected:
    // The screen width is the divisor for the anchors, so a margin of 60 becomes 60 / 1200 = 0.05.
    UINotchRootAdjustTest() { eng::Screen::Get().width = 1200; }
    // Builds a stretched panel and keeps it hidden until its two switches are set, because showing
    // it already applies the margin. The size delta of 3 x 3 is a mark that an adjustment has to
    // overwrite.
    UINotchRootAdjust* Panel(const std::string& name, bool anchors, bool delay = false) {
        eng::SceneObject* o = eng::SceneObject::Create(name, &canvas->GameObject());
        o->SetActive(false);
        auto* rt = o->AddComponent<eng::RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({3, 3});
        auto* p = o->AddComponent<UINotchRootAdjust>();
        p->UseAnchos = anchors;
        p->DelayRefresh = delay;
        o->SetActive(true);
        return p;
    }
};

TEST_F(UINotchRootAdjustTest, TheStoredMarginIsHeldToItsRange) {
    GameSettings* s = GameSettings::Instance();
    // The stored number is written past the setter, so the limits have to be applied on reading:
    // 300 comes back as 160, -20 as 0, and 60 unchanged.
    for (auto [stored, expect] : std::vector<std::pair<float, float>>{{300, 160}, {-20, 0}, {60, 60}}) {
        eng::LocalSettings::Get().SetFloat(GameSettings::NotchAdjustKey, stored);
        EXPECT_EQ(s->NotchAdjustValue(), expect) << stored;
    }
}

TEST_F(UINotchRootAdjustTest, EveryPanelFollowsTheMarginUntilDestroyed) {
    eng::LocalSettings::Get().SetFloat(GameSettings::NotchAdjustKey, 60);
    UINotchRootAdjust* a = Panel("goA", true);
    UINotchRootAdjust* b = Panel("goB", false);
    // With anchors in use, both sides move in by 0.05 and the height is left alone. The size delta
    // is cleared, since a rest of it would change the width given by the anchors.
    EXPECT_FLOAT_EQ(a->RectSelf()->AnchorMin().x, 0.05f);
    EXPECT_FLOAT_EQ(a->RectSelf()->AnchorMax().x, 0.95f);
    EXPECT_EQ(a->RectSelf()->AnchorMax().y, 1);
    EXPECT_EQ(a->RectSelf()->sizeDelta(), (eng::Vector2{0, 0}));
    // The other mode leaves the anchors at the full width and takes the margin off the size once,
    // so 60 gives -60 and not -120.
    EXPECT_EQ(b->RectSelf()->AnchorMin().x, 0);
    EXPECT_EQ(b->RectSelf()->sizeDelta(), (eng::Vector2{-60, 0}));

    h.Frame();  // both start and listen
    GameSettings::Instance()->SetNotchAdjustValue(120);
    // Both panels have the new margin as soon as the setter returns; no frame runs in between.
    EXPECT_FLOAT_EQ(a->RectSelf()->AnchorMin().x, 0.1f);
    EXPECT_EQ(b->RectSelf()->sizeDelta(), (eng::Vector2{-120, 0}));

    eng::RectTransform* rb = b->RectSelf();
    eng::Destroy(&b->GameObject());
    // The destruction takes effect with this frame, so the next change meets one panel fewer.
    h.Frame();
    (void)rb;
    GameSettings::Instance()->SetNotchAdjustValue(30);  // the destroyed panel is not told
    // 30 / 1200 = 0.025: the remaining panel still follows after the other one is gone.
    EXPECT_FLOAT_EQ(a->RectSelf()->AnchorMin().x, 0.025f);
}

TEST_F(UINotchRootAdjustTest, ADelayedPanelAdjustsAtTheEndOfTheShowingFrame) {
    eng::LocalSettings::Get().SetFloat(GameSettings::NotchAdjustKey, 60);
    UINotchRootAdjust* p = Panel("goP", true, true);
    // Showing the panel has not moved it yet, although 60 is already stored; the margin appears
    // with the frame that follows.
    EXPECT_EQ(p->RectSelf()->AnchorMin().x, 0);
    h.Frame();
    EXPECT_FLOAT_EQ(p->RectSelf()->AnchorMin().x, 0.05f);
}

}  // namespace
}  // namespace wendle
