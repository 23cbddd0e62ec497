// The alliance dialog's message board against the local server: newest first with equal times in the server's order,
// the rows' badge, flag and alliance name (also after a member left), the same message not redrawn, the player menu by
// author, the scroll that closes it, the empty board, the fetch after a post and the posting dialog.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/AllianceUiFixture.h"
#include "alliance/ui/UIAlliance.h"
#include "alliance/ui/UIAllianceInfo.h"
#include "alliance/ui/UIAllianceMessage.h"
#include "alliance/ui/UIAllianceMessageItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/shared/UIPopMenu.h"

namespace wendle::test {
namespace {

using Type = UIAllianceInfo::InfoTabType;

class UIAllianceMessageTest : public AllianceUiTest {
protected:
    void SetUp() override {
        AllianceUiTest::SetUp();
        ASSERT_TRUE(Join());
        UIAllianceOpenParam param;
        param.allianceID = kJoined;
        param.allianceName = "Ab Wolves";
        param.outSelectTabIndex = static_cast<int32_t>(Type::Message);
        dialog = OpenShown<UIAlliance>("UIAlliance", std::any(param));
        ASSERT_NE(dialog, nullptr);
        board = dynamic_cast<UIAllianceMessage*>(dialog->InfoPanel()->TabDatas().at(Type::Message).panelClass.get());
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(Wait([&] { return board->MessageData().size() == 5; }));
        h.Frame();
    }
    std::vector<int64_t> Ids() const {
        std::vector<int64_t> ids;
        for (const auto& m : board->MessageData()) {
            ids.push_back(m->id);
        }
        return ids;
    }
    /// The row of message `id`, the board's list first dragged until it shows; null (a failure) when none does.
    UIAllianceMessageItem* RowOf(int64_t id) {
        return ScrollToRow<UIAllianceMessageItem>(
            presser, board->_objMessageList.get(),
            [id](UIAllianceMessageItem& row) { return row.ShowMessage() && row.ShowMessage()->id == id; });
    }
    /// The board's message `id`.
    std::shared_ptr<AllianceMessageMsg> Message(int64_t id) const {
        for (const auto& m : board->MessageData()) {
            if (m->id == id) {
                return m;
            }
        }
        ADD_FAILURE() << "no message " << id;
        return nullptr;
    }
    static std::string Sprite(const eng::Image* img) {
        const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : "";
    }
    eng::SceneObject* MenuButton(const char* name) const {
        eng::SceneObject* bg = board->_popMenu->GameObject().FindChild("imgBg");
        return bg ? bg->FindChild(name) : nullptr;
    }
    bool MenuShown() const { return Shown(board->_popMenu->GameObject().FindChild("imgBg")); }

    UIAlliance* dialog = nullptr;
    UIAllianceMessage* board = nullptr;
};

TEST_F(UIAllianceMessageTest, TheBoardListsNewestFirstAndEachRowShowsItsAuthorsBadgeOrFlag) {
    EXPECT_EQ(net.Sent("union.GetMessage"), 1u);
    EXPECT_EQ(Ids(), (std::vector<int64_t>{2, 3, 4, 1, 5})) << "3 and 4 share a time and keep the server's order";
    EXPECT_TRUE(Shown(board->_objMessageList.get()));
    EXPECT_FALSE(Shown(board->_goEmptyTip.get()));

    UIAllianceMessageItem* member = RowOf(1);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(TextOf(member->_txtMessage.get()), "welcome");
    EXPECT_EQ(TextOf(member->_txtName.get()), "Leader");
    EXPECT_EQ(member->_txtName->color(), (eng::Color{0, 1, 0, 1}));
    EXPECT_TRUE(Shown(member->_imgIcon.get()));
    EXPECT_EQ(Sprite(member->_imgIcon.get()), "union_rank_05");
    EXPECT_EQ(TextOf(member->_txtAllianceName.get()), "");
    EXPECT_EQ(TextOf(member->_txtMessageTime.get()), Util::GetDOrMShow(1700000100));

    UIAllianceMessageItem* stranger = RowOf(3);
    ASSERT_NE(stranger, nullptr);
    EXPECT_EQ(stranger->_txtName->color(), (eng::Color{0, 1, 1, 1}));
    EXPECT_EQ(Sprite(stranger->_imgIcon.get()), "u_f6");
    EXPECT_EQ(TextOf(stranger->_txtAllianceName.get()), "ab one");
    UIAllianceMessageItem* loner = RowOf(2);
    ASSERT_NE(loner, nullptr);
    EXPECT_FALSE(Shown(loner->_imgIcon.get()));
    EXPECT_EQ(TextOf(loner->_txtAllianceName.get()), "");

    // The same message again is not redrawn; once the leader has left, his message shows his flag and alliance.
    auto again = std::make_shared<AllianceMessageMsg>(*loner->ShowMessage());
    again->content = "edited";
    loner->SetFillParam(AnyRef(again), 0);
    EXPECT_EQ(TextOf(loner->_txtMessage.get()), "hello");
    dialog->InfoPanel()->Param()->baseData->member.Remove(5001);
    loner->SetFillParam(AnyRef(Message(1)), 0);
    EXPECT_EQ(Sprite(loner->_imgIcon.get()), "u_f3");
    EXPECT_EQ(TextOf(loner->_txtAllianceName.get()), "Ab Wolves");

    // The rows' alliance stays set after the board closes.
    dialog->Dispose();
    h.Frame();
    EXPECT_EQ(UIAllianceMessageItem::CurAllianceID(), kJoined);
}

TEST_F(UIAllianceMessageTest, AMessageOfAPlayerOutsideTheAllianceOpensTheMenuAndOthersCloseIt) {
    struct Case {
        int64_t id;
        bool menu;
        bool unionButton;
    };
    const Case cases[] = {{2, true, false}, {3, true, true}, {1, false, false}, {5, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The last case's menu covers the screen: a drag on the list would only close it, so it is closed first.
        TapBesideMenu(board->_popMenu->GameObject());
        UIAllianceMessageItem* row = RowOf(c.id);
        ASSERT_NE(row, nullptr);
        // An open menu first, pressed on another shown row of a stranger's message (2 or 3), away from the row
        // pressed, when one shows beside it (the members' rows further down the list show beside none).
        for (UIAllianceMessageItem* r : ShownRows<UIAllianceMessageItem>(*board->_objMessageList)) {
            const int64_t id = r->ShowMessage() ? r->ShowMessage()->id : 0;
            if (r != row && (id == 2 || id == 3) &&
                eng::test::UiDriver::InViewport(*board->_objMessageList->ScrollView, r->GameObject())) {
                Press(r->btnClick.get());
                ASSERT_TRUE(MenuShown());
                break;
            }
        }
        Press(row->btnClick.get());
        EXPECT_EQ(MenuShown(), c.menu);
        EXPECT_EQ(board->ClickMessageData() != nullptr, c.menu);
        if (c.menu) {
            EXPECT_TRUE(Shown(MenuButton("btnVisit")));
            EXPECT_TRUE(Shown(MenuButton("btnMore")));
            EXPECT_EQ(Shown(MenuButton("btnUnion")), c.unionButton);
        }
    }
    // A small scroll keeps the menu, a larger one closes it.
    Press(RowOf(3)->btnClick.get());
    board->_objMessageList->ScrollView->onValueChanged.Invoke({0, -0.1f});
    EXPECT_TRUE(MenuShown());
    board->_objMessageList->ScrollView->onValueChanged.Invoke({0, -0.2f});
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(board->ClickMessageData(), nullptr);
    // The alliance button shows the author's alliance.
    Press(RowOf(3)->btnClick.get());
    Press(MenuButton("btnUnion")->GetComponent<eng::Button>());
    EXPECT_FALSE(MenuShown());
    ASSERT_TRUE(Wait([&] {
        const auto& p = dialog->InfoPanel()->Param();
        return p && p->baseData && p->baseData->union_id == 31;
    }));
    EXPECT_EQ(net.Body("union.GetUnionInfo", net.Sent("union.GetUnionInfo") - 1),
              R"({"union_id":31,"union_name":"ab one"})");
}

TEST_F(UIAllianceMessageTest, APostFetchesTheBoardAgainEvenWhileHiddenAndAnEmptyBoardShowsItsTip) {
    board->Hide();
    CEvent::AllianceMessage sent;
    sent.type = CEvent::AllianceMessage::eType::Send;
    CEventManager::FireEvent(EventSender(nullptr), sent);
    ASSERT_TRUE(Settled("union.GetMessage"));
    EXPECT_EQ(net.Sent("union.GetMessage"), 2u);

    CEvent::AllianceMessage empty;
    empty.type = CEvent::AllianceMessage::eType::List;
    empty.msgs = std::make_shared<std::vector<std::shared_ptr<AllianceMessageMsg>>>();
    board->Show(dialog->InfoPanel()->Param());
    ASSERT_TRUE(Settled("union.GetMessage"));
    CEventManager::FireEvent(EventSender(nullptr), empty);
    EXPECT_TRUE(board->MessageData().empty());
    EXPECT_TRUE(Shown(board->_goEmptyTip.get()));
    EXPECT_FALSE(Shown(board->_objMessageList.get()));

    Press(board->btnMessage.get());
    ASSERT_TRUE(Until([&] { return ShownDialog("UIAllianceMessageSend") != nullptr; }));
}

}  // namespace
}  // namespace wendle::test
