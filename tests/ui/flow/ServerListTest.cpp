// The server list screen on a synthesised layout: the rows' texts, marks and status colours, the
// current row following the live player, the refresh on a new list, and the press.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/records/AccountRecords.gen.h"
#include "support/ListRows.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerModel.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/flow/UIChangeServer.h"
#include "ui/flow/UIServerItem.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/FrameworkFixture.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// A fixed server time that the fixture installs as the current one. Ban times are written relative
// to it, so the results don't depend on the real clock.
constexpr int64_t kNow = 1'700'000'000;

// Code and name are derived from the id: `Server(3, 2)` has code "s3" and name "N3", which appear
// as "s3-N3" in the question before a change.
std::shared_ptr<CJsonServer> Server(int32_t id, int32_t status) {
    auto s = std::make_shared<CJsonServer>();
    s->id = id;
    s->code = "s" + std::to_string(id);
    s->name = "N" + std::to_string(id);
    s->status = status;
    return s;
}

// The character record a player has on one server. `blockExpire` is compared with the server time:
// `kNow + 100` is a running ban, while `kNow - 1` and 0 are none.
std::shared_ptr<CJsonPlayedInfo> Played(const char* name, int32_t level, int64_t blockExpire) {
    auto p = std::make_shared<CJsonPlayedInfo>();
    p->name = name;
    p->level = level;
    p->block_expire = blockExpire;
    return p;
}

// Puts the server list on fake dialogs and a fake player model. Tests fill the model before
// opening the screen, then read the rows or the calls the fakes have recorded.
class ServerListTest : public FrameworkTest {
protected:
    ServerListTest() {
        UIChangeServer::RegisterClass();
        // Keys other than the two questions come back as "T:" plus the key, so a text on screen
        // shows which key was looked up. The two questions keep their placeholders, so the tests
        // can check what is filled in and in which order.
        LocalizationBridge::Install(
            [](std::string_view key, bool) {
                const std::string k(key);
                if (k == "changeservertip1") {
                    return std::string("move to {0} with {1} Lv{2}?");
                }
                if (k == "changeservertip2") {
                    return std::string("move to {0}?");
                }
                return "T:" + k;
            },
            [] { return std::string("English"); });
        // The fakes come from default member initialisers, which run before this constructor body,
        // so the ports receive real objects.
        DialogsPort::Install(dialogs);
        PlayerModelPort::Install(model);
        Utility::SetServerTime(kNow);
    }
    /// The screen open with the rows of `model->servers` laid out.
    UIChangeServer* OpenList() { return Open<UIChangeServer>(); }
    /// The row of server `id`, the list first dragged until it shows; null (a failure) when none does.
    UIServerItem* Row(UIChangeServer* dlg, int32_t id) {
        // The data pointer is tested before the id is read, because a row may not have been filled
        // yet.
        return ScrollToRow<UIServerItem>(ui, dlg->_svf,
                                         [id](UIServerItem& row) { return row.Data() && row.Data()->id == id; });
    }
    /// Presses the row of server `id` through the presser.
    void PressRow(UIChangeServer* dlg, int32_t id) {
        // An ASSERT in this void helper ends the helper, not the calling test, so a failed press
        // is reported and the test then goes on.
        UIServerItem* row = Row(dlg, id);
        ASSERT_NE(row, nullptr) << id;
        ASSERT_TRUE(PressShown(ui, row->btnBg->GameObject())) << id;
    }
    // A null reference counts as not shown, as does an object whose own active flag is off.
    static bool Shown(const eng::Ref<eng::SceneObject>& o) { return o && o->ActiveSelf(); }

    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakePlayerModel> model = std::make_shared<FakePlayerModel>();
    eng::test::UiDriver ui{h};
};

TEST_F(ServerListTest, RowsShowTheServerTheCharacterTheMarksAndTheStatusColour) {
    struct Case {
        int32_t status;
        eng::Color colour;
    };
    // Status 2 is green and 3 is red. Both 1 and 4 are expected in cyan, so values on either side
    // of the two special ones share the remaining colour.
    const std::vector<Case> cases{{2, {0, 1, 0, 1}}, {3, {1, 0, 0, 1}}, {1, {0, 1, 1, 1}}, {4, {0, 1, 1, 1}}};
    for (size_t i = 0; i < cases.size(); ++i) {
        // Ids start at 1 while the cases start at 0, so case i is server i + 1. The checks below
        // rely on that shift.
        model->servers.push_back(Server(static_cast<int32_t>(i + 1), cases[i].status));
    }
    // Server 1 is the current one, server 2 has a running ban, server 3 a ban that is over, and
    // server 4 has no character.
    model->curServerId = 1;
    model->played[1] = Played("Ann", 12, 0);
    model->played[2] = Played("Bob", 7, kNow + 100);  // banned
    model->played[3] = Played("Cy", 3, kNow - 1);     // a ban that ended a second ago
    auto* dlg = OpenList();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->_svf);
    ASSERT_EQ(dlg->_svf->ItemsParams().Count(), static_cast<int32_t>(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].status);
        UIServerItem* row = Row(dlg, static_cast<int32_t>(i + 1));
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->txtSvrStatus && row->txtSvrName && row->txtUserName && row->txtUserLv);
        EXPECT_EQ(row->txtSvrName->text(), "N" + std::to_string(i + 1));
        EXPECT_EQ(row->txtSvrStatus->text(), "T:status_name" + std::to_string(cases[i].status));
        const eng::Color& c = row->txtSvrStatus->color();
        // The four components are copied into vectors so that one comparison covers them all and a
        // failure prints the numbers.
        EXPECT_EQ((std::vector<float>{c.r, c.g, c.b, c.a}),
                  (std::vector<float>{cases[i].colour.r, cases[i].colour.g, cases[i].colour.b, cases[i].colour.a}));
        // Index 0 is server 1, the current one, and index 1 is server 2, the banned one. Comparing
        // against the condition also proves that the marks are off on the other rows, including
        // server 3, whose ban ended a second ago.
        EXPECT_EQ(Shown(row->goCur), i == 0);
        EXPECT_EQ(Shown(row->goBan), i == 1);
    }
    EXPECT_EQ(Row(dlg, 3)->txtUserName->text(), "Cy");
    EXPECT_EQ(Row(dlg, 3)->txtUserLv->text(), "Lv.3");
    // Without a record, name and level must be empty texts. The level has no bare "Lv." left over.
    EXPECT_EQ(Row(dlg, 4)->txtUserName->text(), "") << "no character on that server";
    EXPECT_EQ(Row(dlg, 4)->txtUserLv->text(), "");
}

TEST_F(ServerListTest, TheCurrentRowFollowsTheLivePlayerAndANewListRefills) {
    model->servers = {Server(1, 2), Server(2, 2)};
    model->curServerId = 1;
    model->played[1] = Played("Ann", 12, 0);
    model->played[2] = Played("Bob", 7, 0);
    auto* dlg = OpenList();
    ASSERT_NE(dlg, nullptr);
    // The live player now differs from the stored record, which still says Ann, level 12. The
    // current server's row has to show the live values.
    model->name = "Ann the Great";
    model->userLv = 13;
    // The records are the same objects as before, so this also checks that a refresh rebuilds the
    // row texts when the list itself has not changed.
    dlg->_RefreshContent();  // the same records again
    h.RunFrames(2);
    ASSERT_NE(Row(dlg, 1), nullptr);
    EXPECT_EQ(Row(dlg, 1)->txtUserName->text(), "Ann the Great");
    EXPECT_EQ(Row(dlg, 1)->txtUserLv->text(), "Lv.13");
    EXPECT_EQ(Row(dlg, 2)->txtUserName->text(), "Bob") << "other rows keep their character";

    // The model is replaced before the event is fired, because the screen reads the servers from
    // the model when it reacts.
    model->servers = {Server(1, 2), Server(2, 2), Server(5, 3)};
    CEventManager::FireEvent(EventSender(this), CEvent::ServerInfoUpdate{});
    dlg->_svf->RefreshItems(true);
    // Gives the list two frames to lay out the new rows before the row is searched for.
    h.RunFrames(2);
    EXPECT_NE(Row(dlg, 5), nullptr) << "a new server list refills the shown screen";

    dlg->_OnClickClose();
    h.RunFrames(2);
    // Passes whether the closed dialog has been removed from the manager or is still kept there
    // hidden.
    EXPECT_FALSE(mgr->Get<UIChangeServer>() && mgr->Get<UIChangeServer>()->IsShow());
}

TEST_F(ServerListTest, APressAsksBeforeTheChangeExceptOnTheCurrentOrABannedServer) {
    // One server for each outcome of a press: 1 is current, 2 is banned, 3 has a character whose
    // ban is over, and 4 has no character.
    model->servers = {Server(1, 2), Server(2, 2), Server(3, 2), Server(4, 2)};
    model->curServerId = 1;
    model->played[2] = Played("Bob", 7, kNow + 100);
    model->played[3] = Played("Cy", 3, kNow - 1);
    auto* dlg = OpenList();
    ASSERT_NE(dlg, nullptr);
    // The rows and their buttons are verified before the first press, so a missing one is reported
    // as such and not as a press without effect.
    for (int32_t id : {1, 2, 3, 4}) {
        ASSERT_NE(Row(dlg, id), nullptr) << id;
        ASSERT_TRUE(Row(dlg, id)->btnBg);
    }

    PressRow(dlg, 1);
    EXPECT_TRUE(dialogs->calls.empty()) << "the current server";

    // A banned server gives a message in the error style and no question. It is the first call
    // recorded, since the press on the current server left the list empty.
    PressRow(dlg, 2);
    ASSERT_EQ(dialogs->calls.size(), 1u);
    EXPECT_EQ(dialogs->calls[0].kind, "message");
    EXPECT_EQ(dialogs->calls[0].texts, std::vector<std::string>{"T:system_tips_48"});
    EXPECT_EQ(dialogs->calls[0].style, static_cast<int32_t>(EMessageTipsStyle::ERROR));

    PressRow(dlg, 3);
    ASSERT_EQ(dialogs->Of("open2").size(), 1u);
    // The texts are in the order title, question, first button, second button. With a character
    // the longer question is used: {0} is "s3-N3", {1} is "Cy" and {2} is 3.
    EXPECT_EQ(dialogs->Of("open2")[0].texts,
              (std::vector<std::string>{"T:changeserverbtn_label", "move to s3-N3 with Cy Lv3?", "T:btn_cancel",
                                        "T:btn_ok"}));
    // The first button is cancel, so no change may have been requested.
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    EXPECT_TRUE(model->changeRequests.empty()) << "cancel";

    PressRow(dlg, 4);
    // The fake keeps earlier calls, so the second question is at index 1. It uses the shorter text
    // because there is no character to name.
    ASSERT_EQ(dialogs->Of("open2").size(), 2u);
    EXPECT_EQ(dialogs->Of("open2")[1].texts[1], "move to s4-N4?");
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button2));
    // The whole list is compared: one request in total, for server 4, and none left over from the
    // cancelled question.
    EXPECT_EQ(model->changeRequests, std::vector<int32_t>{4});
}

}  // namespace
}  // namespace wendle::test
