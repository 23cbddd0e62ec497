// Task items and groups: the config row's readings, cached texts, progress and the shown step.
#include "player/TaskItemData.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "app/ports/FeatureGatePorts.h"
#include "config/tables/JCShop.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Joins a server quest record to its config row and turns the pair into texts, a progress fraction
// and a place in a chain of steps. Title, content and award sum are worked out on first use and
// then kept in the item, while progress is computed anew on each call. A group sorts its steps by
// index, picks the one to show and caches that choice. Whoever changes a step's state must have
// the group's cached choice cleared, or the old step stays on show.
constexpr int32_t kBuildingLevelEvent = 3;
constexpr std::string_view kStagedContentKey = "achievement_desc9";
constexpr std::array<int32_t, 3> kStageThresholds{20, 45, 70};

/// The whole text as a decimal int32; 0 when it is not one.
int32_t ParseInt(const std::string& text) {
    // Trailing text, a leading space or plus sign, and a value too large for 32 bits all give 0:
    // "12" reads as 12, "12a" as 0.
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}

}  // namespace

int32_t TaskItemData::Group() const { return _cfgData ? _cfgData->groupId : 0; }

int32_t TaskItemData::SubGroup() const {
    return _cfgData && _cfgData->extraData ? ParseInt(_cfgData->extraData->subGroup) : 0;
}

int32_t TaskItemData::Idx() const { return _cfgData && _cfgData->extraData ? ParseInt(_cfgData->extraData->index) : 0; }

int32_t TaskItemData::Unlock() const {
    return _cfgData && _cfgData->unlockArgs.size() >= 2 ? _cfgData->unlockArgs[1] : 0;
}

const std::string& TaskItemData::Title() {
    // An empty text stands for "not read yet", so a key whose text comes back empty is looked up
    // again on the next call.
    if (_title.empty() && _cfgData && _cfgData->extraData && !_cfgData->extraData->titleKey.empty()) {
        _title = Localization::GetText(_cfgData->extraData->titleKey, true);
    }
    return _title;
}

const std::string& TaskItemData::GotoFunc() {
    if (_cfgData && _cfgData->extraData && !_cfgData->extraData->gotoFunc.empty()) {
        _gotoFunc = _cfgData->extraData->gotoFunc;
    }
    return _gotoFunc;
}

const std::string& TaskItemData::Content() {
    if (!_content.empty() || !_cfgData || !_cfgData->extraData || _cfgData->extraData->contentKey.empty()) {
        return _content;
    }
    if (_cfgData->extraData->contentKey == kStagedContentKey) {
        // The staged text takes two arguments, stage and rest, where other contents take the row's
        // target. TitleCheckout writes straight into `_content`, which is then returned.
        TitleCheckout();
    } else {
        _content = Localization::GetText(_cfgData->extraData->contentKey, _cfgData->progress);
    }
    return _content;
}

std::pair<int32_t, int32_t> TaskItemData::Stage(int32_t target) {
    int32_t stage = 1;
    int32_t rest = target;
    // The comparison is strict, so a target equal to a threshold still belongs to the lower stage.
    // Target 20 gives {1, 20}; target 50 passes 20 and 45 and gives {3, 5}, the rest counted from
    // the last threshold passed.
    for (int32_t threshold : kStageThresholds) {
        if (threshold < target) {
            ++stage;
            rest = target - threshold;
        }
    }
    return {stage, rest};
}

void TaskItemData::TitleCheckout() {
    if (!_cfgData || !_cfgData->extraData) {
        return;
    }
    const auto [stage, rest] = Stage(_cfgData->progress);
    _content = Localization::GetText(_cfgData->extraData->contentKey, stage, rest);
}

float TaskItemData::CurProgress() const {
    if (!_cfgData || _cfgData->progress <= 0) {
        return 0.0f;
    }
    // In 64 bits: a progress near the 32-bit limit times 100 must not wrap.
    const int64_t percent = int64_t{progress} * 100 / _cfgData->progress;
    // Integer division has dropped the fraction, so 1 of 3 becomes 33 and shows as 0.33. Anything
    // under one percent, negative progress included, shows as 0.
    if (percent < 1) {
        return 0.0f;
    }
    return static_cast<float>(std::min(static_cast<double>(percent) * 0.01, 1.0));
}

std::string TaskItemData::CurProgressTxt() const {
    if (!_cfgData) {
        return {};
    }
    // For this event both numbers are stored levels, which the building port converts to shown
    // levels for the building type in the first event argument. Without that argument the plain
    // numbers are printed.
    if (_cfgData->eventType == kBuildingLevelEvent && !_cfgData->eventArgs.empty()) {
        BuildingGatePort& buildings = *BuildingGatePort::Current();
        const int32_t type = _cfgData->eventArgs[0];
        return text::Format("{0}/{1}", buildings.LogLv2ShowLv(type, progress),
                            buildings.LogLv2ShowLv(type, _cfgData->progress));
    }
    return text::Format("{0:N0}/{1:N0}", progress, _cfgData->progress);
}

std::string TaskItemData::CurProgressTxtPay() const {
    if (!_cfgData) {
        return {};
    }
    // Dividing by 100.0 keeps the cents: progress 499 of 999 prints as (4.99/9.99).
    return text::Format("({0:F2}/{1:F2})", progress / 100.0, _cfgData->progress / 100.0);
}

int64_t TaskItemData::TotalAwardCnt() {
    // Zero doubles as "not summed yet", so a row whose awards add up to 0 is summed again on each
    // call.
    if (_totalAwdCnt != 0 || !_cfgData) {
        return _totalAwdCnt;
    }
    int64_t sum = 0;
    for (const auto& award : _cfgData->awards) {
        sum += award.number;
    }
    _totalAwdCnt = sum;
    return sum;
}

bool TaskItemData::Update(const CJsonQuest& q) {
    if (q.id != id) {
        return false;
    }
    progress = q.progress;
    state = q.state;
    return true;
}

TaskGroupData::TaskGroupData(TaskItemPtr first) { tasks.push_back(std::move(first)); }

TaskGroupData::TaskGroupData(const std::vector<TaskItemPtr>& items) : tasks(items) {}

TaskItemPtr TaskGroupData::CurShowTask() {
    if (_curShowTask || tasks.empty()) {
        return _curShowTask;
    }
    // Sorting comes first because the search below takes the first unfinished entry. It reorders
    // `tasks` itself, so the front task can change after this call.
    SortTask();
    // A step whose reward is still waiting counts as unfinished and stays on show until the reward
    // is received.
    auto open = std::find_if(tasks.begin(), tasks.end(), [](const TaskItemPtr& t) { return t && !t->IsFinish(); });
    _curShowTask = open != tasks.end() ? *open : tasks.back();
    return _curShowTask;
}

void TaskGroupData::CurShowTask(const TaskItemPtr& ignored) {
    (void)ignored;
    _curShowTask.reset();
}

bool TaskGroupData::IsAllFinish() const {
    // An empty group counts as finished, while a single null entry makes the answer false.
    return std::all_of(tasks.begin(), tasks.end(), [](const TaskItemPtr& t) { return t && t->IsFinish(); });
}

int32_t TaskGroupData::StarCnt() const {
    return static_cast<int32_t>(
        std::count_if(tasks.begin(), tasks.end(), [](const TaskItemPtr& t) { return t && t->IsFinish(); }));
}

int32_t TaskGroupData::TaskCompareByIdx(const TaskItemData& a, const TaskItemData& b) { return a.Idx() - b.Idx(); }

void TaskGroupData::SortTask() {
    if (tasks.size() <= 1) {
        return;
    }
    std::stable_sort(tasks.begin(), tasks.end(), [](const TaskItemPtr& a, const TaskItemPtr& b) {
        if (!a || !b) {
            // Two empty entries compare as equal, which keeps the ordering strict as
            // std::stable_sort requires. Steps with the same index keep their earlier order.
            return static_cast<bool>(a) && !b;  // empty entries last
        }
        return a->Idx() < b->Idx();  // the same order as TaskCompareByIdx, without its subtraction
    });
}

void TaskGroupData::Update(const std::map<int32_t, std::shared_ptr<CJsonQuest>>& all) {
    if (all.empty()) {
        return;
    }
    for (const TaskItemPtr& task : tasks) {
        if (!task) {
            continue;
        }
        auto found = all.find(task->id);
        if (found != all.end() && found->second) {
            task->Update(*found->second);
        }
    }
    // A new state may finish the shown step, so the next CurShowTask must choose again.
    _curShowTask.reset();
}

}  // namespace wendle
