// The item model: its answers without a row and without a record, the record change notice, the
// icon kind, the texts, the arguments, the display item and the cached composition count.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "config/items/CItemData.h"
#include "config/items/JCProp.gen.h"
#include "events/catalog/CEvent.h"
#include "net/records/BaseRecords.gen.h"
#include "player/items/ItemsTestSupport.h"
#include "player/items/PropData.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "ui/common/Util.h"

namespace wendle::test {
namespace {

// Leaves extraData null unless a bagtab is given, so rows made with the default also lead the item
// through its answers for a row without extra data. The pointer is to const; a test that has to
// change a row later copies it first.
std::shared_ptr<const JCPropData> Row(int32_t id, int32_t type, int32_t quality, const std::string& bagtab = "") {
    auto row = std::make_shared<JCPropData>();
    row->id = id;
    row->type = type;
    row->quality = quality;
    if (!bagtab.empty()) {
        row->extraData = std::make_shared<JCPropDataEx>();
        row->extraData->bagtab = bagtab;
    }
    return row;
}

// The record is returned non-const, so a test can keep the pointer and change the count after an
// item has taken it.
std::shared_ptr<CJsonProps> Record(int64_t id, int32_t type, int32_t count) {
    auto r = std::make_shared<CJsonProps>();
    r->id = id;
    r->type = type;
    r->count = count;
    return r;
}

// Two halves of an item are missing in turn. Without a record the count and the receive times are
// 0 and the id is the constructor's; without a row, whatever the row would supply falls back to 0,
// an empty text, null or false.
TEST(PropDataTest, AConfigOnlyItemAndOneWithoutARowAnswerTheirDefaults) {
    eng::test::EngineHarness h;
    PropData configOnly(7, Row(1001, 2, 3), nullptr);
    EXPECT_EQ(configOnly.Count(), 0);
    EXPECT_EQ(configOnly.ID(), 7) << "the id it was made with";
    EXPECT_EQ(configOnly.ReceiveTimes(), 0);
    EXPECT_EQ(configOnly.LastReceiveTime(), 0);

    PropData noRow(9, nullptr, Record(9, 1001, 4));
    EXPECT_EQ(noRow.Count(), 4);
    // The record names type 1001, yet the answer is 0: the type id is read from the row, not from
    // the record.
    EXPECT_EQ(noRow.PropID(), 0);
    EXPECT_EQ(noRow.PropType(), 0);
    EXPECT_FALSE(noRow.IsCanUse());
    EXPECT_EQ(noRow.Icon(), "");
    EXPECT_EQ(noRow.IconRoot(), "");
    EXPECT_EQ(noRow.QualityIcon(), "pz_icon_00");
    EXPECT_EQ(noRow.LongDes(), "");
    EXPECT_EQ(noRow.GetSources(), nullptr);
    EXPECT_EQ(noRow.Rewards(), nullptr);
    EXPECT_EQ(noRow.GetBuffId(), 0);
    EXPECT_EQ(noRow.GetSlgCityBuffId(), 0);
    EXPECT_EQ(noRow.Bagtab(), 0);
}

TEST(PropDataTest, ANewRecordTakesItsIdAndAnnouncesTheChangeOnce) {
    eng::test::EngineHarness h;
    // Held by a shared pointer because the event carries the item itself, and the last check
    // compares that pointer with this one.
    auto prop = std::make_shared<PropData>(0, Row(1001, 2, 1), nullptr);
    EventTap<CEvent::PropDataChange> tap;
    prop->SetServerData(nullptr);
    // The tap was set up before the first call, so an event fired for the null record would be
    // counted here.
    EXPECT_EQ(tap.Size(), 0u) << "a null record changes nothing";
    EXPECT_EQ(prop->ID(), 0);
    prop->SetServerData(Record(42, 1001, 3));
    EXPECT_EQ(prop->ID(), 42);
    EXPECT_EQ(prop->Count(), 3);
    ASSERT_EQ(tap.Count<CEvent::PropDataChange>(), 1u);
    EXPECT_EQ(tap.Of<CEvent::PropDataChange>()[0].data, prop);
}

TEST(PropDataTest, QualityFramesAndIconKinds) {
    eng::test::EngineHarness h;
    struct Case {
        int32_t quality;
        const char* frame;
    };
    // A negative quality takes the same frame as 0, so -1 gives "pz_icon_00" and not a name built
    // from the sign.
    for (const Case& c : {Case{3, "pz_icon_03"}, Case{0, "pz_icon_00"}, Case{-1, "pz_icon_00"}}) {
        EXPECT_EQ(PropData(0, Row(1, 2, c.quality), nullptr).QualityIcon(), c.frame) << c.quality;
    }
    // The icon is named by the kind it shows as: items used from the backpack and tab 4 show as kind 1.
    ASSERT_NE(Util::GetPaintNameFromType(1, 5), Util::GetPaintNameFromType(7, 5));
    struct IconCase {
        int32_t type;
        const char* bagtab;
        int32_t shownKind;
    };
    // Types 88 and 89 show as kind 1 whatever their tab, even with none or with "2". Type 7
    // depends on the tab: "4" turns it into kind 1, while "2" and the non-numeric "x" leave it at
    // 7.
    for (const IconCase& c :
         {IconCase{88, "", 1}, IconCase{89, "2", 1}, IconCase{7, "4", 1}, IconCase{7, "2", 7}, IconCase{7, "x", 7}}) {
        PropData prop(0, Row(5, c.type, 1, c.bagtab), nullptr);
        EXPECT_EQ(prop.Icon(), Util::GetPaintNameFromType(c.shownKind, 5)) << c.type << " tab " << c.bagtab;
        EXPECT_EQ(prop.IconRoot(), Util::GetPathRootFromType(c.shownKind, 5)) << c.type << " tab " << c.bagtab;
    }
}

TEST(PropDataTest, TextsAreReadInTheCurrentLanguageAndTheDescriptionTakesTheExperience) {
    eng::test::EngineHarness h;
    EchoTexts texts{"T:"};  // every key not set in texts.texts answers "T:" and the key
    texts.texts["props7_des"] = "gives {0} exp";
    texts.texts["props7_name"] = "Book";
    // A mutable copy of the row, shared with the item. Setting exp on it further down reaches the
    // item without making a new one.
    auto row = std::make_shared<JCPropData>(*Row(7, 2, 1));
    PropData plain(0, row, Record(3, 7, 2));
    EXPECT_EQ(plain.Des(), "gives {0} exp") << "no experience: the plain text";
    row->exp = {500};
    EXPECT_EQ(plain.Des(), "gives 500 exp");
    // The tip joins the name, an X and the record's count, here "Book" and 2.
    EXPECT_EQ(plain.GiftTip(), "BookX2");
    texts.texts["props7_name"] = "Tome";
    EXPECT_EQ(plain.Name(), "Tome") << "read anew on every call";
}

TEST(PropDataTest, ArgumentsOutsideTheListAreZero) {
    eng::test::EngineHarness h;
    auto row = std::make_shared<JCPropData>(*Row(7, 2, 1));
    row->args = {11, 12};
    PropData prop(0, row, nullptr);
    // Two arguments make 0 and 1 the valid indexes; -1 and 2 lie just outside at either end and
    // answer 0 instead of reading past the list.
    for (const auto& [index, value] : {std::pair{-1, 0}, std::pair{0, 11}, std::pair{1, 12}, std::pair{2, 0}}) {
        EXPECT_EQ(prop.GetPropArgs(index), value) << index;
    }
    EXPECT_EQ(PropData(0, nullptr, nullptr).GetPropArgs(0), 0);
}

TEST(PropDataTest, TheDisplayItemIsMadeOnceAndCarriesTheCurrentCount) {
    eng::test::EngineHarness h;
    auto record = Record(3, 7, 2);
    PropData prop(0, Row(7, 2, 4), record);
    const std::shared_ptr<CItemData> first = prop.GetItemData();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Number, 2);
    // The count changes inside the record the item already holds, without SetServerData. The next
    // GetItemData has to read it again and write it into the object it handed out before.
    record->count = 9;
    const std::shared_ptr<CItemData> second = prop.GetItemData();
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->Number, 9);
}

TEST(PropDataTest, TheCompositionCountIsReadOnceAndDefaultsToOne) {
    eng::test::EngineHarness h;
    PropData piece(0, Row(11001, 1, 1), nullptr);
    // This first call has to come before the cost is installed, since it is the one that fixes the
    // piece's answer at 1.
    EXPECT_EQ(piece.SyntheticNum(), 1) << "no composition cost";
    PropData::InstallHeroComposedCost([](int32_t) { return std::optional<int64_t>(30); });
    EXPECT_EQ(piece.SyntheticNum(), 1) << "a cost added later does not change it";
    // A new item has nothing cached yet, so it asks the installed function and gets 30.
    EXPECT_EQ(PropData(0, Row(11002, 1, 1), nullptr).SyntheticNum(), 30);
}

}  // namespace
}  // namespace wendle::test
