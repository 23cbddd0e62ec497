// The small confirmation dialog and the text and notice dialogs: their buttons, payloads and
// the picture layout.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UICommonTextDialog.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/framework/UIPopupSmallDialog.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

// Each test opens a dialog through the manager or the dialog's own static call, steps frames until
// it shows, and then drives it with clicks by widget path.
class TextDialogsTest : public PopupTest {
protected:
    /// Turns the debug switch on, so the design's error lines reach the log.
    void DebugOn() { ASSERT_TRUE(wendle::test::SetDebugSwitch(true)); }
    /// Opens `T` with `payload` and steps until it shows; null when it did not (or is gone).
    template <class T>
    T* OpenWith(std::any payload) {
        // The payload is moved into a shared context, so a test may pass either a value or a
        // shared pointer as the `std::any`.
        auto ctx = std::make_shared<UIContex>(std::move(payload));
        mgr->OpenUI<T>(ctx);
        // The result of the wait is ignored on purpose: a dialog that rejects its payload never
        // shows, the wait then runs its full 320 frames, and the caller looks at what the manager
        // still holds.
        Until([this] { return mgr->Get<T>() && mgr->Get<T>()->IsShow(); });
        return mgr->Get<T>();
    }

    eng::test::UiDriver ui{h};
};

// Runs the dialog once per button; only `btn1` may reach the callback, and by then the dialog must
// be hidden.
TEST_F(TextDialogsTest, TheSmallDialogCallsBackOnlyForItsSecondButtonAfterClosing) {
    struct Case {
        const char* widget;
        bool calls;
    };
    for (const Case& c : {Case{"btn0", false}, Case{"btnClose", false}, Case{"btn1", true}}) {
        SCOPED_TRACE(c.widget);
        int calls = 0;
        // True until the callback writes it, so the check after the click passes only if the
        // callback saw the dialog hidden.
        bool shownInCallback = true;
        UIPopupSmallDialog::Open("t", "c", "a", "b", [&] {
            ++calls;
            shownInCallback = UIPopupSmallDialog::Instance()->IsShow();
        });
        ASSERT_TRUE(Until([] { return UIPopupSmallDialog::Instance() && UIPopupSmallDialog::Instance()->IsShow(); }));
        UIPopupSmallDialog* d = UIPopupSmallDialog::Instance();
        // One comparison covers all four labels: title "t", content "c", then "a" on the first
        // button and "b" on the second, which joined give "tcab".
        EXPECT_EQ(d->txtTitle->text() + d->txtContent->text() + d->txt0->text() + d->txt1->text(), "tcab");
        ASSERT_TRUE(ui.Click(std::string("UIPopupSmallDialog/") + c.widget));
        // Closing hides this dialog without destroying it, so `d` may still be read after the
        // click.
        EXPECT_FALSE(d->IsShow());
        EXPECT_EQ(calls, c.calls ? 1 : 0);
        if (c.calls) {
            EXPECT_FALSE(shownInCallback) << "called after closing";
        }
    }
}

// Opens each dialog with three payloads it cannot use and expects the same outcome for each: its
// error line in the log and no instance left in the manager.
TEST_F(TextDialogsTest, AWrongPayloadIsLoggedAndTheDialogDisposesItself) {
    DebugOn();
    struct Case {
        const char* what;
        std::function<void(std::any)> open;
        const char* line;
        std::function<bool()> gone;
        std::any other;  ///< a payload of another dialog's class
    };
    // The top notice dialog logs under the name UINoticeDialog, so two rows expect the same line.
    // Each of the two notice dialogs is given the other's data class, which shows that the classes
    // are not interchangeable even though both are built from a title and a description.
    const Case cases[] = {
        {"text dialog", [this](std::any p) { OpenWith<UICommonTextDialog>(std::move(p)); },
         "UICommonTextDialog 传参为空 请修改", [this] { return !mgr->Get<UICommonTextDialog>(); },
         NoticeDialogData("x", "y")},
        {"notice dialog", [this](std::any p) { OpenWith<UINoticeDialog>(std::move(p)); },
         "UINoticeDialog 传参为空 请修改", [this] { return !mgr->Get<UINoticeDialog>(); },
         NoticeDialogTopData("x", "y")},
        {"top notice dialog", [this](std::any p) { OpenWith<UINoticeTopDialog>(std::move(p)); },
         "UINoticeDialog 传参为空 请修改", [this] { return !mgr->Get<UINoticeTopDialog>(); },
         NoticeDialogData("x", "y")},
    };
    // No payload, a payload of no dialog's class, and one of another dialog's class.
    for (const Case& c : cases) {
        const std::any wrong[] = {std::any(), std::any(7), c.other};
        for (size_t i = 0; i < std::size(wrong); ++i) {
            SCOPED_TRACE(std::string(c.what) + " #" + std::to_string(i));
            // A new capture for each payload, so a line logged for the previous one cannot satisfy
            // this check.
            eng::test::LogCapture log;
            c.open(wrong[i]);
            // A few frames more after the open, so that the disposal has taken effect before the
            // manager is asked.
            h.RunFrames(3, kDt);
            EXPECT_TRUE(log.Contains(c.line));
            EXPECT_TRUE(c.gone()) << "disposed";
        }
    }
}

// An empty icon name hides the picture and gives the text area a width of 745; with a picture the
// area is 445 wide and its x moves from 2.5 to 153, while y and height stay the same.
TEST_F(TextDialogsTest, TheTextDialogUsesTheWideTextAreaWithoutAPicture) {
    struct Case {
        const char* icon;
        eng::Vector2 pos, size;
        bool iconShown;
    };
    for (const Case& c : {Case{"", {2.5f, -60}, {745, 408}, false}, Case{"pic", {153, -60}, {445, 408}, true}}) {
        SCOPED_TRACE(c.icon);
        CommonTextDialogData data("title", "desc");
        data.Icon = c.icon;
        data.IconRoot = "Icons/";
        // Here the payload is a shared pointer to a copy of the data; the notice dialog below
        // takes its data by value.
        UICommonTextDialog* d = OpenWith<UICommonTextDialog>(std::make_shared<CommonTextDialogData>(data));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->_title->text(), "title");
        EXPECT_EQ(d->_desc->text(), "desc");
        // Exact comparison works because 2.5 and the whole numbers used here have exact float
        // values.
        EXPECT_EQ(d->_rectDescContent->AnchoredPosition().x, c.pos.x);
        EXPECT_EQ(d->_rectDescContent->AnchoredPosition().y, c.pos.y);
        EXPECT_EQ(d->_rectDescContent->sizeDelta().x, c.size.x);
        EXPECT_EQ(d->_rectDescContent->sizeDelta().y, c.size.y);
        EXPECT_EQ(d->_imageIcon->GameObject().ActiveSelf(), c.iconShown);
        ASSERT_TRUE(ui.Click("UICommonTextDialog/btnClose"));
        // The click only starts the disposal as far as this test relies on it; a frame passes
        // before the manager is asked. The next case then opens a new dialog instead of refilling
        // this one.
        h.Frame(kDt);
        EXPECT_FALSE(mgr->Get<UICommonTextDialog>()) << "the close button disposes it";
    }
}

// Both dialogs are open together, each with its own data class and texts, although their
// registrations resolve to the same layout resource.
TEST_F(TextDialogsTest, TheTwoNoticeDialogsAreTypesOfTheirOwnOnOneLayout) {
    UINoticeDialog* n = OpenWith<UINoticeDialog>(NoticeDialogData("t1", "d1"));
    UINoticeTopDialog* top = OpenWith<UINoticeTopDialog>(std::make_shared<NoticeDialogTopData>("t2", "d2"));
    ASSERT_TRUE(n);
    ASSERT_TRUE(top);
    EXPECT_EQ(n->_txtTitle->text() + n->_txtDesc->text(), "t1d1");
    EXPECT_EQ(top->_txtTitle->text() + top->_txtDesc->text(), "t2d2");
    EXPECT_EQ(DialogRegistry::ResKey(*DialogRegistry::Of<UINoticeTopDialog>()),
              DialogRegistry::ResKey(*DialogRegistry::Of<UINoticeDialog>()));
    // `Close` hides the top dialog but leaves it with the manager, as the last check shows,
    // whereas the close button of the other disposes it.
    top->Close();
    ASSERT_TRUE(ui.Click("UINoticeDialog/btnClose"));
    h.Frame(kDt);
    EXPECT_FALSE(mgr->Get<UINoticeDialog>()) << "the close button disposes it";
    EXPECT_TRUE(mgr->Get<UINoticeTopDialog>()) << "the other type is managed apart";
}

}  // namespace
}  // namespace wendle::test
