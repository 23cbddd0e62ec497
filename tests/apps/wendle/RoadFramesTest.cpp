// A road's press as its transcript tells it: the press line comes before the frames that carry the press, so what
// the press makes the screen ask for is told after it; a refused press tells nothing and presses nothing; and a
// press waits for the answers to what was asked before it.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiPresser.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "RoadFrames.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

class RoadFramesTest : public ::testing::Test {
protected:
    RoadFramesTest() {
        eng::Screen::Get().width = 800;
        eng::Screen::Get().height = 600;
        eng::SceneObject* root = eng::SceneObject::Create("Canvas");
        root->AddComponent<eng::Canvas>();
        root->AddComponent<eng::GraphicRaycaster>();
        eng::SceneObject* o = eng::SceneObject::Create("btnBuy", root);
        auto* rt = o->AddComponent<eng::RectTransform>();
        rt->SetSizeDelta({100, 60});
        rt->SetPosition({400, 300, 0});
        o->AddComponent<eng::Image>();
        // The button's handler is where a screen would ask the server: it goes in the transcript as it runs.
        o->AddComponent<eng::Button>()->onClick.AddListener([this] { told.emplace_back("clicked"); });
        h.Frame();
    }

    eng::UiPresser Presser() {
        return eng::UiPresser(
            [this] {
                told.emplace_back("frame");
                h.Frame();
            },
            [this](double seconds) { h.RunFor(seconds); });
    }

    eng::test::EngineHarness h;
    std::vector<std::string> told;
};

TEST_F(RoadFramesTest, APressIsToldBeforeTheFramesThatCarryItSoWhatItCausesFollowsItsLine) {
    eng::UiPresser presser = Presser();
    const eng::PressResult pressed =
        app::PressAndTell(presser, "btnBuy", [this](const std::string& line) { told.push_back(line); });
    ASSERT_TRUE(pressed.ok()) << pressed.error().Message();
    EXPECT_EQ(told, (std::vector<std::string>{"press btnBuy", "frame", "frame", "clicked"}));
}

TEST_F(RoadFramesTest, ARefusedPressIsNotToldAndRunsNoFrame) {
    eng::UiPresser presser = Presser();
    const eng::PressResult pressed =
        app::PressAndTell(presser, "btnSell", [this](const std::string& line) { told.push_back(line); });
    ASSERT_FALSE(pressed.ok());
    EXPECT_EQ(pressed.error().path, "btnSell");
    EXPECT_TRUE(told.empty()) << told.front();
}

// Offline, a request waits in the connection's queue: a press is not made while it is out, and is once it is gone.
TEST_F(RoadFramesTest, APressIsNotMadeWhileARequestSentBeforeItWaitsForItsAnswer) {
    const auto print = [this](const std::string& line) { told.push_back(line); };
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = CSTcpMsgReq::Create<MsgReqGetServerList>();
    GameConnector::SendMsg(std::move(msg), {}, false, false);
    ASSERT_FALSE(app::NetworkQuiet());
    eng::UiPresser presser = Presser();
    // A step time of 0 makes the wait a single look.
    EXPECT_FALSE(app::PressWhenFree(h.GetEngine(), presser, "btnBuy", 0.0, print));
    EXPECT_EQ(told, (std::vector<std::string>{"the answers to the requests sent stayed out before btnBuy"}));

    told.clear();
    GameConnector::Instance()->Network().Shutdown();  // fails what waits
    ASSERT_TRUE(app::NetworkQuiet());
    EXPECT_TRUE(app::PressWhenFree(h.GetEngine(), presser, "btnBuy", 0.0, print));
    EXPECT_EQ(told, (std::vector<std::string>{"press btnBuy", "frame", "frame", "clicked"}));
}

}  // namespace
}  // namespace wendle::test
