// Event-trigger handlers by kind: added with the component when missing, removed and cleared.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/EventTrigger.h"
#include "engine/ui/Image.h"
#include "ui/common/widgets/EventTriggerUtility.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

using eng::EventTriggerType;

// Runs handlers through the whole cycle of adding, firing, removing and clearing on one image
// object from a built layout. Rec makes handlers that append their tag to the shared list `seen`,
// so a simulated click shows which handlers ran and in what order. The single test keeps using the
// same trigger component, so each block depends on the registrations left by the one before. It
// ends with null and trigger-less targets.
class EventTriggerUtilityTest : public test::WidgetTest {
protected:
    void SetUp() override {
        root = Build(Layout("Dlg", std::vector<std::string>{"imgArea"}));
        ASSERT_TRUE(root);
        area = root->FindChild("imgArea");
    }
    EventTriggerUtility::Handler Rec(const char* tag) {
        struct R {
            std::vector<std::string>* out;
            const char* tag;
            void operator()(eng::BaseEventData&) const { out->push_back(tag); }
            // Removal is given a freshly built recorder, so handlers need equality to be matched
            // with the one added earlier.
            bool operator==(const R&) const = default;
        };
        return R{&seen, tag};
    }

    eng::SceneObject* root = nullptr;
    eng::SceneObject* area = nullptr;
    std::vector<std::string> seen;
};

TEST_F(EventTriggerUtilityTest, HandlersByKindReachTheirEventsAndLeaveAgain) {
    EXPECT_EQ(area->GetComponent<eng::EventTrigger>(), nullptr);
    auto* image = area->GetComponent<eng::Image>();
    EventTriggerUtility::AddEventTriggerHandler(image, EventTriggerType::PointerDown, Rec("down"));
    auto* trigger = area->GetComponent<eng::EventTrigger>();
    ASSERT_TRUE(trigger);
    EventTriggerUtility::AddEventTriggerHandler(area, EventTriggerType::PointerDown, Rec("down2"));
    EventTriggerUtility::AddEventTriggerHandler(area, EventTriggerType::PointerClick, Rec("click"));
    EventTriggerUtility::AddHandler(trigger, EventTriggerType::PointerUp, nullptr);  // nothing
    // Both PointerDown handlers share one entry and PointerClick has the other; the null PointerUp
    // handler adds none.
    EXPECT_EQ(trigger->triggers.size(), 2u);
    h.Frame();
    EXPECT_TRUE(ui.Click("imgArea"));
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "down2", "click"}));

    EventTriggerUtility::RemoveEventTriggerHandler(image, EventTriggerType::PointerDown, Rec("down"));
    EventTriggerUtility::ClearEventTriggerHandler(image, EventTriggerType::PointerClick);
    seen.clear();
    EXPECT_TRUE(ui.Click("imgArea"));
    // Only "down" was removed from the shared PointerDown entry, so "down2" still fires, while the
    // cleared click entry stays silent.
    EXPECT_EQ(seen, (std::vector<std::string>{"down2"}));
    EXPECT_EQ(trigger->triggers.size(), 2u);  // cleared entries stay

    // Absent objects and components do nothing.
    EventTriggerUtility::AddEventTriggerHandler(static_cast<eng::SceneObject*>(nullptr), EventTriggerType::Drag,
                                                Rec("x"));
    EventTriggerUtility::RemoveHandler(nullptr, EventTriggerType::Drag, Rec("x"));
    EventTriggerUtility::ClearEventTriggerHandler(nullptr, EventTriggerType::Drag);
    // Root has no trigger; removing must not create one as adding does.
    EventTriggerUtility::RemoveEventTriggerHandler(root, EventTriggerType::Drag, Rec("x"));
    EXPECT_EQ(root->GetComponent<eng::EventTrigger>(), nullptr);
}

}  // namespace
}  // namespace wendle
