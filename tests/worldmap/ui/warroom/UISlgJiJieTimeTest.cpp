// The rally time choice: the chosen time, the rally kind by target, the size limit, the hand-over to the march
// set-up, and the grey-out that only changes the look.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "net/records/WorldMapRecords.gen.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "worldmap/ui/warroom/UISlgJiJieTime.h"
#include "worldmap/ui/warroom/WarRoomUiFixture.h"

namespace wendle::test {
namespace {

// Opens the time dialog with a shared march request, presses its buttons through the UI driver and
// reads back what the dialog wrote. The request is held by both sides: the test keeps its pointer,
// the dialog fills delay, rally kind and size, and the march set-up is then opened with it. The
// login comes first because building attribute 9 of 50 is the source of the size limit, 49. The
// cases run from choosing and starting to payloads that hold no request and to the grey state of
// the four entries.
class UISlgJiJieTimeTest : public WarRoomUiTest {
protected:
    void SetUp() override { LogIn(R"({"player_id":10001,"base2":{"id":10001,"building_attr":{"9":50}}})"); }

    // The rally kind can be preset through marchType, so a test can tell a value the dialog wrote
    // from one it left alone.
    static std::shared_ptr<SlgReqMarchData> Request(int32_t targetType, int32_t marchType = 0) {
        auto req = std::make_shared<SlgReqMarchData>();
        req->player_id = kSelfId;
        req->targetType = targetType;
        req->marchType = marchType;
        return req;
    }
    UISlgJiJieTime* OpenWith(std::any payload) {
        return OpenShown<UISlgJiJieTime>("UISlgJiJieTime", std::move(payload));
    }
    /// Clicks the rally button and steps until the march set-up shows; the request it was opened with.
    std::shared_ptr<SlgReqMarchData> Start() {
        EXPECT_TRUE(ui.Click("UISlgJiJieTime/btnJiJie"));
        // The set-up may take some frames to show, so the result is read after stepping. If it
        // stays away, RequestOf gets a null dialog and the callers' null checks report it.
        Until([&] { return warroom::ShownDialog(*mgr, UISlgJiJieTime::kGoOutTo) != nullptr; });
        return warroom::RequestOf(warroom::ShownDialog(*mgr, UISlgJiJieTime::kGoOutTo));
    }
};

TEST_F(UISlgJiJieTimeTest, TheChosenTimeGoesToTheMarchSetUpOnTheSameRequest) {
    struct Case {
        const char* clicked;  // the entry's time button, or none
        int32_t delay;
    };
    // Without a click the entry chosen on show applies, which is 300 s. The third and fourth
    // buttons give 1800 and 3600.
    for (const Case& c : std::vector<Case>{{nullptr, 300}, {"goTimeNode3", 1800}, {"goTimeNode4", 3600}}) {
        SCOPED_TRACE(c.clicked ? c.clicked : "no choice");
        const auto req = Request(1);
        ASSERT_NE(OpenWith(req), nullptr);
        if (c.clicked) {
            ASSERT_TRUE(ui.Click(std::string("UISlgJiJieTime/") + c.clicked + "/btnTime"));
        }
        const auto opened = Start();
        ASSERT_NE(opened, nullptr) << "the march set-up is opened with the request";
        EXPECT_EQ(opened, req) << "the very record, not a copy";
        EXPECT_EQ(req->marchDelayTime, c.delay);
        EXPECT_EQ(mgr->Get("UISlgJiJieTime"), nullptr) << "the time choice is disposed";
        // The set-up is closed before the next round; otherwise Start would find the old one at
        // once and return its request.
        mgr->Get(UISlgJiJieTime::kGoOutTo)->Dispose();
    }
}

TEST_F(UISlgJiJieTimeTest, TheRallyKindFollowsTheTargetAndTheSizeIsTheAttributeLessOne) {
    struct Case {
        int32_t targetType;
        int32_t marchType;
    };
    // The request starts with kind 7. Targets 1, 3 and 4 overwrite it with 2, 3 and 5, while
    // target 6 has to come out with the 7 it went in with.
    for (const Case& c : std::vector<Case>{{1, 2}, {3, 3}, {4, 5}, {6, 7}}) {
        SCOPED_TRACE(c.targetType);
        const auto req = Request(c.targetType, 7);
        ASSERT_NE(OpenWith(req), nullptr);
        ASSERT_NE(Start(), nullptr);
        EXPECT_EQ(req->marchType, c.marchType);
        EXPECT_EQ(req->soldierMaxNum, 49) << "building attribute 9 of 50, less one";
        mgr->Get(UISlgJiJieTime::kGoOutTo)->Dispose();
    }
}

TEST_F(UISlgJiJieTimeTest, WithoutARequestNothingIsFilledAndNothingOpens) {
    // An empty payload and one of another type, an int, must behave alike: the dialog shows but
    // holds no request.
    for (const std::any& payload : {std::any(), std::any(42)}) {
        UISlgJiJieTime* dlg = OpenWith(payload);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->ReqMarchData(), nullptr);
        for (size_t i = 0; i < UISlgJiJieTime::kEntries; ++i) {
            ASSERT_NE(dlg->TimeGray(i), nullptr);
            EXPECT_FALSE(dlg->TimeGray(i)->IsGray()) << "no entry was chosen";
        }
        ASSERT_TRUE(ui.Click("UISlgJiJieTime/btnJiJie"));
        // Half a second of frames gives a wrongly started set-up the time to appear before its
        // absence is checked.
        Run(0.5);
        EXPECT_EQ(mgr->Get(UISlgJiJieTime::kGoOutTo), nullptr);
        EXPECT_EQ(warroom::ShownDialog(*mgr, "UISlgJiJieTime"), dlg) << "the dialog stays";
        ASSERT_TRUE(ui.Click("UISlgJiJieTime/btnClose"));
        EXPECT_EQ(mgr->Get("UISlgJiJieTime"), nullptr);
    }
}

TEST_F(UISlgJiJieTimeTest, TheOthersAreGreyedAndAGreyedEntryStillAnswersItsButton) {
    UISlgJiJieTime* dlg = OpenWith(Request(3));
    ASSERT_NE(dlg, nullptr);
    // Reads the grey state afresh on each call. A missing widget counts as not grey, so it shows
    // up as a mismatch and not as a crash.
    auto greys = [&] {
        std::vector<bool> out;
        for (size_t i = 0; i < UISlgJiJieTime::kEntries; ++i) {
            out.push_back(dlg->TimeGray(i) && dlg->TimeGray(i)->IsGray());
        }
        return out;
    };
    EXPECT_EQ(dlg->Index(), 0);
    EXPECT_EQ(greys(), (std::vector<bool>{false, true, true, true})) << "entry 0 is chosen on show";
    ASSERT_TRUE(ui.Click("UISlgJiJieTime/goTimeNode2/btnTime"));  // greyed, and it still acts
    EXPECT_EQ(dlg->Index(), 1);
    EXPECT_EQ(greys(), (std::vector<bool>{true, false, true, true}));
    ASSERT_TRUE(ui.Click("UISlgJiJieTime/goTimeNode1/btnTime"));
    EXPECT_EQ(dlg->Index(), 0);
    EXPECT_EQ(greys(), (std::vector<bool>{false, true, true, true}));
}

}  // namespace
}  // namespace wendle::test
