// Test support for the activity screens: a function table of the three activity-center classes and their
// features, activity configs entered as a reply would, a probe page that notes its context, and the dialog
// framework with texts that name their keys.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/ui/ActivitiesDialogs.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCFunction.gen.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiPresser.h"
#include "guide/FunctionMgr.h"
#include "support/EchoTexts.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/UIAttach.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {

/// A page that notes, at each step of its life, the function id its context held then (none: no context).
class UIActProbePage : public UIAttach {
public:
    std::optional<int32_t> atAwake;        ///< context on creation
    std::optional<int32_t> atFirstEnable;  ///< context at the first showing
    std::optional<int32_t> atStart;        ///< context at the first frame
    int enables = 0;                       ///< showings
    int disposes = 0;                      ///< `Dispose(true)` calls
    std::shared_ptr<int> disposals;        ///< set by a test: outlives the page and counts its disposals

protected:
    [[nodiscard]] std::optional<int32_t> Ctx() const {
        return uicontext ? std::optional<int32_t>(uicontext->tabIndex) : std::nullopt;
    }
    void Awake() override { atAwake = Ctx(); }
    void OnEnable() override {
        if (enables++ == 0) {
            atFirstEnable = Ctx();
        }
    }
    void Start() override { atStart = Ctx(); }
    void Dispose(bool disposing) override {
        (void)disposing;
        ++disposes;
        if (disposals) {
            ++*disposals;
        }
    }
};

/// One function row: id, parent, order, further members with their leading commas.
struct FunRow {
    int32_t id;
    int32_t parent;
    int32_t order;
    std::string page = {};   ///< `subUiName`
    std::string extra = {};  ///< further members of the row's data
};

inline const std::string kLocked = R"(,"activeType":"2","activeID":"0","activeLevel":"99")";
/// Unlocked while an activity of type `type` is open.
inline std::string WhileOpen(int32_t type) {
    return R"(,"activeType":"4","activeID":")" + std::to_string(type) + R"(","activeLevel":"0")";
}

inline std::string FunctionJson(const std::vector<FunRow>& rows) {
    std::string out = R"({"function":{)";
    for (size_t i = 0; i < rows.size(); ++i) {
        const FunRow& r = rows[i];
        const std::string id = std::to_string(r.id);
        out += (i ? "," : "") + std::string("\"") + id + "\":{\"id\":" + id + R"(,"extraData":{"funcID":")" + id +
               R"(","baseFuncID":")" + std::to_string(r.parent) + R"(","order":")" + std::to_string(r.order) +
               R"(","name":"fun_)" + id + R"(","subUiName":")" + r.page + "\"" + r.extra + "}}";
    }
    return out + "}}";
}

class ActivitiesUiTest : public FrameworkTest {
protected:
    static constexpr double kDt = 1.0 / 64;
    static constexpr int64_t kNow = 1'800'000'000;  ///< the server time of every test

    ActivitiesUiTest() {
        texts.AnswerBridge();
        RegisterActivitiesDialogs();
        DialogRegistry::Register<UIActProbePage, UIAttach>("Test/UIActProbePage", true, {});
        Utility::SetServerTime(kNow);
        ActivityMgr::InstallPort();
    }

    /// Replaces the function table (rebuilt on its next use).
    static void SetFunctions(const std::vector<FunRow>& rows) {
        auto table = eng::json::ParseRecord<JCFunction>(FunctionJson(rows));
        ASSERT_TRUE(table) << table.error();
        std::shared_ptr<JCFunction> shared = *table;
        FunctionMgr::Instance()->SetTableSource([shared] { return shared; });
    }

    /// An open config of activity type `type`, started a minute ago, running `minutes`.
    static JCActivityData Config(int32_t id, int32_t type, int32_t minutes, std::string name = {}) {
        JCActivityData c;
        c.id = id;
        c.open = true;
        c.timeType = 1;
        c.startTime = kNow - 60;
        c.durationTime = minutes;
        c.function = {0, type};
        c.extraData = std::make_shared<JCActivityDataEx>();
        c.extraData->type = std::to_string(type);
        c.extraData->name = std::move(name);
        return c;
    }
    static void SetConfigs(const std::vector<JCActivityData>& configs) {
        ASSERT_TRUE(ActivityMgr::Instance()->InitConfigFromServer(configs));
    }

    void Run(double seconds) { h.RunFor(seconds, kDt); }
    /// Presses `button` of a list's `row` as a player would: the list is scrolled first when the row lies outside
    /// its viewport. False (with the refusal as a test failure) when no press could be made.
    bool PressIn(const eng::SceneObject& row, std::string_view button) {
        if (!eng::UiPresser::ReachPoint(row, button) && !ui.ScrollTo(row, button)) {
            return false;
        }
        return ui.Click(row, button);
    }
    /// The shown row of `list` that `wanted` picks, the list dragged as a player would (on towards its end, then
    /// back) until one shows; null (with a test failure) when none does.
    template <class Row>
    Row* ShownRow(ScrollViewFiller& list, const std::function<bool(Row&)>& wanted) {
        eng::ScrollRect* view = list.ScrollView.get();
        const int way = 2 * std::max(1, list.ItemsParams().Count());
        for (int drag = 0; drag < 3 * way; ++drag) {
            for (const ScrollFillView& v : list.ActiveItems) {
                Row* row = v.As<Row>();
                if (row && v.GameObject() && v.GameObject()->ActiveSelf() && wanted(*row)) {
                    return row;
                }
            }
            if (!view || !ui.Drag(view->GameObject().Path(), {0, drag < way ? 80.0f : -80.0f})) {
                break;
            }
            h.RunFrames(2, kDt);
        }
        ADD_FAILURE() << "no shown row of the list is the one wanted";
        return nullptr;
    }
    bool Until(const std::function<bool()>& pred, int frames = 320) { return h.RunUntil(pred, frames, kDt); }

    EchoTexts texts{"T:"};
    eng::test::UiDriver ui{h};
};

}  // namespace wendle::test
