// The notice dialogs on synthesised layouts: the class tabs with their red dots, the shown
// notice, a row's press, the close events, and the pager's buttons.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/NoticeMgr.h"
#include "engine/app/LocalSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "net/records/AccountRecords.gen.h"
#include "support/ButtonPress.h"
#include "support/ListRows.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/flow/UINoticeItem.h"
#include "ui/flow/UIPopupNotice.h"
#include "ui/flow/UIPopupNotice2.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/images/UINetRawImage.h"

namespace wendle::test {
namespace {

using Notices = NoticeMgr::Notices;

// Title and content are derived from the id, so a displayed text identifies its notice:
// `Notice(2)` has title "t2" and content "c2". `extraData` exists even without a class or picture;
// those keys are added just when an argument is given, which lets the tests tell a missing key
// from a set one.
std::shared_ptr<CJsonAnnounce> Notice(int64_t id, const char* classify = nullptr, const char* img = nullptr) {
    auto n = std::make_shared<CJsonAnnounce>();
    n->id = id;
    n->title = "t" + std::to_string(id);
    n->content = "c" + std::to_string(id);
    n->extraData = std::make_shared<eng::OrderedMap<std::string, std::string>>();
    if (classify) {
        n->extraData->InsertOrAssign("classify", classify);
    }
    if (img) {
        n->extraData->InsertOrAssign("img", img);
    }
    return n;
}

// Opens the notice dialogs with a given list and records their events as strings in one vector, so
// that a test can check the order across the two event types as well as their number.
class NoticeDialogsTest : public FrameworkTest {
protected:
    NoticeDialogsTest() {
        UIPopupNotice2::RegisterClass();
        UIPopupNotice::RegisterClass();
        CEventManager::RegEventHandler<CEvent::NoticeClickOnce>(
            &owner, [this](const EventSender&, CEvent::NoticeClickOnce e) {
                // The event may carry no notice, which is logged as "click none"; otherwise the id
                // is appended, as in "click 2".
                events.push_back(e.notice ? "click " + std::to_string(e.notice->id) : "click none");
            });
        CEventManager::RegEventHandler<CEvent::NoticeShowEnd>(
            &owner, [this](const EventSender&, CEvent::NoticeShowEnd) { events.push_back("end"); });
    }
    template <class T>
    T* OpenWith(Notices list) {
        // The list is taken by value and moved into the dialog's context. Its elements are shared
        // pointers, so a dialog that marks a notice as seen changes the same object the test still
        // holds.
        return Open<T>(std::make_shared<UIContex>(std::make_shared<Notices>(std::move(list))));
    }
    // A null object counts as not shown, so a false result alone doesn't prove that the object
    // exists. The active flag read is the object's own, not that of its parents.
    static bool Shown(eng::SceneObject* o) { return o && o->ActiveSelf(); }

    CEventOwner owner;
    std::vector<std::string> events;
    eng::test::UiDriver ui{h};
};

TEST_F(NoticeDialogsTest, TabsListTheirClassesAndTheFirstNoticeShows) {
    // The four notices cover the sorting: number 1 has no class and joins number 4 under class 1,
    // number 2 goes under class 2, and number 3 under class 3, which has no tab.
    Notices list = {Notice(1), Notice(2, "2", "http://127.0.0.1:1/p.png"), Notice(3, "3"), Notice(4, "1")};
    // Number 4 is marked as seen beforehand. Opening the dialog shows number 1, so nothing on the
    // first tab is left unseen and its red dot must be off.
    list[3]->IsDisplayed = true;
    auto* dlg = OpenWith<UIPopupNotice2>(list);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->_tabs && dlg->_svf && dlg->_txtDes && dlg->_netImage);
    const auto& dic = dlg->NoticeDic();
    // The size is asserted because the next line reads the first element.
    ASSERT_EQ(dic.at(1).size(), 2u) << "a notice without a class is on the first tab";
    EXPECT_EQ(dic.at(1)[0]->id, 1);
    EXPECT_EQ(dic.at(2).size(), 1u);
    EXPECT_EQ(dic.at(3).size(), 1u);
    EXPECT_EQ(dlg->_txtDes->text(), "c1");
    EXPECT_EQ(NoticeMgr::Instance()->LastShowNotice(), list[0]);
    EXPECT_TRUE(list[0]->IsDisplayed) << "shown means seen";
    EXPECT_FALSE(Shown(dlg->_goRed0)) << "every notice of tab 0 is seen";
    EXPECT_TRUE(Shown(dlg->_goRed1));
    EXPECT_FALSE(Shown(&dlg->_netImage->GameObject())) << "no picture for a notice without one";
    EXPECT_EQ(dlg->_svf->ItemsParams().Count(), 2);

    // Tab indices start at 0 and classes at 1, so tab 1 lists class 2.
    ASSERT_TRUE(PressTab(ui, dlg->_tabs, 1));
    EXPECT_EQ(dlg->_txtDes->text(), "c2");
    EXPECT_FALSE(Shown(dlg->_goRed1));
    EXPECT_TRUE(Shown(&dlg->_netImage->GameObject()));
    EXPECT_EQ(dlg->_netImage->FixedCNDPath, "http://127.0.0.1:1/p.png") << "a web address is fetched from there";
    ASSERT_EQ(dlg->_svf->ItemsParams().Count(), 1) << "class 3 is on neither tab";
    // Compares addresses: the row's parameter must be the very notice from the list, not a copy
    // with equal fields.
    EXPECT_EQ(dlg->_svf->ItemsParams().At(0).Get<CJsonAnnounce>(), list[1].get());
}

TEST_F(NoticeDialogsTest, APictureByNameComesFromTheContentServer) {
    // A plain file name goes to `CDNRes` and leaves the fixed path empty, whereas the web address
    // in the previous test ends up in `FixedCNDPath`.
    auto* dlg = OpenWith<UIPopupNotice2>({Notice(1, nullptr, "banner.png")});
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->_netImage);
    EXPECT_TRUE(Shown(&dlg->_netImage->GameObject()));
    EXPECT_EQ(dlg->_netImage->CDNRes, "banner.png");
    EXPECT_TRUE(dlg->_netImage->FixedCNDPath.empty());
}

TEST_F(NoticeDialogsTest, ARowPressShowsItsNoticeAndClosingEndsTheShow) {
    Notices list = {Notice(1), Notice(2)};
    auto* dlg = OpenWith<UIPopupNotice2>(list);
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->_svf->ItemsParams().Count(), 2);
    // The row is found by its notice, not by its position, because the list may have to be
    // scrolled before the row is there to press.
    UINoticeItem* second =
        ScrollToRow<UINoticeItem>(ui, dlg->_svf, [&list](UINoticeItem& row) { return row.Notice() == list[1]; });
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->Selected());
    EXPECT_TRUE(second->goRed && second->goRed->ActiveSelf()) << "unseen";
    ASSERT_TRUE(second->button);
    // One press has to change four things together: the manager's last shown notice, the content
    // text, the row's selection and its red dot.
    ASSERT_TRUE(PressShown(ui, second->button->GameObject()));
    EXPECT_EQ(NoticeMgr::Instance()->LastShowNotice(), list[1]);
    EXPECT_EQ(dlg->_txtDes->text(), "c2");
    EXPECT_TRUE(second->Selected());
    EXPECT_FALSE(second->goRed->ActiveSelf());
    // "x" is the default passed to the lookup, so getting it back means nothing was stored under
    // the key when the notice was marked as seen.
    EXPECT_EQ(eng::LocalSettings::Get().GetString(NoticeMgr::_noticeKeyGame, "x"), "x")
        << "a dialog list is not the manager's";

    // Events from the opening and the row press are dropped, so the comparison below sees what
    // closing alone fires.
    events.clear();
    dlg->_OnClickClose();
    // Order matters: the click event without a notice comes first, then the end of the show. The
    // last shown notice is reset as well.
    EXPECT_EQ(events, (std::vector<std::string>{"click none", "end"}));
    EXPECT_EQ(NoticeMgr::Instance()->LastShowNotice(), nullptr);
    EXPECT_TRUE(dlg->disposed());
}

TEST_F(NoticeDialogsTest, ThePagerShowsOneNoticeAtATimeWithinTheList) {
    auto* dlg = OpenWith<UIPopupNotice>({Notice(1), Notice(2), Notice(3)});
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->_txtDes && dlg->_goPre && dlg->_goNext);
    EXPECT_EQ(dlg->_txtDes->text(), "c1");
    // On the first notice there is nothing to go back to, so the previous button is hidden; on the
    // last one the next button is.
    EXPECT_FALSE(dlg->_goPre->ActiveSelf());
    EXPECT_TRUE(dlg->_goNext->ActiveSelf());
    // Three steps from index 0 in a list of three go to 1, then 2, and the third must stay at 2
    // instead of running past the end.
    dlg->_OnClickNext();
    dlg->_OnClickNext();
    dlg->_OnClickNext();
    EXPECT_EQ(dlg->Index(), 2) << "kept within the list";
    EXPECT_EQ(dlg->_txtDes->text(), "c3");
    EXPECT_TRUE(dlg->_goPre->ActiveSelf());
    EXPECT_FALSE(dlg->_goNext->ActiveSelf());
    dlg->_OnClickPre();
    EXPECT_EQ(dlg->_txtDes->text(), "c2");
    events.clear();
    dlg->_OnClickClose();
    // Unlike the tabbed dialog, the pager fires no click event on closing, just the end.
    EXPECT_EQ(events, std::vector<std::string>{"end"});
}

}  // namespace
}  // namespace wendle::test
