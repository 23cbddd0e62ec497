// The alliance war's own chat window and store: separate dialogs of their own layer beside the hall's chat and the
// exchange store, the store's tabs from the unlocked store features, the tab the jump asks for, and no tab at all.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/war/UIChatGVG.h"
#include "alliance/ui/war/UIMultiStoreDialogUnionWar.h"
#include "alliance/ui/war/WarScreensFixture.h"
#include "config/tables/JCFunction.gen.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "guide/FunctionMgr.h"
#include "hall/HallDialogs.h"
#include "ui/common/widgets/TabButtonGroup.h"

namespace wendle::test {
namespace {

/// A feature row below `base`, opening `ui` with `param`.
std::string Row(int id, int base, const std::string& ui, const std::string& param, int order) {
    // The result is one member of the table's "function" object, with no comma of its own, so the
    // caller puts the separators in. Except for the inner id, the values go in as quoted strings,
    // numbers included. The strings are spliced in unescaped, so ui and param must not contain
    // quotes or backslashes. Row(10020, 10019, "", "100", 1) yields the key "10020" with
    // baseFuncID "10019" and the name func_10020, which is also the text key of its tab.
    return "\"" + std::to_string(id) + R"(": {"id": )" + std::to_string(id) + R"(, "extraData": {"funcID": ")" +
           std::to_string(id) + R"(", "baseFuncID": ")" + std::to_string(base) + R"(", "name": "func_)" +
           std::to_string(id) + R"(", "uiName": ")" + ui + R"(", "uiOpenParam": ")" + param + R"(", "order": ")" +
           std::to_string(order) + "\"}}";
}

// Adds the hall's dialogs and a function table chosen per test to the joined alliance of the base
// fixture.
class UIAllianceWarVariantsTest : public WarScreensTest {
protected:
    // The constructor runs before SetUp, so the dialog names are registered before a test opens
    // one by name.
    UIAllianceWarVariantsTest() { RegisterHallDialogs(); }
    // The function manager is a singleton and outlives the test; the empty source keeps this
    // test's rows from reaching the next one.
    ~UIAllianceWarVariantsTest() override { FunctionMgr::Instance()->SetTableSource({}); }

    /// The function table: the store feature 10019 with `children`, the war 10072 and the war store 10073.
    static void Functions(const std::vector<std::string>& children) {
        // The text opens two objects that stay open until the closing braces are added at the
        // parse. The war store's row carries "101" as its open parameter, the group its jump asks
        // for.
        std::string json = R"({"function": {)" + Row(10019, 0, "UIMultiStoreDialog", "", 1) + "," +
                           Row(10072, 0, "UIAllianceWar", "", 2) + "," +
                           Row(10073, 0, "UIMultiStoreDialogUnionWar", "101", 3);
        // Each child brings its comma in front, so an empty list still leaves valid JSON.
        for (const std::string& child : children) {
            json += "," + child;
        }
        auto table = eng::json::ParseRecord<JCFunction>(json + "}}");
        ASSERT_TRUE(table) << table.error();
        // The source captures the shared pointer by value, so the rows live as long as the source
        // is installed, after this function has returned.
        std::shared_ptr<JCFunction> rows = *table;
        FunctionMgr::Instance()->SetTableSource([rows] { return rows; });
    }
    static std::vector<std::string> Labels(const UIMultiStoreDialog& store) {
        std::vector<std::string> out;
        for (const auto& tab : store.TabButtons()) {
            // A tab without a label still adds an entry, which keeps the positions in the result
            // equal to the tab indexes.
            const eng::SceneObject* label = tab ? tab->GameObject().FindChild("txtButton") : nullptr;
            out.push_back(TextOf(label ? label->GetComponent<eng::Text>() : nullptr));
        }
        return out;
    }
};

TEST_F(UIAllianceWarVariantsTest, TheWarChatIsAFreeDialogBesideTheHallChatWhoseTabStays) {
    auto* hall = OpenShown<UIChat>("UIChat");
    ASSERT_NE(hall, nullptr);
    // The hall's chat is put on tab 0 first, so that it differs from the tab 1 the war chat opens
    // on; a tab shared by both would show in the checks below.
    hall->OnTabChange(0);
    auto ctx = std::make_shared<UIContex>(1, std::any());
    mgr->OpenUI("UIChatGVG", ctx, false);
    ASSERT_TRUE(Until([&] { return ShownDialog("UIChatGVG") != nullptr; }));
    auto* war = dynamic_cast<UIChatGVG*>(ShownDialog("UIChatGVG"));
    ASSERT_NE(war, nullptr);
    // Both pointers are brought to the common base to compare the objects themselves: one dialog
    // reused under two names would give the same address.
    EXPECT_NE(static_cast<CGameUI*>(war), static_cast<CGameUI*>(hall));
    EXPECT_EQ(war->GetLayer(), &CUILayer::FREE_UI);
    EXPECT_EQ(hall->GetLayer(), &CUILayer::DIALOGUE_WINDOW);
    EXPECT_EQ(war->TabIdx(), 1) << "the alliance channel";
    EXPECT_EQ(hall->TabIdx(), 0);
    EXPECT_TRUE(hall->IsShow());
}

TEST_F(UIAllianceWarVariantsTest, TheWarStoreJumpMakesOneTabPerUnlockedStoreFeatureAndSelectsTheAskedGroup) {
    // The parameters 100, 101 and 102 give the tabs the indexes 0, 1 and 2 in the order of the
    // rows.
    Functions({Row(10020, 10019, "", "100", 1), Row(10021, 10019, "", "101", 2), Row(10022, 10019, "", "102", 3)});
    texts.texts["func_10020"] = "Daily";
    texts.texts["func_10021"] = "Weekly";
    texts.texts["func_10022"] = "Medal";
    // Reading the features in, as the login does.
    ASSERT_EQ(FunctionMgr::Instance()->GetAllChildFunc(10019, true), (std::vector<int32_t>{10020, 10021, 10022}));
    // The jump goes by the row of 10073: its uiName picks the dialog and its uiOpenParam "101" the
    // tab, which belongs to 10021 at index 1.
    FunctionMgr::Instance()->JumpFunc(10073);
    ASSERT_TRUE(Until([&] { return ShownDialog("UIMultiStoreDialogUnionWar") != nullptr; }));
    auto* store = dynamic_cast<UIMultiStoreDialogUnionWar*>(ShownDialog("UIMultiStoreDialogUnionWar"));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetLayer(), &CUILayer::FREE_UI);
    EXPECT_EQ(store->TabFuncs(), (std::vector<int32_t>{10020, 10021, 10022}));
    EXPECT_EQ(Labels(*store), (std::vector<std::string>{"Daily", "Weekly", "Medal"}));
    EXPECT_EQ(store->SelectedTab(), 1) << "the group the war store's feature names";
    // The selected tab's button cannot be pressed again, while the others stay open to a press.
    EXPECT_FALSE(store->TabButtons()[1]->interactable());
    EXPECT_TRUE(store->TabButtons()[0]->interactable());

    // The exchange store opened by its own name is another dialog, on its own layer.
    mgr->OpenUI("UIMultiStoreDialog", std::make_shared<UIContex>(std::any(std::string("102"))), false);
    ASSERT_TRUE(Until([&] { return ShownDialog("UIMultiStoreDialog") != nullptr; }));
    auto* plain = dynamic_cast<UIMultiStoreDialog*>(ShownDialog("UIMultiStoreDialog"));
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain, static_cast<UIMultiStoreDialog*>(store));
    EXPECT_EQ(plain->GetLayer(), &CUILayer::DIALOGUE_WINDOW);
    // The parameter "102" belongs to the third child, hence index 2. The war store, still at 1
    // afterwards, shows that the two dialogs keep separate selections.
    EXPECT_EQ(plain->SelectedTab(), 2);
    EXPECT_EQ(store->SelectedTab(), 1);
}

TEST_F(UIAllianceWarVariantsTest, TheWarStoreClosesAtOnceWithoutAnUnlockedStoreFeature) {
    // The store feature 10019 itself is still in the table; it just has no children to make tabs
    // from.
    Functions({});
    ASSERT_TRUE(FunctionMgr::Instance()->GetAllChildFunc(10019, true).empty());
    // With the war store's own feature unlocked, a lock cannot be the reason why no dialog is
    // shown at the end.
    ASSERT_TRUE(FunctionMgr::Instance()->IsFuncUnlock(10073, false));
    FunctionMgr::Instance()->JumpFunc(10073);
    // Waits for the dialog to exist rather than to be shown. Without this step the null check
    // below would also pass if the jump had opened nothing.
    ASSERT_TRUE(Until([&] { return mgr->Get("UIMultiStoreDialogUnionWar") != nullptr; })) << "it was opened";
    Run(0.5);
    EXPECT_EQ(ShownDialog("UIMultiStoreDialogUnionWar"), nullptr);
}

}  // namespace
}  // namespace wendle::test
