// The game's scroll view: layouts know it by its own name as a kind of scroll view with the base's fields,
// it drags its content as the engine's does, and a begin-drag listener beside it hears each drag begin.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/EventTriggerUtility.h"
#include "ui/common/widgets/ScrollRectEx.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

class ScrollRectExTest : public test::WidgetTest {};

TEST_F(ScrollRectExTest, LayoutsKnowItAsAScrollViewWithTheBasesFields) {
    const eng::UiTypeTable& table = eng::UiTypeTable::Instance();
    const eng::UiType* type = table.Find("ScrollRectEx");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(table.IsA("ScrollRectEx", "ScrollRect"));
    for (const char* field : {"content", "horizontal", "vertical", "movementType"}) {
        EXPECT_NE(table.FieldOf(*type, field), nullptr) << field;
    }
    eng::RectTransform* view = MakeRect("scroll", nullptr, {200, 200});
    auto* ex = view->GameObject().AddComponent<ScrollRectEx>();
    EXPECT_EQ(view->GameObject().GetComponent<eng::ScrollRect>(), ex) << "found as a scroll view";
    EXPECT_EQ(table.TypeOf(*ex), type);
}

TEST_F(ScrollRectExTest, ADragMovesTheContentAndTellsTheBeginDragListenerOnce) {
    eng::RectTransform* view = MakeRect("scroll", nullptr, {200, 200});  // centred on the screen
    view->GameObject().AddComponent<eng::Image>();
    auto* scroll = view->GameObject().AddComponent<ScrollRectEx>();
    scroll->horizontal = false;
    scroll->inertia = false;
    eng::RectTransform* content = MakeRect("content", &view->GameObject(), {0, 600});
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    int begun = 0;
    EventTriggerUtility::AddEventTriggerHandler(scroll, eng::EventTriggerType::BeginDrag,
                                                [&begun](eng::BaseEventData&) { ++begun; });
    h.Frame();

    Touch(eng::TouchPhase::Began, {400, 300});
    Touch(eng::TouchPhase::Moved, {400, 350});
    Touch(eng::TouchPhase::Moved, {400, 400});
    Touch(eng::TouchPhase::Ended, {400, 400});
    EXPECT_EQ(begun, 1);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 50) << "the content followed the finger from the drag's start";
}

}  // namespace
}  // namespace wendle
