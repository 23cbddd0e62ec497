// The world map's confirmation dialog beside the shared one: texts, callbacks and cached
// texts of their own.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "support/ports/FakeDialogs.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupSlgDialog.h"

namespace wendle::test {
namespace {

using B = EButtonType;

// Each test opens the dialogs through static calls, steps frames until they show, then reads the
// texts from the live instances. The callbacks append to one list, so its contents show which
// dialog answered, in what order and with which button value. The helpers here reach the shared
// dialog, and Shown() also copes with its instance being null before loading.
class UIPopupSlgDialogTest : public PopupTest {
protected:
    static UIPopupDialog* D() { return UIPopupDialog::Instance(); }
    static bool Shown() { return D() && D()->IsShow(); }

    eng::test::UiDriver ui{h};
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
};

TEST_F(UIPopupSlgDialogTest, ClosePopWithoutALiveDialogDoesNothing) {
    UIPopupSlgDialog::ClosePop();
    EXPECT_FALSE(UIPopupSlgDialog::Instance());
    // An empty registry shows that closing did not create the dialog just to close it.
    EXPECT_TRUE(mgr->Registered().empty());
}

TEST_F(UIPopupSlgDialogTest, TheWorldMapDialogAndTheSharedOneKeepTheirOwnTextsAndCallbacks) {
    std::vector<std::string> calls;
    UIPopupDialog::Open2("shared", "c", "a", "b", [&](B bt) { calls.push_back("shared " + std::to_string(int(bt))); });
    UIPopupSlgDialog::Open2("map", "m", "x", "y", [&](B) { calls.push_back("map first"); });
    // This replaces the pending map request before any frame has run, so neither the title "map"
    // nor its callback may appear later.
    UIPopupSlgDialog::Open2("map2", "m2", "x2", "y2", [&](B bt) { calls.push_back("map " + std::to_string(int(bt))); });
    ASSERT_TRUE(
        Until([] { return Shown() && UIPopupSlgDialog::Instance() && UIPopupSlgDialog::Instance()->IsShow(); }));
    EXPECT_EQ(D()->txtTitle->text(), "shared");
    EXPECT_EQ(UIPopupSlgDialog::Instance()->txtTitle->text(), "map2");
    EXPECT_EQ(UIPopupSlgDialog::Instance()->Name(), "UIPopupSlgDialog");
    // Closing from code still answers the callback, with button value 0, hence "map 0".
    UIPopupSlgDialog::ClosePop();
    EXPECT_EQ(calls, std::vector<std::string>{"map 0"}) << "only the second world-map callback";
    ASSERT_TRUE(ui.Click("UIPopupDialog/btn1"));
    EXPECT_EQ(calls, (std::vector<std::string>{"map 0", "shared 2"}));

    UIPopupSlgDialog::ShowBuyTicket(nullptr);
    // It follows the ticket call with no frame between, so the month card's text must win. Both
    // calls must accept a null callback.
    UIPopupSlgDialog::ShowBuyMonthCard(nullptr);
    ASSERT_TRUE(Until([] { return UIPopupSlgDialog::Instance()->IsShow(); }));
    EXPECT_EQ(UIPopupSlgDialog::Instance()->txtDesc->text(), "T:monthcardtips4") << "not the ticket's, nor empty";
    EXPECT_TRUE(UIPopupDialog::cachedTexts()._buyMonthCardTitle.empty()) << "the shared dialog's texts are its own";
}

}  // namespace
}  // namespace wendle::test
