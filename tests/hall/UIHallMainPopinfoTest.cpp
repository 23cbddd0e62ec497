// The touch catcher of the hall's info pop-ups, over a test layout with two buttons, a blank image and a
// scroll view below it: which part of the pop-up hides when, and which object below takes each event.
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "hall/UIHallMainPopinfo.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {
namespace {

/// A screen with an info pop-up's overlay in front of what it covers.
class PopinfoHost final : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }
};

constexpr int kOtherLayer = 8;  // a layer the mask may leave out

class UIHallMainPopinfoTest : public FrameworkTest {
protected:
    void SetUp() override {
        // Drawn in table order: the overlay last, so it is hit first.
        DialogRegistry::Register<PopinfoHost, CGameUI>(
            "Test/PopinfoHost", true,
            {{"btnB", eng::WidgetKind::Btn, {}},
             {"svfList", eng::WidgetKind::Svf, {}},
             {"btnA", eng::WidgetKind::Btn, {}},
             {"imgBlank", eng::WidgetKind::Img, {}},
             {"goDown", eng::WidgetKind::Go, {}},
             {"goUp", eng::WidgetKind::Go, {}},
             {"goPopinfo", eng::WidgetKind::Registered, "UIHallMainPopinfo", {"Image"}}});
        host = Open<PopinfoHost>();
        ASSERT_NE(host, nullptr);
        UILink* link = host->GameObject().GetComponent<UILink>();
        ASSERT_NE(link, nullptr);
        btnA = link->Get<eng::Button>("btnA");
        btnB = link->Get<eng::Button>("btnB");
        list = link->Get<eng::ScrollRect>("svfList");
        down = link->Get("goDown");
        up = link->Get("goUp");
        overlay = link->Get<UIHallMainPopinfo>("goPopinfo");
        ASSERT_TRUE(btnA && btnB && list && down && up && overlay);
        overlay->DownClose = down;
        overlay->UpClose = up;
        Place(overlay->GameObject(), {0, 0}, {0, 0}, /*stretch=*/true);
        Place(btnA->GameObject(), {0, 0}, {200, 80});
        Place(btnB->GameObject(), {0, 0}, {200, 80});
        Place(*link->Get("imgBlank"), {0, 0}, {100, 40});
        Place(list->GameObject(), {0, 250}, {300, 200});  // off the centre until a drag test moves it
        Place(list->content()->GameObject(), {0, 0}, {0, 1000});
        btnA->onClick.AddListener([this] { ++clicksA; });
        btnB->onClick.AddListener([this] { ++clicksB; });
        ReShow();
    }

    /// Centres `o` at `at` with `size`, or stretches it over its parent.
    static void Place(eng::SceneObject& o, eng::Vector2 at, eng::Vector2 size, bool stretch = false) {
        auto* rt = o.GetComponent<eng::RectTransform>();
        ASSERT_NE(rt, nullptr);
        rt->SetAnchorMin(stretch ? eng::Vector2{0, 0} : eng::Vector2{0.5f, 0.5f});
        rt->SetAnchorMax(stretch ? eng::Vector2{1, 1} : eng::Vector2{0.5f, 0.5f});
        rt->SetAnchoredPosition(at);
        rt->SetSizeDelta(size);
    }
    /// A new showing of the pop-up: both parts shown, the overlay enabled again.
    void ReShow() {
        up->SetActive(true);
        overlay->GameObject().SetActive(false);
        overlay->GameObject().SetActive(true);
        h.Frame();
    }
    static void SetLayer(eng::SceneObject& o, int layer) {
        o.SetLayer(layer);
        for (size_t i = 0; i < o.ChildCount(); ++i) {
            SetLayer(*o.GetChild(i), layer);
        }
    }
    float ContentY() const { return list->content()->AnchoredPosition().y; }

    eng::test::UiDriver ui{h};
    PopinfoHost* host = nullptr;
    eng::Button* btnA = nullptr;
    eng::Button* btnB = nullptr;
    eng::ScrollRect* list = nullptr;
    eng::SceneObject* down = nullptr;
    eng::SceneObject* up = nullptr;
    UIHallMainPopinfo* overlay = nullptr;
    int clicksA = 0;
    int clicksB = 0;
};

TEST_F(UIHallMainPopinfoTest, ATapPressesTheFirstButtonBelowAndHidesBothParts) {
    EXPECT_TRUE(down->ActiveSelf());
    ASSERT_TRUE(ui.Press("goPopinfo"));
    EXPECT_FALSE(down->ActiveSelf()) << "hidden as the finger goes down";
    EXPECT_TRUE(up->ActiveSelf());
    ui.Release();
    EXPECT_FALSE(up->ActiveSelf()) << "the tap hides it at once";
    EXPECT_EQ(clicksA, 1) << "the blank image above it has no tap handler: skipped";
    EXPECT_EQ(clicksB, 0) << "only the first handler takes it";

    ReShow();
    EXPECT_TRUE(down->ActiveSelf()) << "shown again on the enable";
    ASSERT_TRUE(ui.Click("goPopinfo"));
    EXPECT_EQ(clicksA, 2);
    EXPECT_FALSE(up->ActiveSelf());
}

TEST_F(UIHallMainPopinfoTest, AMaskSkipsObjectsOfOtherLayers) {
    SetLayer(btnA->GameObject(), kOtherLayer);
    const struct {
        const char* what;
        uint32_t mask;
        int a;
        int b;
    } cases[] = {
        {"0: every layer", 0, 1, 0},
        {"layer 0 only: the upper button is skipped", 1u << 0, 0, 1},
        {"its own layer", 1u << kOtherLayer, 1, 0},
        {"both", (1u << 0) | (1u << kOtherLayer), 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clicksA = clicksB = 0;
        overlay->layer = c.mask;
        ReShow();
        ASSERT_TRUE(ui.Click("goPopinfo"));
        EXPECT_EQ(clicksA, c.a);
        EXPECT_EQ(clicksB, c.b);
        EXPECT_FALSE(up->ActiveSelf()) << "the pop-up closes whoever takes the tap";
    }
}

TEST_F(UIHallMainPopinfoTest, ADragScrollsTheViewBelowHidesUpCloseAtItsEndAndLaterTapsLeaveIt) {
    Place(btnA->GameObject(), {0, -250}, {200, 80});
    Place(btnB->GameObject(), {0, -250}, {200, 80});
    Place(list->GameObject(), {0, 0}, {300, 200});
    h.Frame();
    const float before = ContentY();
    ASSERT_TRUE(ui.Press("goPopinfo"));
    EXPECT_FALSE(down->ActiveSelf());
    ui.Release();
    ReShow();
    ASSERT_TRUE(ui.Drag("goPopinfo", {0, 120}, 6));
    EXPECT_TRUE(overlay->_bDrag);
    EXPECT_GT(ContentY(), before + 50) << "the view below scrolled";
    EXPECT_FALSE(up->ActiveSelf()) << "hidden at the drag's end";
    EXPECT_EQ(clicksA + clicksB, 0);

    up->SetActive(true);  // the same showing: the overlay is not enabled again
    Place(list->GameObject(), {0, 250}, {300, 200});
    Place(btnA->GameObject(), {0, 0}, {200, 80});
    h.Frame();
    ASSERT_TRUE(ui.Click("goPopinfo"));
    EXPECT_EQ(clicksA, 1) << "the tap still reaches the button";
    h.RunFrames(3);
    EXPECT_TRUE(up->ActiveSelf()) << "after a drag, taps leave UpClose as it is";
}

TEST_F(UIHallMainPopinfoTest, AReleaseWithoutATapHidesUpCloseTwoFramesLater) {
    ASSERT_TRUE(ui.Press("goPopinfo"));
    // Off the overlay before the release: no tap follows.
    overlay->GameObject().GetComponent<eng::RectTransform>()->SetAnchoredPosition({2000, 0});
    ui.Release();
    EXPECT_EQ(clicksA, 0);
    EXPECT_TRUE(up->ActiveSelf());
    h.Frame();
    EXPECT_TRUE(up->ActiveSelf()) << "one frame later";
    h.Frame();
    EXPECT_FALSE(up->ActiveSelf()) << "two frames later";
}

}  // namespace
}  // namespace wendle::test
