// The line a road prints of a dialog it asked for by name: "open" only while the dialog is shown.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "DialogStartup.h"
#include "RoadLines.h"
#include "support/EngineHarness.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIWaiting.h"
#include "Wiring.h"

namespace wendle::test {
namespace {

using app::OpenedLine;
using app::OpenedOrNotBuilt;

// One dialog is looked at before it opens, while it is shown and after it closes. The settled flag
// is checked beside the wording: it is true for "open" and for "not built", and false only for
// "not shown", the one state of the three that a later frame may still change.
TEST(RoadLinesTest, AnOpenLineOnlyForAShownDialogAndANameNoClassHasIsNotBuilt) {
    struct Case {
        const char* name;
        const char* line;
        bool settled;
    };
    const auto check = [](const std::vector<Case>& cases, const char* when) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(when) + ": " + c.name);
            EXPECT_EQ(OpenedLine(c.name), c.line);
            EXPECT_EQ(OpenedOrNotBuilt(c.name), c.settled);
        }
    };
    eng::test::EngineHarness h;
    app::DialogStartup startup(false);
    app::Wiring::InstallPorts();
    CUIManager* mgr = CUIManager::Current();
    ASSERT_TRUE(mgr);
    // The empty name is handled as a name no class has, so the line keeps two spaces where the
    // name would stand.
    check({{"UIWaiting", "asked for UIWaiting (not shown)", false},
           {"UINoSuchDialog", "asked for UINoSuchDialog (not built)", true},
           {"", "asked for  (not built)", true}},
          "before the open");

    DialogsPort::Current()->OpenUI("UIWaiting", nullptr, false);
    ASSERT_TRUE(h.RunUntil([mgr] { return mgr->Get<UIWaiting>() && mgr->Get<UIWaiting>()->IsShow(); }, 10));
    // The name with its namespace finds the same dialog, and the line repeats it as it was asked.
    // UIPopupTips was not opened, so it stays unsettled whatever else is shown.
    check({{"UIWaiting", "open UIWaiting", true},
           {"wendle::UIWaiting", "open wendle::UIWaiting", true},
           {"UIPopupTips", "asked for UIPopupTips (not shown)", false},
           {"UINoSuchDialog", "asked for UINoSuchDialog (not built)", true}},
          "while it is shown");

    mgr->Get<UIWaiting>()->Close();
    // A closed dialog may be gone from the manager or kept there hidden, and the wait accepts
    // both.
    ASSERT_TRUE(h.RunUntil([mgr] { return !mgr->Get<UIWaiting>() || !mgr->Get<UIWaiting>()->IsShow(); }, 10));
    check({{"UIWaiting", "asked for UIWaiting (not shown)", false}}, "once it is closed");
}

}  // namespace
}  // namespace wendle::test
