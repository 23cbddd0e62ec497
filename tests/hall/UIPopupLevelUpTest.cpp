// The level-up pop-up: the level it shows from its context or the player, its layer, and the OK button.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Life.h"
#include "engine/json/RecordMapper.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSnapshot.h"
#include "hall/UIPopupLevelUp.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/UiDriver.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/UIContex.h"

namespace wendle::test {
namespace {

// Opens the real dialog class for a player at level 7 and checks both the text field and the drawn
// snapshot.
class UIPopupLevelUpTest : public FrameworkTest {
protected:
    // The class must be registered before any test opens it. EXPECT is used because a fatal ASSERT
    // cannot return from a constructor.
    UIPopupLevelUpTest() {
        UIPopupLevelUp::RegisterClass();
        auto player = eng::json::ParseRecord<CJsonPlayer>(R"({"base2":{"level":7}})");
        EXPECT_TRUE(player) << player.error();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = *player;
    }
    /// The drawn widget whose path ends in `/name`, or null.
    static const eng::UiSnapshotWidget* Drawn(const eng::UiSnapshot& snap, const std::string& name) {
        for (const eng::UiSnapshotCanvas& c : snap.canvases) {
            for (const eng::UiSnapshotWidget& w : c.widgets) {
                // The slash makes the whole last part of the path match: "txtLevel" fits
                // "a/txtLevel" but not "a/mytxtLevel".
                if (w.path.size() > name.size() && w.path.ends_with("/" + name)) {
                    return &w;
                }
            }
        }
        return nullptr;
    }

    eng::test::UiDriver ui{h};
};

TEST_F(UIPopupLevelUpTest, ShowsTheContextsLevelFromOneOnElseTheCurrentLevel) {
    struct Case {
        const char* what;
        bool context;
        int32_t tab;
        const char* shown;
    };
    // The contexts' levels differ from the player's 7, so a wrong fallback is visible. The
    // boundary lies between 0, which gives "7", and 1, which gives "1".
    const Case cases[] = {
        {"the new level", true, 13, "13"},
        {"level 1 is a level", true, 1, "1"},
        {"tab 0: the current level", true, 0, "7"},
        {"a negative tab: the current level", true, -2, "7"},
        {"no context: the current level", false, 0, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<UIContex> ctx;
        if (c.context) {
            ctx = std::make_shared<UIContex>();
            ctx->tabIndex = c.tab;
        }
        UIPopupLevelUp* dlg = Open<UIPopupLevelUp>(ctx);
        ASSERT_NE(dlg, nullptr);
        // Layers are compared by address, so this asks for the very same layer object.
        EXPECT_EQ(dlg->GetLayer(), &CUILayer::DIALOGUE_WINDOW);
        ASSERT_NE(dlg->_txtLevel, nullptr);
        EXPECT_EQ(dlg->_txtLevel->text(), c.shown);
        const eng::UiSnapshot snap = ui.Snapshot();  // the widget found points into it
        const eng::UiSnapshotWidget* drawn = Drawn(snap, "txtLevel");
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->text, c.shown) << "what the player sees";
        // Closes this case's dialog and lets a frame pass, so the next case opens with its own
        // context.
        dlg->Dispose();
        h.Frame();
    }
}

TEST_F(UIPopupLevelUpTest, OkDestroysTheDialog) {
    auto ctx = std::make_shared<UIContex>();
    ctx->tabIndex = 13;
    UIPopupLevelUp* dlg = Open<UIPopupLevelUp>(ctx);
    ASSERT_NE(dlg, nullptr);
    // This reference turns false once the object is destroyed, which a raw pointer could not show.
    eng::Ref<UIPopupLevelUp> ref(dlg);
    ASSERT_TRUE(ui.Click("UIPopupLevelUp/btnOK"));
    // The instance is cleared by the press itself, before the waiting below.
    EXPECT_EQ(UIPopupLevelUp::Instance(), nullptr);
    // The press's own frames may have freed it already: it is read only through the reference.
    EXPECT_TRUE(!ref || ref->disposed());
    h.RunUntil([&] { return !ref; }, 10);
    EXPECT_FALSE(ref) << "destroyed, not only closed";
    // The snapshot is a temporary, so the returned pointer is only compared here and not read.
    EXPECT_EQ(Drawn(ui.Snapshot(), "txtLevel"), nullptr);
}

}  // namespace
}  // namespace wendle::test
