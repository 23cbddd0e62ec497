// One connection's side of the scenario's replay store.
#include "devserver/server/detail/ReplayKeeper.h"

#include <string_view>

#include "devserver/server/detail/ServerState.h"

namespace wendle::devserver::detail {

namespace {

using eng::json::JsonTree;

/// The settlement a leave's plan sends: the first "result" object in the data of its steps.
const JsonTree::Value* SettlementOf(const Plan& plan) {
    // Steps are searched in plan order, and a "result" that is not an object is passed over: with
    // 5 in the first step and {} in the second, the second is returned.
    for (const Step& step : plan) {
        if (step.data && step.data->Root().IsObject()) {
            auto it = step.data->Root().FindMember("result");
            if (it != step.data->Root().MemberEnd() && it->value.IsObject()) {
                // The pointer reaches into the plan's own tree, so it is valid only while the plan
                // lives unchanged.
                return &it->value;
            }
        }
    }
    return nullptr;
}

}  // namespace

bool ReplayKeeper::KeepLeave(const JsonTree& body, const Plan& plan) {
    const auto& root = body.Root();
    auto it = root.IsObject() ? root.FindMember("data") : root.MemberEnd();
    // Null is tested here because the text check below would refuse it.
    if (it == root.MemberEnd() || it->value.IsNull() || (it->value.IsString() && it->value.GetStringLength() == 0)) {
        return true;  // a leave without a log
    }
    if (!it->value.IsString()) {
        refuse_("a battle log refused: it is not a text");
        return false;
    }
    const std::string_view data(it->value.GetString(), it->value.GetStringLength());
    eng::Result<JsonTree> log = CheckBattleLog(data);
    if (!log) {
        refuse_("a battle log refused: " + log.error());
        return false;
    }
    eng::Result<StoredReplay> stored = server_.replays.Store(*log, data, SettlementOf(plan), server_.ServerSeconds());
    if (!stored) {
        // Still true afterwards: false is kept for a log that fails the checks above.
        refuse_("a battle log not stored: " + stored.error());
    }
    return true;
}

Step ReplayKeeper::Listing(const Step& step, const JsonTree::Value* request) const {
    // The copy keeps the plan's own step unchanged for later requests.
    Step listed = step;
    // A missing body, a missing member or a value such as "2" in quotes gives group 0.
    const int32_t group = request && request->IsObject() && request->HasMember("group") && (*request)["group"].IsInt()
                              ? (*request)["group"].GetInt()
                              : 0;
    listed.data = server_.replays.BattleLogs(group);
    // Keeps Body from running FillPlanValues over the stored replays; the step's own members are
    // then sent unfilled too.
    listed.fillsIn = false;
    return listed;
}

}  // namespace wendle::devserver::detail
