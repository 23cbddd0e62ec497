// Layout groups, elements and fitters: sizes up, rects down, at the end of the frame or at once.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "UiTestSupport.h"

namespace eng {
namespace {

class LayoutTest : public ::testing::Test, public test::UiFixture {
protected:
    RectTransform* Child(RectTransform* parent, const std::string& name, float prefW, float prefH) {
        RectTransform* rt = MakeRect(name, &parent->GameObject(), {0, 0}, {10, 10});
        auto* le = rt->GameObject().AddComponent<LayoutElement>();
        le->SetPreferredWidth(prefW);
        le->SetPreferredHeight(prefH);
        return rt;
    }
};

TEST_F(LayoutTest, AVerticalGroupPrefersItsChildrenAndPaddingAndItsFitterAppliesIt) {
    RectTransform* box = MakeRect("box", nullptr, {400, 300}, {200, 10});
    auto* group = box->GameObject().AddComponent<VerticalLayoutGroup>();
    group->SetPadding({0, 0, 5, 5});
    group->SetSpacing(10);
    auto* fitter = box->GameObject().AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 3; ++i) {
        kids.push_back(Child(box, "c" + std::to_string(i), 50, 30));
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*box), 120);
    EXPECT_FLOAT_EQ(box->rect().height, 120);
    // Children stacked from the top padding, spacing between them, full width (force expand).
    for (int i = 0; i < 3; ++i) {
        const auto corners = kids[static_cast<size_t>(i)]->GetWorldCorners();
        const float top = box->GetWorldCorners()[1].y;
        EXPECT_FLOAT_EQ(top - corners[1].y, 5 + 40.0f * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(kids[static_cast<size_t>(i)]->rect().height, 30) << i;
        EXPECT_FLOAT_EQ(kids[static_cast<size_t>(i)]->rect().width, 200) << i;
    }
}

TEST_F(LayoutTest, DirtyLayoutsRebuildAtTheEndOfTheFrame) {
    RectTransform* box = MakeRect("box", nullptr, {400, 300}, {200, 10});
    box->GameObject().AddComponent<VerticalLayoutGroup>();
    box->GameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    RectTransform* a = Child(box, "a", 10, 30);
    h.Frame();
    EXPECT_FLOAT_EQ(box->rect().height, 30);
    // A new child changes nothing until the frame ends.
    Child(box, "b", 10, 50);
    EXPECT_FLOAT_EQ(box->rect().height, 30);
    h.Frame();
    EXPECT_FLOAT_EQ(box->rect().height, 80);
    a->GameObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    h.Frame();
    EXPECT_FLOAT_EQ(box->rect().height, 50);
    a->GameObject().SetActive(false);
    a->GameObject().GetComponent<LayoutElement>()->SetIgnoreLayout(false);
    h.Frame();
    EXPECT_FLOAT_EQ(box->rect().height, 50);  // inactive children take no part
}

// A list that drops its rows and adds new ones in one frame (a screen refilling itself): the rows that go still
// stand while the frame lays out, so the new row must move up once they are gone, before anyone taps it.
TEST_F(LayoutTest, RowsDestroyedWhileNewOnesAreAddedLeaveTheirPlacesAtTheNextFrame) {
    RectTransform* box = MakeRect("box", nullptr, {400, 300}, {200, 10});
    box->GameObject().AddComponent<VerticalLayoutGroup>();
    RectTransform* old1 = Child(box, "row", 10, 30);
    RectTransform* old2 = Child(box, "row", 10, 30);
    h.Frame();
    const float firstTop = old1->GetWorldCorners()[1].y;
    Destroy(&old1->GameObject());
    Destroy(&old2->GameObject());
    RectTransform* fresh = Child(box, "row", 10, 30);
    h.Frame();
    h.Frame();
    EXPECT_FLOAT_EQ(fresh->GetWorldCorners()[1].y, firstTop);

    // The same while the screen holding the list is hidden, shown again once the rows are gone.
    RectTransform* screen = MakeRect("screen", nullptr, {400, 300}, {400, 300});
    RectTransform* list = MakeRect("list", &screen->GameObject(), {0, 0}, {200, 10});
    list->GameObject().AddComponent<VerticalLayoutGroup>();
    RectTransform* gone = Child(list, "row", 10, 30);
    h.Frame();
    const float top = gone->GetWorldCorners()[1].y;
    screen->GameObject().SetActive(false);
    Destroy(&gone->GameObject());
    RectTransform* added = Child(list, "row", 10, 30);
    h.Frame();
    screen->GameObject().SetActive(true);
    h.Frame();
    EXPECT_FLOAT_EQ(added->GetWorldCorners()[1].y, top);
    // And hidden only after the refill, in the frame the rows go.
    RectTransform* again = Child(list, "row", 10, 30);
    h.Frame();
    Destroy(&added->GameObject());
    screen->GameObject().SetActive(false);
    h.Frame();
    screen->GameObject().SetActive(true);
    h.Frame();
    EXPECT_FLOAT_EQ(again->GetWorldCorners()[1].y, top);
}

TEST_F(LayoutTest, AHorizontalGroupSharesSpareWidthByFlexibleSize) {
    struct Case {
        const char* what;
        bool controlWidth, forceExpand;
        float flexA, flexB;
        float wantA, wantB;  // widths
        float leftB;         // left edge of b from the group's left
    };
    const std::vector<Case> cases = {
        {"force expand shares evenly", true, true, -1, -1, 85, 105, 95},
        {"flexible 1 and 3", true, false, 1, 3, 62.5f, 127.5f, 72.5f},
        {"no flexible: preferred and aligned left", true, false, -1, -1, 40, 60, 50},
        {"sizes not controlled", false, true, -1, -1, 10, 10, 105},
    };
    for (const auto& c : cases) {
        RectTransform* row = MakeRect(c.what, nullptr, {400, 300}, {200, 40});
        auto* g = row->GameObject().AddComponent<HorizontalLayoutGroup>();
        g->SetSpacing(10);
        g->childControlWidth = c.controlWidth;
        g->childForceExpandWidth = c.forceExpand;
        RectTransform* a = Child(row, "a", 40, 20);
        RectTransform* b = Child(row, "b", 60, 20);
        a->GameObject().GetComponent<LayoutElement>()->SetFlexibleWidth(c.flexA);
        b->GameObject().GetComponent<LayoutElement>()->SetFlexibleWidth(c.flexB);
        LayoutRebuilder::ForceRebuildLayoutImmediate(row);
        EXPECT_FLOAT_EQ(a->rect().width, c.wantA) << c.what;
        EXPECT_FLOAT_EQ(b->rect().width, c.wantB) << c.what;
        EXPECT_FLOAT_EQ(b->GetWorldCorners()[0].x - row->GetWorldCorners()[0].x, c.leftB) << c.what;
        DestroyImmediate(&row->GameObject());
    }
}

TEST_F(LayoutTest, AGridFillsCellsFromItsCornerAndSurvivesZeroCells) {
    RectTransform* gridRt = MakeRect("grid", nullptr, {400, 300}, {250, 250});
    auto* grid = gridRt->GameObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({50, 40});
    grid->SetSpacing({10, 5});
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 5; ++i) {
        kids.push_back(MakeRect("k" + std::to_string(i), &gridRt->GameObject(), {0, 0}, {1, 1}));
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(gridRt);
    // 250 wide: (250 + 10) / 60 = 4 columns; the fifth child starts the second row.
    const Vector3 origin = gridRt->GetWorldCorners()[1];  // top-left
    auto topLeft = [&](int i) { return kids[static_cast<size_t>(i)]->GetWorldCorners()[1] - origin; };
    EXPECT_FLOAT_EQ(topLeft(1).x, 60);
    EXPECT_FLOAT_EQ(topLeft(3).x, 180);
    EXPECT_FLOAT_EQ(topLeft(4).x, 0);
    EXPECT_FLOAT_EQ(topLeft(4).y, -45);
    EXPECT_FLOAT_EQ(kids[0]->rect().width, 50);
    EXPECT_FLOAT_EQ(grid->PreferredHeight(), 85);

    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    LayoutRebuilder::ForceRebuildLayoutImmediate(gridRt);
    EXPECT_FLOAT_EQ(topLeft(0).x, 180);

    grid->SetCellSize({0, 0});
    grid->SetSpacing({0, 0});
    LayoutRebuilder::ForceRebuildLayoutImmediate(gridRt);  // no division by the zero pitch
    EXPECT_FLOAT_EQ(kids[4]->rect().width, 0);
}

TEST_F(LayoutTest, TheHighestPriorityElementDecides) {
    RectTransform* rt = MakeRect("t", nullptr, {400, 300}, {100, 100});
    auto* text = rt->GameObject().AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("abcd");
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*rt), 40);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*rt), 24);
    auto* le = rt->GameObject().AddComponent<LayoutElement>();
    le->SetPreferredWidth(7);  // priority 1 beats the text's own opinion
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*rt), 7);
    le->SetMinWidth(9);  // preferred is never below min
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*rt), 9);
    le->SetEnabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*rt), 40);
}

}  // namespace
}  // namespace eng
