// The march set-up's hero column: each slot's add button, hero, skills and lock marker from the march model, the skill
// tips, and the events its taps fire, clicked through the authored layout.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/EventTap.h"
#include "ui/shared/UIPopItem.h"
#include "worldmap/ui/march/MarchHeroFixture.h"
#include "worldmap/ui/march/UIHeroItem.h"
#include "worldmap/ui/march/UISlgSkillItem.h"

namespace wendle::test {
namespace {

class HeroColumnTest : public MarchHeroTest {
protected:
    /// What slot `i` shows: "add", "hero N", "lock", or the widgets shown together.
    [[nodiscard]] std::string Face(int i) const {
        const UIGoOutHeroItem* slot = MarchSlot(i);
        std::string out;
        const auto add = [&out](const std::string& s) { out += (out.empty() ? "" : "+") + s; };
        if (Shown(slot->_btnAdd.get())) {
            add("add");
        }
        if (Shown(slot->_goInfo.get())) {
            add("hero " + std::to_string(slot->_heroItem->Data() ? slot->_heroItem->Data()->id : 0));
        }
        if (Shown(slot->_goSuo.get())) {
            add("lock");
        }
        return out;
    }
    /// Skill cell `k` of slot `i`: "hidden", or its icon with " locked" while its lock mark shows.
    [[nodiscard]] std::string Skill(int i, size_t k) const {
        const UISlgSkillItem* cell = MarchSlot(i)->SkillComList()[k].get();
        if (!Shown(cell)) {
            return "hidden";
        }
        return Sprite(cell->_imgSkill.get()) + (Shown(cell->_imgUnlock.get()) ? " locked" : "");
    }
};

TEST_F(HeroColumnTest, EachSlotShowsTheMarchsHeroWithItsSkillsOrTheAddButton) {
    ASSERT_TRUE(Ready());
    EXPECT_EQ(Face(0), "add");
    MarchWith({{0, 11}, {2, 13}});
    EXPECT_EQ(Face(0), "hero 11");
    EXPECT_EQ(Face(1), "add");
    EXPECT_EQ(Face(2), "hero 13");
    EXPECT_EQ(MarchSlot(2)->Index(), 2);
    EXPECT_EQ(TextOf(MarchSlot(0)->_heroItem->_txtLevel.get()), "Lv.30");
    // Hero 11 has three stars: the skills open at 1, 3 and 5 stars. Hero 13 has two skills and one star.
    EXPECT_EQ(Skill(0, 0), "slg_skill_a");
    EXPECT_EQ(Skill(0, 1), "slg_skill_b");
    EXPECT_EQ(Skill(0, 2), "slg_skill_c locked");
    EXPECT_EQ(Skill(2, 0), "slg_skill_a");
    EXPECT_EQ(Skill(2, 1), "slg_skill_b locked");
    EXPECT_EQ(Skill(2, 2), "hidden");
    EXPECT_EQ(SpriteRoot(MarchSlot(0)->_skill1->_imgSkill.get()), "Assets/ArtResources/Textures/Atlas/Skill/");

    MarchWith({{1, 12}});
    EXPECT_EQ(Face(0), "add") << "an emptied slot shows its add button again";
    EXPECT_EQ(Face(1), "hero 12");
    EXPECT_EQ(MarchSlot(0)->Data(), nullptr);
}

TEST_F(HeroColumnTest, ASkillTipShowsItsNameOverItsDescriptionOrTheStarsThatOpenIt) {
    ASSERT_TRUE(Ready());
    texts.texts = {{"ui_slg_hero_2", "opens at {0} stars"},
                   {"skill_9021_name", "Charge"},
                   {"skill_9021_desc", "Hits hard"},
                   {"skill_9031_name", "Rally"}};
    MarchWith({{0, 11}});
    struct Case {
        const char* icon;
        const char* tip;
    };
    for (const Case& c :
         {Case{"skill2/imgSkill", "Charge\nHits hard"}, Case{"skill3/imgSkill", "Rally\nopens at 5 stars"}}) {
        SCOPED_TRACE(c.icon);
        ASSERT_TRUE(ClickMarchSlot(0, std::string("goInfo/") + c.icon));
        const std::vector<UIPopItemData>& rows = UIPopItem::ShowData();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].type, UIPopItemData::EUIPopItemData::Title);
        EXPECT_EQ(rows[0].title, c.tip);
        // The tip shows before the next tap; that tap lands on its mask, which hides it and hands the tap on.
        ASSERT_TRUE(Until([] { return UIPopItem::Instance() && UIPopItem::Instance()->IsShow(); }));
    }
}

TEST_F(HeroColumnTest, AMarchWithoutHeroesShowsOnlyTheLockMarkerInEverySlot) {
    ASSERT_TRUE(Ready());
    request->isSuoHero = true;
    MarchWith({{0, 11}});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Face(i), "lock") << i;
    }
    request->isSuoHero = false;
    column->UpdateUI();
    EXPECT_EQ(Face(0), "hero 11");
    EXPECT_EQ(Face(1), "add");
}

TEST_F(HeroColumnTest, SlotTapsAskForThePickerWithTheMarchsHeroesAndTheRemoveButtonEmptiesTheSlot) {
    ASSERT_TRUE(Ready());
    handOver.reset();  // the picker stays closed, so every slot stays in reach
    MarchWith({{0, 13}, {2, 14}});
    EventTap<CEvent::SlgClickGoOutHeroItem, CEvent::OpenSlgHeroSelectUI, CEvent::SlgMarchHeroDelete> tap;
    struct Case {
        int slot;
        const char* widget;
    };
    for (const Case& c : {Case{1, "btnAdd"}, Case{2, "goInfo/heroItem/btnSelf"}}) {
        SCOPED_TRACE(c.widget);
        const size_t before = tap.All().size();
        ASSERT_TRUE(ClickMarchSlot(c.slot, c.widget));
        ASSERT_EQ(tap.All().size(), before + 2);
        EXPECT_EQ(tap.Of<CEvent::SlgClickGoOutHeroItem>().back().clickIndex, c.slot);
        const CEvent::OpenSlgHeroSelectUI open = tap.Of<CEvent::OpenSlgHeroSelectUI>().back();
        EXPECT_EQ(open.clickIndex, c.slot);
        ASSERT_NE(open.equipData, nullptr);
        std::vector<std::pair<int32_t, int64_t>> handed;
        for (const auto& [slot, hero] : *open.equipData) {
            EXPECT_FALSE(hero->select);
            handed.emplace_back(slot, hero->bagData->id);
        }
        EXPECT_EQ(handed, (std::vector<std::pair<int32_t, int64_t>>{{0, 13}, {2, 14}}));
    }

    ASSERT_TRUE(ClickMarchSlot(0, "goInfo/btnDelete"));
    ASSERT_EQ(tap.Count<CEvent::SlgMarchHeroDelete>(), 1u);
    EXPECT_EQ(tap.Of<CEvent::SlgMarchHeroDelete>()[0].index, 0);
    EXPECT_EQ(MarchHeroes(), (std::vector<std::pair<int32_t, int64_t>>{{2, 14}}));

    // An empty slot's remove does nothing; a hidden column hands no tap on.
    MarchSlot(1)->OnDeleteClick();
    EXPECT_EQ(tap.Count<CEvent::SlgMarchHeroDelete>(), 1u);
    column->GameObject().SetActive(false);
    MarchSlot(1)->OpenSelectUI();
    EXPECT_EQ(tap.Count<CEvent::OpenSlgHeroSelectUI>(), 2u);
}

}  // namespace
}  // namespace wendle::test
