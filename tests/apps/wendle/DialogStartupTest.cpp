// The client's start-up of the dialog framework: the manager in its slot, opens by name through
// the dialogs port, and the UI snapshot file.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/Global.h"
#include "app/ports/DialogsPort.h"
#include "DialogStartup.h"
#include "support/EngineHarness.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIWaiting.h"
#include "Wiring.h"

namespace wendle::test {
namespace {

// The start-up object is declared after the harness, so it is destroyed first, while the engine it
// runs on still exists.
TEST(DialogStartupTest, TheManagerOpensDialogsByNameThroughThePortAndTheSnapshotIsWritten) {
    eng::test::EngineHarness h;
    app::DialogStartup startup(false);
    app::Wiring::InstallPorts();
    CUIManager* mgr = CUIManager::Current();
    ASSERT_TRUE(mgr);
    ASSERT_TRUE(mgr->gameTimer()) << "the purge timer runs";
    ASSERT_TRUE(Global::asset_loader_plus());
    ASSERT_TRUE(Global::coroutine());

    DialogContext ctx;
    ctx.tabIndex = 2;
    DialogsPort::Current()->OpenUI("UIWaiting", &ctx, false);
    // The open need not finish inside the call, so frames run until the manager holds the dialog;
    // the lines below dereference it and rely on this wait.
    ASSERT_TRUE(h.RunUntil([mgr] { return mgr->Get<UIWaiting>() != nullptr; }, 10));
    ASSERT_TRUE(mgr->Get<UIWaiting>()->uicontext);
    // The context went in with tab 2, so reading 0 here means the open used the tab up, and
    // showing the dialog again cannot apply it twice.
    EXPECT_EQ(mgr->Get<UIWaiting>()->uicontext->tabIndex, 0) << "the tab reached the dialog once";

    const std::string path = h.sandbox() + "/snapshot.json";
    ASSERT_TRUE(app::DialogStartup::WriteSnapshot(path));
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("\"canvases\""), std::string::npos);
    // The parent folders do not exist, and the write must report that by returning false.
    EXPECT_FALSE(app::DialogStartup::WriteSnapshot(h.sandbox() + "/no/such/folder/snapshot.json"));
}

}  // namespace
}  // namespace wendle::test
