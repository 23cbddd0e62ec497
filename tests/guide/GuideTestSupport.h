// Test support of the feature gate: a recording screen side, recording manager fakes, a player and tables made by the
// test.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "config/tables/JCFunction.gen.h"
#include "engine/json/RecordMapper.h"
#include "guide/FunctionMgr.h"
#include "guide/FunctionUi.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/ports/FakePlayerModel.h"

namespace wendle::test {

/// Texts read "key" or "key|arg|arg"; everything shown or opened is kept in order.
class RecordingUi final : public FunctionUi {
public:
    struct Opened {
        std::string name, resKey;
        std::shared_ptr<UIContex> context;
        bool needwait = false;
    };
    // Nothing is looked up or translated: the arguments are joined onto the key in order, so
    // GetText("lv", {"3", "x"}) gives "lv|3|x" and a test can check both the key and what was
    // filled in.
    std::string GetText(const std::string& key, const std::vector<std::string>& args) override {
        std::string text = key;
        for (const std::string& a : args) {
            text += "|" + a;
        }
        return text;
    }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    // The dialog is recorded as a title, content, button triple and is not answered. Only the
    // callback of the latest dialog is kept, so a test presses a button by calling dialogCallback
    // itself before another dialog replaces it.
    void Open1(const std::string& title, const std::string& content, const std::string& btnTxt,
               std::function<void(EButtonType)> callback) override {
        dialogs.push_back({title, content, btnTxt});
        dialogCallback = std::move(callback);
    }
    // A name missing from `classes` is refused with false and leaves no trace, so `opened` lists
    // only the screens that did open. The context is moved in and stays shared here for the test
    // to look at.
    bool OpenUI(const std::string& name, const std::string& resKey, std::shared_ptr<UIContex> context,
                bool needwait) override {
        if (!classes.contains(name)) {
            return false;
        }
        opened.push_back({name, resKey, std::move(context), needwait});
        return true;
    }
    bool HasDialogClass(const std::string& name) override { return classes.contains(name); }
    void OpenURL(const std::string& url) override { urls.push_back(url); }
    void SetEvent(const std::string& name, const std::vector<std::string>& datas) override {
        events.push_back({name, datas});
    }

    // The screens that exist for OpenUI and HasDialogClass alike; a test erases or inserts names
    // to change both answers. Lookup is case-sensitive, which is why "UIStore" and "uiStore" are
    // separate entries.
    std::set<std::string> classes = {
        "UIStore", "uiStore", "UIFeature", "UINewHeroBattle", "UIAlliance", "UIHeroEquipStrengthen", "UIWarLoading"};
    std::vector<std::string> messages;
    std::vector<std::vector<std::string>> dialogs;
    std::function<void(EButtonType)> dialogCallback;
    std::vector<Opened> opened;
    std::vector<std::string> urls;
    std::vector<std::pair<std::string, std::vector<std::string>>> events;
};

/// Buildings by type with their levels; display levels are the logical level plus 100.
struct FakeBuildings final : BuildingGatePort {
    std::map<int32_t, int32_t> levels;
    // A type without an entry gives nullopt, which keeps "no such building" apart from a building
    // at level 0.
    std::optional<int32_t> GetBuildingLevel(int32_t type) override {
        auto it = levels.find(type);
        return it == levels.end() ? std::nullopt : std::optional<int32_t>(it->second);
    }
    std::string GetBuildingName(int32_t type) override { return "b" + std::to_string(type); }
    // The type plays no part. Level 3 shows as 103, so an expected text reveals whether the
    // logical or the display level went into it.
    int32_t LogLv2ShowLv(int32_t, int32_t level) override { return level + 100; }
};

struct FakeQuests final : QuestGatePort {
    // Empty until a test sets it, which reports that there is no chapter id.
    std::optional<int32_t> chapter;
    std::optional<int32_t> GetChapterId() override { return chapter; }
};

// The answers are independent of one another: an open type does not open its rows, and a row in
// `preShow` is not thereby in `openRows`. A test has to set each one that its path reads.
struct FakeActivities final : ActivityMgrPort {
    std::set<int32_t> openTypes;
    std::vector<int64_t> rows;
    std::set<int64_t> preShow, openRows;
    std::map<int64_t, int64_t> endTimes;
    std::vector<int32_t> dispatched;
    std::vector<bool> requests;
    bool IsActivityTypeOpen(int32_t type) override { return openTypes.contains(type); }
    // The type is ignored, so every type has the same rows, in the order the test gave them.
    std::vector<int64_t> GetConfigsFromType(int32_t) override { return rows; }
    bool IsPreShowTime(int64_t id) override { return preShow.contains(id); }
    bool IsActivityOpen(int64_t id) override { return openRows.contains(id); }
    // An id without an entry ends at 0; the lookup also adds that entry to the map.
    int64_t GetEndTime(int64_t id) override { return endTimes[id]; }
    void ReqActivityConfig(bool show) override { requests.push_back(show); }
    void Dispatch(int32_t type) override { dispatched.push_back(type); }
};

struct FakeCampaigns final : CampaignGatePort {
    std::map<int32_t, bool> campaigns;  // id -> active
    // Three answers are possible: an id not in the map gives nullopt, and an id in it gives true
    // or false.
    std::optional<bool> IsCampaignActive(int32_t id) override {
        auto it = campaigns.find(id);
        return it == campaigns.end() ? std::nullopt : std::optional<bool>(it->second);
    }
};

// These values are separate from the alliance given to SetPlayer, which does not touch this fake;
// a test that needs both to agree sets both.
struct FakeAlliance final : AlliancePort {
    std::optional<int32_t> level;
    std::optional<std::string> baseName;
    int64_t id = 0;
    std::optional<int32_t> GetAllianceLevel() override { return level; }
    std::optional<std::string> GetAllianceBaseName() override { return baseName; }
    int64_t GetAllianceID() override { return id; }
};

struct FakeRedDots final : RedDotPort {
    // Updates are appended and never merged, so repeated reports for one function stay visible in
    // call order.
    std::vector<std::tuple<int32_t, std::string, int32_t>> updates;
    void UpdateRedDotInfo(int32_t funcID, const std::string& key, int32_t count) override {
        updates.emplace_back(funcID, key, count);
    }
};

struct FakeGifts final : TriggerGiftGatePort {
    bool active = false;
    bool HasActiveGift() override { return active; }
};

struct FakeOnRank final : OnRankGatePort {
    int64_t remain = 0;
    int64_t RemainTime() override { return remain; }
};

struct FakeSlg final : SlgGatePort {
    std::vector<int32_t> states;
    // Counts the calls of GoSlgMapCity, so a test can tell one jump from two or none.
    int goes = 0;
    std::vector<int32_t> GetCurTimeState() override { return states; }
    void GoSlgMapCity() override { ++goes; }
};

struct FakeHeroes final : HeroGatePort {
    std::optional<int32_t> HeroLevel(const std::any& hero) override {
        // The pointer form of any_cast gives null on another type instead of throwing. The match
        // is exact: an int32_t 12 is a hero of level 12, while an int64_t 12 gives nullopt.
        if (const auto* level = std::any_cast<int32_t>(&hero)) {
            return *level;
        }
        return std::nullopt;
    }
};

/// One row of the table "function", written as the test needs it.
struct Row {
    // Only the function id is required. The constructor is not explicit, so {6, 5} in a list of
    // rows makes function 6 with parent 5.
    Row(int32_t id, int32_t parent = 0, std::string kinds = "", std::string condIds = "", std::string condLevels = "",
        std::map<std::string, std::string> others = {})
        : funcID(id),
          base(parent),
          types(std::move(kinds)),
          ids(std::move(condIds)),
          levels(std::move(condLevels)),
          more(std::move(others)) {}

    int32_t funcID;
    int32_t base;
    std::string types, ids, levels;  // comma-separated lists
    // Further columns by name, written into the row's extraData after the fixed ones.
    std::map<std::string, std::string> more;
};

/// An engine, the recording screen side and fakes installed, and the function table fed from `rows`.
class GuideTest : public ::testing::Test {
protected:
    GuideTest() {
        // The members are initialised before this body runs, so the engine and all fakes exist by
        // the time they are installed. The table is not fed here; a test calls SetRows for that.
        FunctionUi::Install(ui);
        BuildingGatePort::Install(buildings);
        QuestGatePort::Install(quests);
        ActivityMgrPort::Install(activities);
        CampaignGatePort::Install(campaigns);
        AlliancePort::Install(alliance);
        RedDotPort::Install(redDots);
        TriggerGiftGatePort::Install(gifts);
        OnRankGatePort::Install(onRank);
        SlgGatePort::Install(slg);
        HeroGatePort::Install(heroes);
    }

    /// Feeds the table from `rows` (in that order) and empties the current one.
    void SetRows(const std::vector<Row>& rows) {
        // The record is put together as text and goes through the real parser. Values are inserted
        // unescaped, so a Row must not hold quotes or backslashes.
        std::string json = R"({"function":{)";
        int key = 1;
        for (const Row& r : rows) {
            if (key > 1) {
                json += ",";
            }
            // The key is the row's position counted from 1 and also serves as its id; it is
            // unrelated to funcID. With Row(7, 3) first, the entry reads
            // "1":{"id":1,"extraData":{"funcID":"7","baseFuncID":"3"}}.
            json += "\"" + std::to_string(key) + "\":{\"id\":" + std::to_string(key) + ",\"extraData\":{";
            json += "\"funcID\":\"" + std::to_string(r.funcID) + "\",\"baseFuncID\":\"" + std::to_string(r.base) + "\"";
            auto add = [&json](const std::string& k, const std::string& v) { json += ",\"" + k + "\":\"" + v + "\""; };
            // The three condition columns are written together or not at all. Without types, the
            // ids and levels of the row are dropped and the keys are absent, not empty.
            if (!r.types.empty()) {
                add("activeType", r.types);
                add("activeID", r.ids);
                add("activeLevel", r.levels);
            }
            for (const auto& [k, v] : r.more) {
                add(k, v);
            }
            json += "}}";
            ++key;
        }
        json += "}}";
        auto parsed = eng::json::ParseRecord<JCFunction>(json);
        // A fatal assertion leaves only this function; the calling test goes on, with the table
        // source it had before.
        ASSERT_TRUE(parsed) << parsed.error();
        std::shared_ptr<JCFunction> table = *parsed;
        // The lambda holds its own reference, so the table outlives this call, and every request
        // to the source returns the same object.
        Mgr()->SetTableSource([table] { return table; });
    }

    /// The player at `level`, in alliance `unionId` (0: none), registered at `registTime`: the player record, and
    /// the game flow's view of it (its alliance), as the program's player model port forwards it.
    void SetPlayer(int32_t level, int64_t unionId = 0, int64_t registTime = 0) {
        // The time goes into "user", the level and alliance into "base2". The alliance name is
        // "clan" even when unionId is 0, so only the id tells whether there is an alliance.
        auto parsed = eng::json::ParseRecord<CJsonPlayer>(
            R"({"user":{"timestamp":)" + std::to_string(registTime) + R"(},"base2":{"level":)" + std::to_string(level) +
            R"(,"union_id":)" + std::to_string(unionId) + R"(,"union_name":"clan"}})");
        ASSERT_TRUE(parsed) << parsed.error();
        // The whole record is replaced, so a second call keeps nothing of the first player.
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = *parsed;
        std::shared_ptr<FakePlayerModel> model = FakePlayerModel::Install();
        model->unionId = unionId;
        model->unionName = "clan";
    }

    static FunctionMgr* Mgr() { return FunctionMgr::Instance(); }

    // Declared first, so the engine is up before any fake is made and is torn down after the last
    // of them.
    eng::test::EngineHarness h;
    std::shared_ptr<RecordingUi> ui = std::make_shared<RecordingUi>();
    std::shared_ptr<FakeBuildings> buildings = std::make_shared<FakeBuildings>();
    std::shared_ptr<FakeQuests> quests = std::make_shared<FakeQuests>();
    std::shared_ptr<FakeActivities> activities = std::make_shared<FakeActivities>();
    std::shared_ptr<FakeCampaigns> campaigns = std::make_shared<FakeCampaigns>();
    std::shared_ptr<FakeAlliance> alliance = std::make_shared<FakeAlliance>();
    std::shared_ptr<FakeRedDots> redDots = std::make_shared<FakeRedDots>();
    std::shared_ptr<FakeGifts> gifts = std::make_shared<FakeGifts>();
    std::shared_ptr<FakeOnRank> onRank = std::make_shared<FakeOnRank>();
    std::shared_ptr<FakeSlg> slg = std::make_shared<FakeSlg>();
    std::shared_ptr<FakeHeroes> heroes = std::make_shared<FakeHeroes>();
};

}  // namespace wendle::test
