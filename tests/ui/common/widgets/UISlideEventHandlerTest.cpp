// Swipe detection: the direction of a drag from its extent around the press position.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/common/widgets/UISlideEventHandler.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

// Plays touches on a widget and collects the directions its swipe handler reports, then checks the
// underlying calculation on its own. A drag is judged by how far it reached to either side of the
// press, not by where it ended. Both axes are judged separately and their results combined. A drag
// without a direction raises no event, so the list stays empty.
class UISlideEventHandlerTest : public test::WidgetTest {
protected:
    void SetUp() override {
        root = Build(Layout("Dlg", std::vector<std::string>{"imgArea"}));
        ASSERT_TRUE(root);
        slide = root->FindChild("imgArea")->AddComponent<UISlideEventHandler>();
        slide->EventHandler.AddListener([this](Direction d) { seen.push_back(d); });
        h.Frame();
    }
    /// A drag from the area's centre through `offsets` (relative to the press), then released.
    void Drag(const std::vector<eng::Vector2>& offsets) {
        const eng::Vector2 at = eng::test::UiDriver::Centre(*root->FindChild("imgArea"));
        Touch(eng::TouchPhase::Began, at);
        for (const eng::Vector2 d : offsets) {
            Touch(eng::TouchPhase::Moved, at + d);
        }
        // The finger lifts where it last moved to, so `offsets` must hold at least one point.
        Touch(eng::TouchPhase::Ended, at + offsets.back());
    }

    eng::SceneObject* root = nullptr;
    UISlideEventHandler* slide = nullptr;
    std::vector<Direction> seen;
};

TEST_F(UISlideEventHandlerTest, DragsGiveTheirDirectionOrNone) {
    struct Case {
        const char* what;
        std::vector<eng::Vector2> path;
        std::vector<Direction> expected;
    };
    // In the fourth case the drag reaches 10 to the right and 40 to the left. 10 is more than a
    // tenth of 40, so the axis counts as undecided although the drag ends far left.
    const std::vector<Case> cases = {
        {"30 left", {{-15, 0}, {-30, 0}}, {Direction::Left}},
        {"15 left: below the threshold", {{-12, 0}, {-15, 0}}, {}},
        {"40 left and 40 up", {{-20, 20}, {-40, 40}}, {Direction::LeftTop}},
        {"40 left after 10 right", {{10, 0}, {-20, 0}, {-40, 0}}, {}},
        {"40 right, 2 back: within a tenth", {{20, 0}, {40, 0}, {38, 0}, {38, -2}}, {Direction::Right}},
        {"down and right", {{20, -20}, {45, -45}}, {Direction::RightBottom}},
        {"straight down", {{0, -25}, {0, -50}}, {Direction::Bottom}},
    };
    for (const Case& c : cases) {
        // One handler serves all cases, so directions from the previous drag must go first.
        // Comparing whole lists also catches a direction reported twice.
        seen.clear();
        Drag(c.path);
        EXPECT_EQ(seen, c.expected) << c.what;
    }
}

TEST(UISlideDirectionTest, EachAxisAddsItsPart) {
    struct Case {
        eng::Vector2 min, max;
        Direction expected;
    };
    // The reach must exceed the threshold of 20: 21 counts, exactly 20 does not. The opposite side
    // may have up to about a tenth of it: against 40 to the left, 3.9 to the right still gives
    // Left and 4.1 gives None.
    const std::vector<Case> cases = {
        {{-30, 0}, {0, 0}, Direction::Left},         {{0, 0}, {30, 30}, Direction::RightTop},
        {{-30, -30}, {0, 0}, Direction::LeftBottom}, {{0, 0}, {0, 21}, Direction::Top},
        {{-20, 0}, {0, 0}, Direction::None},         {{-40, 0}, {4.1f, 0}, Direction::None},
        {{-40, 0}, {3.9f, 0}, Direction::Left},      {{0, 0}, {0, 0}, Direction::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UISlideEventHandler::DirectionOf(c.min, c.max, 20), c.expected)
            << c.min.x << "," << c.min.y << " " << c.max.x << "," << c.max.y;
    }
}

}  // namespace
}  // namespace wendle
