// Item display: the class by kind, the text form, qualities, icons, and the text keys of every kind.
#include <gtest/gtest.h>

#include "config/ConfigFormatError.h"
#include "config/items/CItemData.h"
#include "config/items/CItemDataHearCard.h"
#include "config/items/CItemDataHero.h"
#include "config/items/CItemDataProp.h"
#include "config/items/CItemDataUnit.h"
#include "ItemTestSupport.h"

namespace wendle::test {
namespace {

TEST(CItemDataTest, QualityIsFixedForResourceKindsAndTheRowsOwnOtherwise) {
    struct Case {
        EType kind;
        int32_t quality;  // the row's
        int32_t shown;
        const char* icon;
    } cases[] = {
        {EType::TYPE_R5, 0, 1, "pz_icon_01"},       {EType::TYPE_TICKET, 0, 3, "pz_icon_03"},
        {EType::TYPE_UNION_R2, 5, 2, "pz_icon_02"}, {EType::TYPE_HERO_HONOR, 1, 3, "pz_icon_03"},
        {EType::TYPE_ITEM, 4, 4, "pz_icon_04"},     {EType::TYPE_ITEM, -2, -2, "pz_icon_00"},
        {EType::TYPE_HERO, 0, 0, "pz_icon_00"},
    };
    for (const auto& c : cases) {
        CItemData item(Item(static_cast<int32_t>(c.kind), 1, 1, c.quality));
        EXPECT_EQ(item.Quality(), c.shown) << static_cast<int>(c.kind);
        EXPECT_EQ(item.QualityIcon(), c.icon) << static_cast<int>(c.kind);
    }
    CItemData item(Item(1, 1, 1, 2));
    item.SetQuality(5);
    EXPECT_EQ(item.Quality(), 5);
    EXPECT_EQ(CItemData::QualityRoot(), "Assets/ArtResources/Textures/Atlas/Common/");
}

TEST(CItemDataTest, CreateMakesTheClassOfTheKindAndCopiesTheRow) {
    ItemFixture f;
    struct Case {
        int32_t kind;
        const std::type_info& type;
    } cases[] = {
        {1, typeid(CItemDataProp)},      {3, typeid(CItemDataUnit)}, {8, typeid(CItemDataHero)},
        {81, typeid(CItemDataHearCard)}, {5, typeid(CItemData)},     {999, typeid(CItemData)},
    };
    for (const auto& c : cases) {
        JCItemData row = Item(c.kind, 1001, 5, 2, 3);
        row.weight = 7;
        row.i64Number = 99;
        auto item = CItemData::Create(row);
        ASSERT_TRUE(item) << c.kind;
        EXPECT_EQ(typeid(*item), c.type) << c.kind;
        EXPECT_EQ(static_cast<int32_t>(item->Type()), c.kind);
        EXPECT_EQ(item->ID, 1001);
        EXPECT_EQ(item->Number, 5) << "the row's second amount is not used";
        EXPECT_EQ(item->_quality, 2);
        EXPECT_EQ(item->Level, 3);
        EXPECT_EQ(item->Weight, 7);
    }
    EXPECT_EQ(CItemData::Create(static_cast<const JCItemData*>(nullptr)), nullptr);
    // The plain constructor fills only the fixed qualities and the prefix.
    CItemData bare;
    EXPECT_EQ(bare.Type(), EType::UNKNOWN);
    EXPECT_EQ(bare.QualityPrefix, "pz_icon_0");
    EXPECT_EQ(bare.IDs, nullptr);
}

TEST(CItemDataTest, TheTextFormHasSixDecimalParts) {
    ItemFixture f;
    auto prop = CItemData::Create(std::string_view("[1,1001,5,2,0,0]"));
    ASSERT_TRUE(prop);
    EXPECT_EQ(typeid(*prop), typeid(CItemDataProp));
    EXPECT_EQ(prop->ID, 1001);
    EXPECT_EQ(prop->Number, 5);
    EXPECT_EQ(prop->Quality(), 2);
    for (const char* none : {"", "[1,1001,5,2,0]", "[1,1001,5,2,0,0,0]", "[]"}) {
        EXPECT_EQ(CItemData::Create(std::string_view(none)), nullptr) << none;
    }
    struct Bad {
        const char* text;
        const char* member;
    } bad[] = {
        {"[1,1001,,2,0,0]", "number"},
        {"[1,x,5,2,0,0]", "id"},
        {"[1,1001,5,2,0,2147483648]", "weight"},  // past the 32-bit range
        {"[1,1001,5,2,0.5,0]", "lev"},
    };
    for (const auto& b : bad) {
        try {
            (void)CItemData::Create(std::string_view(b.text));
            ADD_FAILURE() << b.text << " parsed";
        } catch (const ConfigFormatError& e) {
            EXPECT_EQ(e.Member(), b.member) << b.text;
        }
    }
}

TEST(CItemDataTest, HeroesAndHeroFragmentsAreToldByKindAndIdRange) {
    struct Case {
        int32_t kind, id;
        bool hero, fragment;
    } cases[] = {
        {8, 1, true, false},     {1, 6000, true, false},  {1, 7999, true, false},   {1, 8000, false, false},
        {1, 11000, false, true}, {1, 12000, false, true}, {1, 12001, false, false}, {1, 10999, false, false},
    };
    for (const auto& c : cases) {
        CItemData item(Item(c.kind, c.id));
        EXPECT_EQ(item.IsHero(), c.hero) << c.kind << "/" << c.id;
        EXPECT_EQ(item.IsHeroPitch(), c.fragment) << c.kind << "/" << c.id;
    }
}

TEST(CItemDataTest, IconsPassAHeroAsAnOwnedItemButThePathsPassItsKind) {
    ItemFixture f;
    auto hero = CItemData::Create(Item(8, 6001));
    ASSERT_TRUE(hero);
    EXPECT_EQ(typeid(*hero), typeid(CItemDataHero));
    EXPECT_EQ(hero->Icon(), "paint1");
    EXPECT_EQ(hero->IconRoot(), "root1");
    EXPECT_EQ(hero->GetIconPath(), "paint8");
    EXPECT_EQ(hero->GetPathRoot(), "root8");
    EXPECT_EQ(f.lookups->calls,
              (std::vector<std::string>{"paint 1,6001", "root 1,6001", "paint 8,6001", "root 8,6001"}));
    CItemData weapon(Item(5, 2));
    EXPECT_EQ(weapon.Icon(), "paint5");
}

TEST(CItemDataTest, NameAndDesLookUpTheKeyOfTheirKind) {
    struct Case {
        int32_t kind, id;
        const char* name;
        const char* des;
    } cases[] = {
        {1, 1001, "props1001_name", "props1001_des"},
        {82, 7, "props7_name", "props7_des"},
        {3, 101, "unit101_name", "type3_des"},
        {8, 6001, "unit6001_name", "hero6001_des"},
        {9, 0, "res9_name", "type9_des"},
        {21, 0, "r1_label", "type21_des"},
        {22, 0, "r2_label", "type22_des"},
        {25, 0, "r5_label", "type25_des"},
        {26, 0, "r6_label", "type26_des"},
        {30, 0, "res13_name", "type30_des"},
        {31, 0, "res15_name", "type31_des"},
        {32, 0, "res16_name", "type32_des"},
        {35, 0, "res17_name", "type35_des"},
        {94, 0, "res14_name", "type94_des"},
        {60, 0, "resource_type60", "type60_des"},
        {61, 0, "resource_type61", "type61_des"},
        {62, 0, "resource_type62", "type62_des"},
        {72, 0, "resource_type72", "type72_des"},
        {73, 0, "resource_type73", "resource_type73_des"},
        {71, 4, "point_4_name", "point_4_des"},
        {74, 5, "point_5_name", "point_5_des"},
        {81, 9, "heroweaponname_9", nullptr},
        {999, 1, "type999_name", "type999_des"},
    };
    for (const auto& c : cases) {
        ItemFixture f;
        // A plain display object: the kind alone picks the key.
        CItemData item(Item(c.kind, c.id));
        EXPECT_EQ(item.Name(), std::string("<") + c.name + ">") << c.kind;
        EXPECT_EQ(item._name, std::string("<") + c.name + ">") << c.kind;
        if (c.des) {
            EXPECT_EQ(item.Des(), std::string("<") + c.des + ">") << c.kind;
            EXPECT_EQ(item._des, item.Des()) << c.kind << ": a second call gives the same text";
        }
        for (bool showKey : f.shown) {
            EXPECT_TRUE(showKey) << c.kind;
        }
    }
}

TEST(CItemDataTest, KindsWithAModelOrRowTakeItAndKeepTheLastTextWithout) {
    ItemFixture f;
    f.lookups->weapons[2] = std::make_shared<FixedModel>("w");
    f.lookups->equipNames[40] = "equip_40";
    f.lookups->soldiers[50] = SlgSoldierView{"Rifles", 7};
    CItemData weapon(Item(5, 2, 1, 3, 4));
    EXPECT_EQ(weapon.Name(), "w.name");
    EXPECT_EQ(weapon.Des(), "<wc_descriptin4>+4/3");
    EXPECT_EQ(weapon.Des(), "<wc_descriptin4>+4/3") << "a second call gives the same text";
    CItemData noWeapon(Item(5, 3));
    noWeapon._name = "earlier";
    noWeapon._des = "earlier des";
    EXPECT_EQ(noWeapon.Name(), "earlier");
    EXPECT_EQ(noWeapon.Des(), "earlier des");

    CItemData equip(Item(88, 40));
    EXPECT_EQ(equip.Name(), "<equip_40>");
    CItemData noEquip(Item(88, 41));
    noEquip._name = "kept";
    EXPECT_EQ(noEquip.Name(), "kept");
    EXPECT_EQ(noEquip.Des(), "<type88_des>");

    CItemData soldier(Item(110, 50));
    EXPECT_EQ(soldier.Name(), "Rifles");
    EXPECT_EQ(soldier.Des(), "<slg_soldier_7_des>");
    CItemData noSoldier(Item(110, 51));
    noSoldier._name = "kept";
    noSoldier._des = "kept des";
    EXPECT_EQ(noSoldier.Name(), "");
    EXPECT_EQ(noSoldier.Des(), "");
    EXPECT_EQ(noSoldier._name, "kept");
    EXPECT_EQ(noSoldier._des, "kept des");

    CItemData card(Item(81, 9));
    EXPECT_EQ(card.Des(), "") << "no hero manager: no card";
    f.lookups->cards = true;
    EXPECT_EQ(card.Des(), "target;a  b  ");
}

TEST(CItemDataTest, SubclassesPreferTheirModelAndFallBackToTheBase) {
    ItemFixture f;
    f.lookups->props[1001] = std::make_shared<FixedModel>("p");
    f.lookups->units[101] = std::make_shared<FixedModel>("u");
    auto prop = CItemData::Create(Item(1, 1001));
    EXPECT_EQ(prop->Des(), "p.des");
    EXPECT_EQ(prop->Name(), "<props1001_name>") << "only the description comes from the model";
    EXPECT_EQ(CItemData::Create(Item(1, 1002))->Des(), "<props1002_des>");
    auto unit = CItemData::Create(Item(3, 101));
    EXPECT_EQ(unit->Name(), "u.name");
    EXPECT_EQ(unit->Des(), "u.des");
    EXPECT_EQ(unit->Icon(), "u.icon");
    EXPECT_EQ(unit->IconRoot(), "u.root");
    auto bareUnit = CItemData::Create(Item(3, 102));
    EXPECT_EQ(bareUnit->Name(), "<unit102_name>");
    EXPECT_EQ(bareUnit->Des(), "<type3_des>");
    EXPECT_EQ(bareUnit->Icon(), "paint3");
}

TEST(CItemDataTest, ShowHeroCardDescribeOpensThePopUpForTheGivenItem) {
    ItemFixture f;
    f.lookups->cards = true;
    const CItemData card(Item(81, 9));
    CItemData::ShowHeroCardDescribe(eng::Vector3(3, 4, 5), card);
    EXPECT_EQ(f.lookups->calls, (std::vector<std::string>{"card 9", "pop-up at 3 with card"}));
    // Without the managers nothing answers, and nothing fails.
    ItemLookups::Install(nullptr);
    CItemData::ShowHeroCardDescribe(eng::Vector3(), card);
    EXPECT_EQ(CItemData(Item(1, 1)).Icon(), "");
}

}  // namespace
}  // namespace wendle::test
