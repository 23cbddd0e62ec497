// VideoSlider: its owner hears a press before the slider moves, a drag and a release after it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "support/UiDriver.h"
#include "ui/common/media/VideoSlider.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

class VideoSliderTest : public test::WidgetTest {};

TEST_F(VideoSliderTest, ThePressIsToldBeforeTheValueMovesTheDragAndReleaseAfter) {
    eng::SceneObject* root = Build(Layout("Dlg", std::vector<std::string>{"imgTrack"}));
    ASSERT_TRUE(root);
    eng::SceneObject* track = root->FindChild("imgTrack");
    auto* slider = track->AddComponent<VideoSlider>();
    std::vector<std::string> heard;  // each callback with the value it saw
    slider->onValueChanged.AddListener([&heard](float) { heard.push_back("changed"); });
    slider->PointerDownDlg = [&](eng::PointerEventData&) {
        heard.push_back("down " + std::to_string(slider->value()));
    };
    slider->DragDlg = [&](eng::PointerEventData&) { heard.push_back("drag"); };
    slider->PointerUpDlg = [&](eng::PointerEventData&) { heard.push_back("up"); };
    h.Frame();

    const eng::Vector2 at = eng::test::UiDriver::Centre(*track);
    Touch(eng::TouchPhase::Began, at);
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], "down 0.000000");  // still at its old value when told
    EXPECT_EQ(heard[1], "changed");
    EXPECT_NEAR(slider->value(), 0.5f, 0.01f);
    heard.clear();
    Touch(eng::TouchPhase::Moved, at + eng::Vector2{10, 0});
    Touch(eng::TouchPhase::Ended, at + eng::Vector2{10, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"changed", "drag", "up"}));

    // Empty callbacks are skipped.
    slider->PointerDownDlg = nullptr;
    slider->DragDlg = nullptr;
    slider->PointerUpDlg = nullptr;
    heard.clear();
    Touch(eng::TouchPhase::Began, at);
    Touch(eng::TouchPhase::Ended, at);
    EXPECT_EQ(heard, (std::vector<std::string>{"changed"}));
}

}  // namespace
}  // namespace wendle
