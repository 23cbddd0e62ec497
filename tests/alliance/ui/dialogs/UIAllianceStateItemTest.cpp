// The log dialog's rows: each log kind's colour and sentence, the building and goods arguments turned into names, a
// "##key" argument, an unknown kind, the arguments that cannot be turned and stay, and the same record not redrawn.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/dialogs/AllianceDialogFixture.h"
#include "alliance/ui/dialogs/UIAllianceState.h"
#include "alliance/ui/dialogs/UIAllianceStateItem.h"
#include "config/items/CItemData.h"
#include "config/tables/JCAlliance.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace wendle::test {
namespace {

// Each test hands made-up log records to the open dialog as an event and reads the rows back
// through its scrolled list. AddTables plants the config rows and texts that the sentences look
// up, Record builds the input, ShowLog delivers it and Row fetches the view of one position. The
// dialog's own request has to settle before the event is fired. Records travel as shared pointers,
// so a test can check by identity which one a row shows.
template <class Table>
void AddTable(const std::string& json) {
    // The asset's name comes from the table's own kConfigKey, so a caller gives only the type and
    // the JSON.
    JCManager::Instance()->AddConfig<Table>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + std::string(Table::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
}

// The id also sets the time: id 1 gives 1699999999 and id 2 gives 1699999998. Tests look rows up
// by position, so number the records upwards to keep list order and newest-first order the same.
std::shared_ptr<AllianceStateMsg> Record(int64_t id, const std::string& content, std::vector<std::string> args) {
    auto r = std::make_shared<AllianceStateMsg>();
    r->id = id;
    r->sendTime = 1700000000 - id;  // the first is the newest
    r->content = content;
    r->args = std::move(args);
    return r;
}

class UIAllianceStateItemTest : public AllianceDialogTest {
protected:
    void AddTables() override {
        // The alliance city's store building 152; the store's goods 900 give item 10001 first.
        AddTable<JCCityBuilding>(R"({"city_building":{"152":{"id":152,"model":152,"costs":[{"time":60}]}}})");
        // The second reward, 10002, is there so that the row has a choice to make; only the first
        // may appear in the sentence.
        AddTable<JCShop>(R"({"shop": {"900": {"id": 900, "rewards": [{"type": 1, "id": 10001, "number": 2},
            {"type": 1, "id": 10002, "number": 1}]}}})");
        // The placeholders take the record's arguments in order. Kinds 7 and 99 are left without a
        // text on purpose, as the tests use them.
        texts.texts["union_log_1"] = "T:{0} joined as {1}";
        texts.texts["union_log_2"] = "T:{0} left";
        texts.texts["union_log_9"] = "T:{0} sped up {1}";
        texts.texts["union_store_log"] = "T:{0} bought {1}";
        texts.texts["union_role_2"] = "T:Elite";
    }
    /// The log dialog listing `records` as the manager's log event hands them.
    UIAllianceState* ShowLog(const std::vector<std::shared_ptr<AllianceStateMsg>>& records) {
        auto* dialog = OpenShown<UIAllianceState>("UIAllianceState");
        // The log the dialog asks for on opening comes first, so it cannot replace these records while they are read.
        if (!dialog || !Settled("union.GetDynamicState")) {
            return nullptr;
        }
        CEvent::AllianceState e;
        e.type = CEvent::AllianceState::eType::State;
        // The vector is copied but its pointers are shared, so the rows hold the very records the
        // test made.
        e.msgs = std::make_shared<std::vector<std::shared_ptr<AllianceStateMsg>>>(records);
        CEventManager::FireEvent(EventSender(nullptr), e);
        h.Frame();
        return dialog;
    }
    /// The view of row `i`, the log's list first dragged until it shows.
    UIAllianceStateItem* Row(UIAllianceState& dialog, size_t i) {
        return ScrollToIndex<UIAllianceStateItem>(presser, dialog.List(), static_cast<int32_t>(i));
    }
};

TEST_F(UIAllianceStateItemTest, EachKindShowsItsColourAndSentenceWithBuildingsAndGoodsNamed) {
    JCItemData first;
    first.type = 1;
    first.id = 10001;
    first.number = 2;
    const std::string goods = CItemData::Create(first)->Name();
    // An empty name would let a row that lost its goods argument pass as "T:p1 bought ".
    ASSERT_FALSE(goods.empty());
    const eng::Color green{0, 1, 0, 1};
    const eng::Color yellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    struct Case {
        std::shared_ptr<AllianceStateMsg> record;
        std::string text;
        eng::Color color;
    };
    // "152" goes through the building table to its name, "900" through the shop table to its first
    // reward, and "##union_role_2" is looked up as a text without its "##". Kind 99 has no text,
    // so its key shows, in green.
    const std::vector<Case> cases = {
        {Record(1, "union_log_9", {"p1", "152"}), "T:p1 sped up T:building152_name", green},
        {Record(2, "union_store_log", {"p1", "900"}), "T:p1 bought " + goods, green},
        {Record(3, "union_log_1", {"p2", "##union_role_2"}), "T:p2 joined as T:Elite", yellow},
        {Record(4, "union_log_2", {"p3"}), "T:p3 left", eng::Color{1, 0, 0, 1}},
        {Record(5, "union_log_99", {}), "T:union_log_99", green},
    };
    std::vector<std::shared_ptr<AllianceStateMsg>> records;
    for (const Case& c : cases) {
        records.push_back(c.record);
    }
    UIAllianceState* dialog = ShowLog(records);
    ASSERT_NE(dialog, nullptr);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].record->content);
        UIAllianceStateItem* row = Row(*dialog, i);
        ASSERT_NE(row, nullptr);
        // Makes sure the view belongs to this case before its text and colour are judged.
        ASSERT_EQ(row->ShowMessage(), cases[i].record);
        EXPECT_EQ(TextOf(row->_txtMessage.get()), cases[i].text);
        EXPECT_EQ(row->_txtMessage->color(), cases[i].color);
        EXPECT_EQ(TextOf(row->_txtTime.get()), "T:battle_ago");
    }
    EXPECT_EQ(Row(*dialog, 0)->ContentMap().size(), 12u);
}

TEST_F(UIAllianceStateItemTest, AnArgumentThatCannotBeNamedStaysAsItIsWithOneLogLine) {
    std::vector<std::string> lines;
    // The listener writes to lines by reference, so lines is declared first and outlives the
    // subscription.
    const eng::Subscription log = eng::Logger::AddListener([&lines](eng::LogType, std::string_view line) {
        if (line.find("alliance log") != std::string_view::npos) {
            lines.emplace_back(line);
        }
    });
    struct Case {
        std::shared_ptr<AllianceStateMsg> record;
        std::string text;
    };
    // "store" is no number, 777 is not in the shop table, and "9x" must be refused whole, not read
    // as 9. Kind 7 has no text, so its key alone shows.
    const std::vector<Case> cases = {
        {Record(1, "union_log_9", {"p1", "store"}), "T:p1 sped up store"},
        {Record(2, "union_store_log", {"p1", "777"}), "T:p1 bought 777"},
        {Record(3, "union_store_log", {"p1", "9x"}), "T:p1 bought 9x"},
        {Record(4, "union_log_7", {"p1", "2"}), "T:union_log_7"},
    };
    std::vector<std::shared_ptr<AllianceStateMsg>> records;
    for (const Case& c : cases) {
        records.push_back(c.record);
    }
    UIAllianceState* dialog = ShowLog(records);
    ASSERT_NE(dialog, nullptr);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].record->content);
        ASSERT_NE(Row(*dialog, i), nullptr);
        EXPECT_EQ(TextOf(Row(*dialog, i)->_txtMessage.get()), cases[i].text);
    }
    // Four cases must give four lines in total; fetching each row twice above must not add more.
    EXPECT_EQ(lines.size(), cases.size());
}

TEST_F(UIAllianceStateItemTest, ARowGivenTheRecordItShowsIsNotRedrawn) {
    const auto record = Record(1, "union_log_2", {"p3"});
    UIAllianceState* dialog = ShowLog({record});
    ASSERT_NE(dialog, nullptr);
    UIAllianceStateItem* row = Row(*dialog, 0);
    ASSERT_NE(row, nullptr);
    // A marker no record could produce: it survives only if the row leaves its text alone.
    row->_txtMessage->SetText("drawn");
    // Same id but another object, kind and arguments, so the id alone decides that nothing is
    // redrawn.
    auto sameId = Record(1, "union_log_1", {"p9", "x"});
    row->SetFillParam(AnyRef(sameId), 0);
    EXPECT_EQ(row->ShowMessage(), record);
    EXPECT_EQ(TextOf(row->_txtMessage.get()), "drawn");
    // A new id replaces the marker, which shows that the row still takes records.
    row->SetFillParam(AnyRef(Record(2, "union_log_2", {"p4"})), 0);
    EXPECT_EQ(TextOf(row->_txtMessage.get()), "T:p4 left");
}

}  // namespace
}  // namespace wendle::test
