// Shared set-up of the hero catalogue tests: the hero screen fixture logged in on the local server with three
// owned heroes, twelve shown hero types over qualities 3 to 5 with their fragments and one medal, and helpers that
// read the rows of a catalogue list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/BuildingMgr.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCFunction.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "devserver/server/Scenario.h"
#include "engine/json/JsonTree.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "heroes/HeroData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "heroes/medals/MedalMgr.h"
#include "heroes/ui/HeroUiFixture.h"
#include "player/items/PropMgr.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/framework/UIContex.h"

namespace wendle::test {

// The hero table rows of twelve shown types: 5001-5003 of quality 5 (5003 shown only from 2099 on), 4001-4006 of
// quality 4, 3001-3003 of quality 3; 9001 is not shown. Eight stars each, so the highest normal star has level 160.
// 4002 has medal 101 and ten health points per level; 3003 has no fragment item.
inline const std::string kCatalogueHeroes = [] {
    std::string hp;
    for (int level = 1; level <= 200; ++level) {
        hp += (hp.empty() ? "" : ",") + std::to_string(level * 10);
    }
    std::string rows;
    const auto add = [&](int32_t id, int32_t quality, const std::string& extra) {
        rows += (rows.empty() ? "" : ",") + std::string("\"") + std::to_string(id) +
                "\": {\"id\": " + std::to_string(id) + ", \"quality\": " + std::to_string(quality) +
                ", \"group\": 6, \"skill\": 101, \"patch\": " + std::to_string(10000 + id) +
                (id == 4002 ? ", \"hp\": [" + hp + "]" : std::string()) +
                ", \"starCosts\": [{},{},{},{},{},{},{},{}], \"extraData\": {" + extra + "}}";
    };
    for (const int32_t id : {5001, 5002}) {
        add(id, 5, R"("show": "true", "showtime": "2020-01-01 00:00:00")");
    }
    add(5003, 5, R"("show": "true", "showtime": "2099-01-01 00:00:00")");
    for (int32_t id = 4001; id <= 4006; ++id) {
        add(id, 4, R"("show": "true")");
    }
    for (int32_t id = 3001; id <= 3003; ++id) {
        add(id, 3, R"("show": "true")");
    }
    add(9001, 2, R"("show": "false")");
    return rows;
}();

/// The hero table rows of the recruitment pools' own types: 6001-6007 of quality 5, 6008 of quality 5 shown only
/// from 2099 on, 6101-6103 of quality 3.
inline const std::string kPoolHeroes = [] {
    std::string rows;
    const auto add = [&rows](int32_t id, int32_t quality, const char* extra) {
        rows += ",\"" + std::to_string(id) + "\": {\"id\": " + std::to_string(id) +
                ", \"quality\": " + std::to_string(quality) +
                ", \"group\": 6, \"skill\": 101, \"starCosts\": [{}], \"extraData\": {" + extra + "}}";
    };
    for (int32_t id = 6001; id <= 6007; ++id) {
        add(id, 5, R"("show": "true")");
    }
    add(6008, 5, R"("show": "true", "showtime": "2099-01-01 00:00:00")");
    for (int32_t id = 6101; id <= 6103; ++id) {
        add(id, 3, R"("show": "true")");
    }
    return rows;
}();

/// The item table rows of the fragments of every type but 3003, 30 of them composing a hero (40 for 4001).
inline const std::string kCatalogueProps = [] {
    std::string rows;
    for (const int32_t id : {5001, 5002, 5003, 4001, 4002, 4003, 4004, 4005, 4006, 3001, 3002, 9001}) {
        const std::string piece = std::to_string(10000 + id);
        rows += (rows.empty() ? "" : ",") +
                ("\"" + piece + "\": {\"id\": " + piece + ", \"type\": 1, \"heroId\": " + std::to_string(id) +
                 ", \"quality\": 3, \"syntheticNum\": " + (id == 4001 ? "40" : "30") + "}");
    }
    return rows;
}();

/// The item table rows of ten items the pools give, 20001-20010, all of quality 2.
inline const std::string kPoolItems = [] {
    std::string rows;
    for (int32_t id = 20001; id <= 20010; ++id) {
        rows += ",\"" + std::to_string(id) + "\": {\"id\": " + std::to_string(id) + ", \"type\": 1, \"quality\": 2}";
    }
    return rows;
}();

/// The hero screens' fixture on the local server's "hero-catalogue.json": 7001 and 7002 of type 4002 at levels 80
/// and 120, 7003 of type 3001 at level 10.
class CatalogueTest : public HeroUiTest {
protected:
    /// Enters the tables (medals unlocked with `medals`, the pools' heroes and items too with `pools`) and logs in.
    void StartOn(bool medals = true, bool pools = false) {
        AddTable<JCHero>(R"({"hero": {)" + kCatalogueHeroes + (pools ? kPoolHeroes : std::string()) + "}}");
        AddTable<JCProp>(R"({"prop": {)" + kCatalogueProps + (pools ? kPoolItems : std::string()) + "}}");
        AddTable<JCMedal>(R"({"medal": {"101": {"id": 101, "color": 3, "target": [14002]}}})");
        AddTable<JCSkill>(R"({"skill": [{"id": 101, "level": 1}]})");
        AddTable<JCFunction>(medals ? R"({"function": {"10046": {"id": 10046, "extraData": {"funcID": "10046"}}}})"
                                    : R"({"function": {}})");
        HeroItemLookups::Install();
        MedalMgr::Instance()->InitCfg();
        ASSERT_TRUE(net.Start("hero-catalogue.json"));
        net.Plug<BuildingMgr>();
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
        ASSERT_EQ(HeroMgr::Instance()->GetHeroCount(4002), 2);
    }

    /// The server grants hero `id` of `type` in a push, and the test waits until the hero manager has it.
    void PushHero(int64_t id, int32_t type) {
        const std::string ids = std::to_string(id);
        auto data = eng::json::JsonTree::Parse(R"({"data": {"updateHeroes": {")" + ids + R"(": {"id": )" + ids +
                                               R"(, "client_id": )" + ids + R"(, "hero_type": )" +
                                               std::to_string(type) + R"(, "level": 1, "hero_color": 1}}}})");
        ASSERT_TRUE(data) << data.error();
        devserver::Step step;
        step.action = devserver::StepAction::Push;
        step.command = "ntf.dirty";
        step.data = std::move(*data);
        ASSERT_TRUE(net.server->Push(std::move(step)));
        ASSERT_TRUE(net.Pump([type] { return HeroMgr::Instance()->GetHeroCount(type) > 0; }));
    }

    /// The rows of a catalogue list as text: "Q5" for a header of quality 5, "I" for the items header, the hero
    /// type ids (or item ids) of a row.
    template <class Row, class Kind>
    static std::vector<std::string> RowsOf(const std::vector<std::shared_ptr<Row>>& rows, Kind header) {
        std::vector<std::string> out;
        for (const auto& row : rows) {
            if (row->RowType == header) {
                out.push_back(HeaderName(*row));
                continue;
            }
            out.push_back(EntriesOf(*row));
        }
        return out;
    }

    /// Opens `T` with `funcID` in its context when not 0, on the screen's own layout.
    template <class T>
    T* OpenFor(int32_t funcID = 0) {
        const auto context = [funcID] {
            std::shared_ptr<UIContex> ctx;
            if (funcID != 0) {
                ctx = std::make_shared<UIContex>();
                ctx->funcID = funcID;
            }
            return ctx;
        };
        return Open<T>(context());
    }
    /// The row object with component `R` showing row `index` of the list of `dlg`, the list first dragged as a player
    /// would until that row shows in its viewport; null (a test failure) when no drag brings it there.
    template <class R, class T>
    R* RowAt(const T& dlg, int32_t index) {
        ScrollViewEx* list = dlg.svfScrollView;
        eng::RectTransform* row =
            DragToRow<eng::RectTransform>(ui, list, [list, index] { return list->GetItem(index); });
        return row ? row->GameObject().GetComponent<R>() : nullptr;
    }
    /// The shown row objects with component `R` in the list of `ui`.
    template <class R, class T>
    static std::vector<R*> LiveRows(const T& ui) {
        std::vector<R*> out;
        eng::RectTransform* content = ui.svfScrollView ? ui.svfScrollView->content() : nullptr;
        for (size_t i = 0; content && i < content->GameObject().ChildCount(); ++i) {
            eng::SceneObject* child = content->GameObject().GetChild(i);
            if (auto* row = child && child->ActiveSelf() ? child->GetComponent<R>() : nullptr) {
                out.push_back(row);
            }
        }
        return out;
    }
    /// The path of `o` from its row object (named "line..."), unique in the list, for the click driver.
    static std::string PathOf(const eng::SceneObject* o) {
        std::string path;
        for (; o && o->name().rfind("line", 0) != 0; o = o->parent()) {
            path = "/" + o->name() + path;
        }
        return o ? o->name() + path : path;
    }

    LocalServerLogin net{h};

private:
    template <class Row>
    static std::string HeaderName(const Row& row) {
        if constexpr (requires { row.TagProp; }) {
            if (row.TagProp) {
                return "I";
            }
        }
        return "Q" + std::to_string(row.Quality);
    }
    template <class Row>
    static std::string EntriesOf(const Row& row) {
        std::string out;
        if (row.Datas) {
            for (const auto& hero : *row.Datas) {
                out += (out.empty() ? "" : ",") + std::to_string(hero->HeroID());
            }
        }
        if constexpr (requires { row.PropDatas; }) {
            if (row.PropDatas) {
                for (const auto& prop : *row.PropDatas) {
                    out += (out.empty() ? "" : ",") + std::to_string(prop->PropID());
                }
            }
        }
        return out;
    }
};

}  // namespace wendle::test
