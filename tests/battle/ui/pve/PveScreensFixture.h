// Test support of the PvE chapter, level and stage-group dialogs: the dialog framework logged in to the local
// server's PvE scenario, with chapter, level, stage and function rows of the tests' own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "battle/pve/BattlePlayerListMgr.h"
#include "battle/ui/BattleDialogs.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCFunction.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/app/Files.h"
#include "engine/assets/Asset.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSnapshot.h"
#include "guide/FunctionMgr.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "support/TestPaths.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/framework/PopupFixture.h"

namespace wendle::test::pve_screens {

/// `count` stage rows of `group`, levels 1 to count, named "stage_{group}_{level}", each rewarding `level` x 10 of
/// resource 61.
inline std::string Stages(int group, int count) {
    std::string rows = "\"" + std::to_string(group) + "\": [";
    for (int level = 1; level <= count; ++level) {
        const std::string l = std::to_string(level);
        rows += std::string(level > 1 ? "," : "") + "{\"level\": " + l + ", \"group\": " + std::to_string(group) +
                ", \"name\": \"stage_" + std::to_string(group) + "_" + l + "\", \"icon\": \"icon_" + l +
                "\", \"rewards\": [{\"type\": 61, \"id\": 0, \"number\": " + std::to_string(level * 10) + "}]}";
    }
    return rows + "]";
}

/// Ladder 305 (eleven levels) under the two chapters of group 5, ladder 306 (three) under the two of group 6, the
/// stage group 307 of seven stages.
inline std::string StageTable() {
    return "{\"pve_stage\": {" + Stages(305, 11) + "," + Stages(306, 3) + "," + Stages(307, 7) + "}}";
}

/// Group 5: chapter 5001 with ladder 305's levels 1-5, 5002 with 6-11. Group 6: 6001 with ladder 306's levels 1-2,
/// 6002 with 3. Group 8: chapter 8001 without levels.
inline constexpr const char* kChapterTable = R"({"chapter": {
    "5001": {"id": 5001, "extraData": {"name": "ch_5001", "des": "d_5001", "icon": "i5001", "smallicon": "s5001",
                                       "type": "5"}},
    "5002": {"id": 5002, "extraData": {"name": "ch_5002", "des": "d_5002", "icon": "i5002", "type": "5"}},
    "6001": {"id": 6001, "extraData": {"name": "ch_6001", "type": "6"}},
    "6002": {"id": 6002, "extraData": {"name": "ch_6002", "type": "6"}},
    "8001": {"id": 8001, "extraData": {"name": "ch_8001", "type": "8"}}}})";

inline std::string ChapterLevelTable() {
    std::string rows = "{\"chapter_level\": {";
    int id = 1;
    auto add = [&](int chapter, int group, int level) {
        rows += std::string(id > 1 ? "," : "") + "\"" + std::to_string(id) + "\": {\"ID\": " + std::to_string(id) +
                ", \"ChapterID\": " + std::to_string(chapter) + ", \"pve_stage_group\": " + std::to_string(group) +
                ", \"pve_stage_level\": " + std::to_string(level) + ", \"extraData\": {\"name\": \"lv_" +
                std::to_string(id) + "\", \"icon\": \"li\"}}";
        ++id;
    };
    for (int level = 1; level <= 11; ++level) {
        add(level <= 5 ? 5001 : 5002, 305, level);
    }
    add(6001, 306, 1);
    add(6001, 306, 2);
    add(6002, 306, 3);
    return rows + "}}";
}

/// The stage group's limit [1, 3], an array of one element and a number, which are no limit.
inline constexpr const char* kNormalTable =
    R"({"normal": {"battleGroupEquipRule": [1, 3], "herotalentunlocklv": [3], "labourRankMax": 500}})";

template <class Table>
void AddTable(const std::string& file, const std::string& rows) {
    JCManager::Instance()->AddConfig<Table>(
        std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
}

/// The shipped function table, which holds the three PvE features opening the dialogs.
inline void UseShippedFunctions() {
    auto text = eng::Files::ReadAll(std::string(eng::test::SourceDir()) + "/testdata/config/function.json");
    ASSERT_TRUE(text);
    auto parsed = eng::json::ParseRecord<JCFunction>(*text);
    ASSERT_TRUE(parsed) << parsed.error();
    std::shared_ptr<JCFunction> table = *parsed;
    FunctionMgr::Instance()->SetTableSource([table] { return table; });
    (void)FunctionMgr::Instance()->GetFunctionCfg(0);
}

/// The three PvE features, 10066's parameter `normalParam`.
inline void SetFunctions(const std::string& normalParam) {
    const std::string json = R"({"function":{
        "10005":{"id":10005,"extraData":{"funcID":"10005","baseFuncID":"0","name":"func_name_10005",
                 "uiName":"UIPvERank","uiOpenParam":"5"}},
        "10068":{"id":10068,"extraData":{"funcID":"10068","baseFuncID":"0","name":"func_name_10068",
                 "uiName":"UIPvERank","uiOpenParam":"6"}},
        "10066":{"id":10066,"extraData":{"funcID":"10066","baseFuncID":"0","name":"func_name_10066",
                 "uiName":"UIPveNormal","uiOpenParam":"307","param":")" +
                             normalParam + R"("}}}})";
    auto parsed = eng::json::ParseRecord<JCFunction>(json);
    ASSERT_TRUE(parsed) << parsed.error();
    std::shared_ptr<JCFunction> table = *parsed;
    FunctionMgr::Instance()->SetTableSource([table] { return table; });
    (void)FunctionMgr::Instance()->GetFunctionCfg(0);
}

/// Logged in on "pve.json" (ladder 305 at level 3, 306 at 4, the stage group 307 at 2 with one battle today; a base
/// of the level that unlocks the battle center, whose card the chapters are), the chapters built from the tables
/// above.
class PveScreensTest : public PopupTest {
protected:
    void SetUp() override {
        RegisterBattleDialogs();
        AddTable<JCPVEStage>("pve_stage.json", StageTable());
        AddTable<JCPVEChapter>("chapter.json", kChapterTable);
        AddTable<JCPVEChapterLevels>("chapter_level.json", ChapterLevelTable());
        AddTable<JCNormal>("normal.json", kNormalTable);
        UseShippedFunctions();
        ASSERT_TRUE(net.Start("pve.json"));
        net.Plug<BattlePlayerListMgr>();
        ASSERT_TRUE(net.LogIn());
    }
    void TearDown() override {
        if (GuideMgr::HasInstance()) {
            GuideMgr::Instance()->SetIsGuideFight(false);
        }
    }

    /// Opens `T` through the jump of feature `funcID` and steps until it shows; the dialog, or null.
    template <class T>
    T* Jump(int32_t funcID) {
        FunctionData* function = FunctionMgr::Instance()->GetFunctionData(funcID);
        EXPECT_NE(function, nullptr) << funcID;
        if (!function) {
            return nullptr;
        }
        function->Jump({});
        return Shown<T>();
    }
    /// Steps until `T` shows; the dialog, or null.
    template <class T>
    T* Shown() {
        Until([this] { return mgr->Get<T>() && mgr->Get<T>()->IsShow(); });
        T* ui = mgr->Get<T>();
        return ui && ui->IsShow() ? ui : nullptr;
    }

    /// Steps until `count` requests of `command` were sent and none waits for its reply.
    void Settle(const char* command, size_t count) {
        const TcpNetwork& wire = GameConnector::Instance()->Network();
        ASSERT_TRUE(net.Pump([&] { return net.Sent(command) == count && !wire.IsWaittingMsg(command); })) << command;
    }

    static void SetVar(const std::string& key, int32_t value) {
        auto v = std::make_shared<CJsonVar>();
        v->value = value;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue(key, v);
    }
    static bool Shown(const eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }
    template <class C>
    static bool Shown(const C* c) {
        return c && c->GameObject().ActiveInHierarchy();
    }
    /// The drawn widget whose path ends in `tail`, or null when nothing of that path is drawn.
    static const eng::UiSnapshotWidget* Drawn(const eng::UiSnapshot& snap, const std::string& tail) {
        for (const eng::UiSnapshotCanvas& c : snap.canvases) {
            for (const eng::UiSnapshotWidget& w : c.widgets) {
                if (w.path.size() > tail.size() && w.path.ends_with("/" + tail)) {
                    return &w;
                }
            }
        }
        return nullptr;
    }
    /// The row that `find` gives, `list` first dragged as a player would until the row shows in its viewport; null (a
    /// test failure) when no drag brings it there.
    template <class Find>
    auto ShowRow(eng::ScrollRect* list, Find find) {
        using Row = std::remove_pointer_t<decltype(find())>;
        return DragToRow<Row>(ui, list, find);
    }
    /// The object of `list`'s row `index`, the list first dragged until it shows; null (a test failure) when no drag
    /// brings it there.
    eng::RectTransform* ShowItem(ScrollViewEx* list, int32_t index) {
        return list ? ShowRow(list, [list, index] { return list->GetItem(index); }) : nullptr;
    }
    /// Clicks the widget at `path` below `row` of a list, the list first dragged until it shows, as a player would.
    bool ClickInList(const eng::SceneObject& row, const std::string& path) {
        return ui.ScrollTo(row, path) && ui.Click(row, path);
    }
    static std::string TextOf(const eng::Text* t) { return t ? t->text() : std::string("<none>"); }

    LocalServerLogin net{h};
    eng::test::UiDriver ui{h};
};

}  // namespace wendle::test::pve_screens
