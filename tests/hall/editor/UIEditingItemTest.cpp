// The level editor's item cells inside a small test dialog: what each kind of cell carries, the single selection
// across cells and the empty selection of a second click.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/editors/UILevelEditingInfoType.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "hall/editor/UIEditingItem.h"
#include "support/EventTap.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/PopupFixture.h"

namespace wendle::test {
namespace {

using Info = UILevelEditing_InfoType;

/// A dialog holding three cells, as the editor's list does.
class EditingItemsProbe final : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    UIEditingItem* a = nullptr;
    UIEditingItem* b = nullptr;
    UIEditingItem* c = nullptr;

protected:
    void Awake() override {
        CGameUI::Awake();
        // Without a UILink the three pointers stay null, which SetUp turns into a failure before a
        // test body can use one.
        if (auto* link = GameObject().GetComponent<UILink>()) {
            a = link->Get<UIEditingItem>("cellA");
            b = link->Get<UIEditingItem>("cellB");
            c = link->Get<UIEditingItem>("cellC");
        }
    }
};

std::shared_ptr<const JCBuildingData> Building(int32_t id) {
    auto row = std::make_shared<JCBuildingData>();
    row->id = id;
    row->model = id;
    return row;
}

std::shared_ptr<JCUnitData> Unit(int32_t id) {
    auto row = std::make_shared<JCUnitData>();
    row->id = id;
    row->model = id;
    return row;
}

std::shared_ptr<JCHeroData> Hero(int32_t id) {
    auto row = std::make_shared<JCHeroData>();
    row->id = id;
    row->model = id;
    return row;
}

class UIEditingItemTest : public PopupTest {
protected:
    void SetUp() override {
        // The cell names are those Awake asks its link for, so a name changed here has to change
        // there too. Registration comes before Open, which finds the dialog by its type.
        DialogRegistry::Register<EditingItemsProbe, CGameUI>("Test/EditingItemsProbe", true,
                                                             {{"cellA", eng::WidgetKind::Registered, "UIEditingItem"},
                                                              {"cellB", eng::WidgetKind::Registered, "UIEditingItem"},
                                                              {"cellC", eng::WidgetKind::Registered, "UIEditingItem"}});
        dlg = Open<EditingItemsProbe>();
        ASSERT_NE(dlg, nullptr);
        ASSERT_TRUE(dlg->a && dlg->b && dlg->c);
    }
    using Choice = CEvent::SetEditingItem;
    static std::vector<std::string> Texts(const std::vector<Choice>& list) {
        std::vector<std::string> out;
        for (const Choice& c : list) {
            // Written as type,configId,level so that a whole run of events compares as plain
            // strings: a mine of building 24 at level 4 becomes "6,24,4", a building of id 3
            // becomes "0,3,0".
            out.push_back(std::to_string(static_cast<int>(c.t)) + "," + std::to_string(c.configId) + "," +
                          std::to_string(c.level));
        }
        return out;
    }
    // Reads the highlight image itself, apart from Selected(), so a test can tell when the flag
    // and the picture disagree.
    static bool Marked(const UIEditingItem& cell) { return cell._imgSelect->ActiveSelf(); }

    eng::test::UiDriver ui{h};
    EditingItemsProbe* dlg = nullptr;
};

TEST_F(UIEditingItemTest, OneCellIsSelectedAtATimeAndASecondClickSendsTheEmptySelection) {
    // The cells are filled before the tap is opened, so the lists below start with the first
    // click.
    dlg->a->InitBuildingItem(Building(3));
    dlg->b->InitUnitConfig(Unit(310), Info::tank);
    dlg->c->InitMineItem(Building(24), 4);
    EXPECT_FALSE(Marked(*dlg->a)) << "a filled cell starts unselected";
    EventTap<CEvent::SetEditingItem> tap;

    ASSERT_TRUE(ui.Click("cellA/_btn"));
    EXPECT_EQ(Texts(tap.Of<Choice>()), (std::vector<std::string>{"0,3,0"}));
    EXPECT_TRUE(dlg->a->Selected());
    EXPECT_TRUE(Marked(*dlg->a));

    ASSERT_TRUE(ui.Click("cellB/_btn"));
    // The full list is compared, not just its last entry: an extra event for A losing its
    // selection would make three entries and fail.
    EXPECT_EQ(Texts(tap.Of<Choice>()), (std::vector<std::string>{"0,3,0", "1,310,0"}))
        << "A is deselected without an event";
    EXPECT_FALSE(dlg->a->Selected());
    EXPECT_FALSE(Marked(*dlg->a));
    EXPECT_TRUE(Marked(*dlg->b));

    ASSERT_TRUE(ui.Click("cellB/_btn"));
    // An empty selection is -1 in all three fields. Zero could not serve, since 0 is the number of
    // the building type and also the level of a cell that is no mine.
    EXPECT_EQ(Texts(tap.Of<Choice>()).back(), "-1,-1,-1");
    EXPECT_FALSE(dlg->b->Selected());
    EXPECT_FALSE(Marked(*dlg->b));

    ASSERT_TRUE(ui.Click("cellC/_btn"));
    EXPECT_EQ(Texts(tap.Of<Choice>()).back(), "6,24,4") << "a mine carries its level";
    // The cell is still selected from the click above when it is filled again, so this checks that
    // a fill resets both the flag and the image.
    dlg->c->InitMineItem(Building(24), 5);
    EXPECT_FALSE(dlg->c->Selected()) << "filling again clears the selection";
    EXPECT_FALSE(Marked(*dlg->c));
}

TEST_F(UIEditingItemTest, MinesCarryTheirLevelAndEveryOtherCellLevelZero) {
    for (int32_t level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        // One cell takes all six levels in turn, so a value kept from the previous fill would show
        // up. The level also picks the name: level 3 gives "T:mine3_name".
        dlg->a->InitMineItem(Building(24), level);
        EXPECT_EQ(dlg->a->Type(), Info::mine);
        EXPECT_EQ(dlg->a->ConfigId(), 24);
        EXPECT_EQ(dlg->a->LevelInfo(), level);
        EXPECT_EQ(dlg->a->_txtName->text(), "T:mine" + std::to_string(level) + "_name");
    }
    struct Case {
        const char* what;
        std::function<void(UIEditingItem&)> fill;
        Info type;
        int32_t id;
    };
    // The type comes from the fill method or its argument, not from the row: building 24 is a mine
    // through InitMineItem above but a plain building through InitBuildingItem here. Units and
    // heroes are told their type by the caller.
    const Case cases[] = {
        {"a building", [](UIEditingItem& c) { c.InitBuildingItem(Building(3)); }, Info::building, 3},
        {"the mine kind as a building", [](UIEditingItem& c) { c.InitBuildingItem(Building(24)); }, Info::building, 24},
        {"a soldier", [](UIEditingItem& c) { c.InitUnitConfig(Unit(301), Info::soldier); }, Info::soldier, 301},
        {"a turret", [](UIEditingItem& c) { c.InitUnitConfig(Unit(501), Info::turret); }, Info::turret, 501},
        {"a hero", [](UIEditingItem& c) { c.InitHeroConfig(Hero(7), Info::hero); }, Info::hero, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.fill(*dlg->b);
        EXPECT_EQ(dlg->b->Type(), c.type);
        EXPECT_EQ(dlg->b->ConfigId(), c.id);
        EXPECT_EQ(dlg->b->LevelInfo(), 0);
    }
    // Building 24 reports level 0 here, as in the table above, yet its name is built with level 1.
    dlg->b->InitBuildingItem(Building(24));
    EXPECT_EQ(dlg->b->_txtName->text(), "T:mine1_name") << "the mine kind is named as a level-1 mine";
}

}  // namespace
}  // namespace wendle::test
