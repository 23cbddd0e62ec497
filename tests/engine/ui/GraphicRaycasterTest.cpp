// Hits across canvases: the canvas tree drawn on top takes the hit, whatever the number of
// graphics each tree holds; within one tree the last drawn graphic does.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiSystem.h"
#include "UiTestSupport.h"

namespace eng {
namespace {

class GraphicRaycasterTest : public ::testing::Test, public test::UiFixture {
protected:
    static constexpr Vector2 kAt{400, 300};

    /// Path of the object hit first at `at` ("" for none).
    static std::string FrontAt(Vector2 at) {
        PointerEventData e(EventSystem::Current());
        e.position = at;
        std::vector<RaycastResult> hits;
        EventSystem::Current()->RaycastAll(e, hits);
        return hits.empty() ? std::string() : hits.front().gameObject->Path();
    }

    /// A root canvas with `rows` graphics elsewhere on the screen before one button at `kAt`, as a
    /// dialog with many rows of its own.
    Canvas* MakeDialog(const std::string& name, const std::string& layer, int order, int rows, int* clicks) {
        Canvas* c = MakeCanvas(name, order);
        c->SetSortingLayerName(layer);
        for (int i = 0; i < rows; ++i) {
            (void)MakeImage("row" + std::to_string(i), &c->GameObject(), {50, 20.0f + 30.0f * i}, {80, 20});
        }
        Image* img = MakeImage("btn", &c->GameObject(), kAt, {100, 40});
        img->GameObject().AddComponent<Button>()->onClick.AddListener([clicks] { ++*clicks; });
        return c;
    }

    /// The render order priority of the raycaster on `c`'s object.
    static int RenderOrderOf(const Canvas* c) {
        return c->GameObject().GetComponent<GraphicRaycaster>()->RenderOrderPriority();
    }

    /// The root canvases' paths as the UI system draws them.
    static std::vector<std::string> RootsInDrawOrder() {
        std::vector<std::string> out;
        for (const Canvas* c : UiSystem::Current()->CanvasesInDrawOrder()) {
            if (c->IsRootCanvas()) {
                out.push_back(c->GameObject().Path());
            }
        }
        return out;
    }
};

TEST_F(GraphicRaycasterTest, TheCanvasDrawnOnTopTakesTheHitWhateverItsNumberOfGraphics) {
    struct Case {
        const char* what;
        const char* lowerLayer;  // the first made, with many rows
        int lowerOrder;
        const char* upperLayer;  // made later, with its button only
        int upperOrder;
        bool upperWins;
    };
    const std::vector<Case> cases = {
        {"equal sorting: the later root is drawn over", "Default", 0, "Default", 0, true},
        {"a higher order is drawn over a later root", "Default", 1, "Default", 0, false},
        {"a later layer is drawn over a higher order", "Foreground", 0, "Default", 9, false},
        {"a layer behind is drawn under whatever its order", "Default", 0, "Background", 9, false},
        {"a later layer on the later root", "Default", 5, "Batch", 0, true},
    };
    canvas->GameObject().SetActive(false);  // the fixture's canvas takes no part
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int lowerClicks = 0, upperClicks = 0;
        Canvas* lower = MakeDialog("Lower", c.lowerLayer, c.lowerOrder, 12, &lowerClicks);
        Canvas* upper = MakeDialog("Upper", c.upperLayer, c.upperOrder, 0, &upperClicks);
        const std::string top = c.upperWins ? "Upper" : "Lower";
        EXPECT_EQ(FrontAt(kAt), top + "/btn");
        EXPECT_EQ(RootsInDrawOrder().back(), top) << "the hit follows the draw order";
        EXPECT_EQ(RenderOrderOf(c.upperWins ? upper : lower), 1);
        EXPECT_EQ(RenderOrderOf(c.upperWins ? lower : upper), 0);
        Tap(kAt);
        EXPECT_EQ(upperClicks, c.upperWins ? 1 : 0);
        EXPECT_EQ(lowerClicks, c.upperWins ? 0 : 1);
        DestroyImmediate(&lower->GameObject());
        DestroyImmediate(&upper->GameObject());
        h.Frame();
    }
}

TEST_F(GraphicRaycasterTest, ARootShownAgainIsDrawnOverTheOthersAndTakesTheHit) {
    canvas->GameObject().SetActive(false);
    int hallClicks = 0, dialogClicks = 0;
    Canvas* hall = MakeDialog("Hall", "Default", 0, 20, &hallClicks);
    Canvas* dialog = MakeDialog("Dialog", "Default", 0, 1, &dialogClicks);
    EXPECT_EQ(FrontAt(kAt), "Dialog/btn");

    hall->GameObject().SetActive(false);
    EXPECT_EQ(RenderOrderOf(hall), -1) << "an inactive root is not drawn";
    EXPECT_EQ(RenderOrderOf(dialog), 0);
    hall->GameObject().SetActive(true);
    EXPECT_EQ(RootsInDrawOrder(), (std::vector<std::string>{"Dialog", "Hall"}));
    EXPECT_EQ(FrontAt(kAt), "Hall/btn");
    Tap(kAt);
    EXPECT_EQ(hallClicks, 1);
    EXPECT_EQ(dialogClicks, 0);

    // A graphic of the top root that lets rays pass hands the hit to the root drawn below it.
    hall->GameObject().transform().Find("btn")->GameObject().GetComponent<Image>()->SetRaycastTarget(false);
    Tap(kAt);
    EXPECT_EQ(dialogClicks, 1);
}

TEST_F(GraphicRaycasterTest, ANestedCanvasDrawsWithItsRootAndSortsOnlyWithinIt) {
    canvas->GameObject().SetActive(false);
    int lowerClicks = 0, upperClicks = 0, nestedClicks = 0;
    Canvas* lower = MakeDialog("Lower", "Default", 0, 3, &lowerClicks);
    // A nested canvas lifted within its root, with a raycaster of its own, under the lower root's last row.
    SceneObject* nestedObj = SceneObject::Create("Lifted", &lower->GameObject());
    Canvas* nested = nestedObj->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(50);
    nestedObj->AddComponent<GraphicRaycaster>();
    nestedObj->transform().SetAsFirstSibling();  // drawn before the root's own rows
    Image* img = MakeImage("btn", nestedObj, kAt, {100, 40});
    img->GameObject().AddComponent<Button>()->onClick.AddListener([&nestedClicks] { ++nestedClicks; });
    EXPECT_EQ(RenderOrderOf(nested), RenderOrderOf(lower)) << "a nested canvas draws with its root";
    EXPECT_EQ(FrontAt(kAt), "Lower/Lifted/btn") << "its sorting lifts it over its root's own graphics";

    Canvas* upper = MakeDialog("Upper", "Default", 0, 0, &upperClicks);
    EXPECT_EQ(RenderOrderOf(nested), 0);
    EXPECT_EQ(RenderOrderOf(upper), 1);
    EXPECT_EQ(FrontAt(kAt), "Upper/btn") << "a root drawn later covers the lower root's nested canvas too";
    Tap(kAt);
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(nestedClicks, 0);
    EXPECT_EQ(lowerClicks, 0);
}

// The root's place counted in place agrees with its place in the draw order's list, for roots of every layer and
// order, shown, hidden and shown again.
TEST_F(GraphicRaycasterTest, ARootsDrawnPlaceCountedInPlaceIsItsPlaceInTheDrawOrder) {
    const struct {
        const char* layer;
        int order;
    } roots[] = {{"Default", 0}, {"Foreground", 0}, {"Default", 3}, {"Background", 9}, {"Default", 0}, {"Batch", -2}};
    std::vector<Canvas*> made;
    int clicks = 0;
    for (size_t i = 0; i < std::size(roots); ++i) {
        made.push_back(MakeDialog("Root" + std::to_string(i), roots[i].layer, roots[i].order, 1, &clicks));
    }
    const auto agree = [&] {
        const std::vector<std::string> drawn = RootsInDrawOrder();
        for (const Canvas* c : made) {
            const auto at = std::find(drawn.begin(), drawn.end(), c->GameObject().Path());
            const int want = at == drawn.end() ? -1 : static_cast<int>(at - drawn.begin());
            EXPECT_EQ(UiSystem::Current()->DrawnRootIndex(c), want) << c->GameObject().Path();
        }
    };
    agree();
    made[2]->GameObject().SetActive(false);
    made[4]->SetEnabled(false);
    agree();
    made[2]->GameObject().SetActive(true);  // shown again: enabled later than the others of its sorting
    agree();
    EXPECT_EQ(UiSystem::Current()->DrawnRootIndex(nullptr), -1);
}

}  // namespace
}  // namespace eng
