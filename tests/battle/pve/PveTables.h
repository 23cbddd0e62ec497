// The ladder, chapter and function rows the PvE managers' tests share, and their loading.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCFunction.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/assets/Asset.h"
#include "engine/json/RecordMapper.h"
#include "guide/FunctionMgr.h"

namespace wendle::test::pve {

/// `count` stage rows of `group`, levels 1 to count, each named "stage_{group}_{level}".
inline std::string StageRows(int group, int count) {
    std::string rows = "\"" + std::to_string(group) + "\": [";
    for (int level = 1; level <= count; ++level) {
        rows += std::string(level > 1 ? "," : "") + "{\"level\": " + std::to_string(level) +
                ", \"group\": " + std::to_string(group) + ", \"limit\": [" + std::to_string(level) +
                "], \"name\": \"stage_" + std::to_string(group) + "_" + std::to_string(level) + "\"}";
    }
    return rows + "]";
}

/// Ladders: the three revenge wars and the Christmas fight with ten stages each, chapter ladder
/// 301 with twelve, 303 with four and the normal ladder 302 with three; 20010 has an entry
/// without stages.
inline std::string StageTable() {
    return "{\"pve_stage\": {" + StageRows(20006, 10) + "," + StageRows(20007, 10) + "," + StageRows(20008, 10) + "," +
           StageRows(20022, 10) + "," + StageRows(301, 12) + "," + StageRows(302, 3) + "," + StageRows(303, 4) +
           ", \"20010\": []}}";
}

/// The defence ladder 20005 of three levels.
inline constexpr const char* kDefenseTable = R"({"pve_defense": {"20005": [
    {"level": 1, "group": 20005}, {"level": 2, "group": 20005}, {"level": 3, "group": 20005}]}})";

/// Group 1: chapter 1001 with ladder 301's levels 1 to 10 listed out of order, chapter 1002 with
/// levels 11 and 12. Group 2: chapters 2001 and 2002 with ladder 303's levels 1-2 and 3-4.
/// Group 3: chapter 3001 without levels.
inline constexpr const char* kChapterTable = R"({"chapter": {
    "1002": {"id": 1002, "extraData": {"name": "ch_1002", "type": "1"}},
    "1001": {"id": 1001, "extraData": {"name": "ch_1001", "des": "d_1001", "icon": "i1", "type": "1"}},
    "2001": {"id": 2001, "extraData": {"type": "2"}},
    "2002": {"id": 2002, "extraData": {"type": "2"}},
    "3001": {"id": 3001, "extraData": {"type": "3"}}}})";

inline std::string ChapterLevelTable() {
    std::string rows = "{\"chapter_level\": {";
    int id = 1;
    auto add = [&](int chapter, int group, int level) {
        rows += std::string(id > 1 ? "," : "") + "\"" + std::to_string(id) + "\": {\"ID\": " + std::to_string(id) +
                ", \"ChapterID\": " + std::to_string(chapter) + ", \"pve_stage_group\": " + std::to_string(group) +
                ", \"pve_stage_level\": " + std::to_string(level) + "}";
        ++id;
    };
    for (int level : {3, 1, 2, 10, 4, 5, 9, 6, 8, 7}) {
        add(1001, 301, level);
    }
    add(1002, 301, 11);
    add(1002, 301, 12);
    add(2001, 303, 1);
    add(2001, 303, 2);
    add(2002, 303, 3);
    add(2002, 303, 4);
    return rows + "}}";
}

/// The general settings: the normal PvE attempts field [flag 0, limit 3].
inline constexpr const char* kNormalTable = R"({"normal": {"slgHuntingFree": [0, 3], "herotalentunlocklv": [5]}})";

template <class Table>
void AddTable(const std::string& file, const std::string& rows) {
    JCManager::Instance()->AddConfig<Table>(
        std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
}

/// Loads every table above.
inline void AddAllTables() {
    AddTable<JCPVEStage>("pve_stage.json", StageTable());
    AddTable<JCPVEDefense>("pve_defense.json", kDefenseTable);
    AddTable<JCPVEChapter>("chapter.json", kChapterTable);
    AddTable<JCPVEChapterLevels>("chapter_level.json", ChapterLevelTable());
    AddTable<JCNormal>("normal.json", kNormalTable);
}

/// One function row: its id, open parameter and parameter; `locked` gives it a condition on a
/// building the player has not got.
struct FuncRow {
    int funcID;
    std::string openparam;
    std::string param;
    bool locked = false;
};

/// Feeds the function table from `rows`.
inline void SetFunctions(const std::vector<FuncRow>& rows) {
    std::string json = R"({"function":{)";
    int key = 1;
    for (const FuncRow& r : rows) {
        json += std::string(key > 1 ? "," : "") + "\"" + std::to_string(key) + "\":{\"id\":" + std::to_string(key) +
                ",\"extraData\":{\"funcID\":\"" + std::to_string(r.funcID) + "\",\"baseFuncID\":\"0\"" +
                ",\"uiOpenParam\":\"" + r.openparam + "\",\"param\":\"" + r.param + "\"" +
                (r.locked ? R"(,"activeType":"1","activeID":"99","activeLevel":"1")" : "") + "}}";
        ++key;
    }
    json += "}}";
    auto parsed = eng::json::ParseRecord<JCFunction>(json);
    ASSERT_TRUE(parsed) << parsed.error();
    std::shared_ptr<JCFunction> table = *parsed;
    FunctionMgr::Instance()->SetTableSource([table] { return table; });
}

}  // namespace wendle::test::pve
