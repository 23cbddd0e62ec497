// The march visuals: the batch road, the hold-back during battle shows, the battle entries and
// the win-or-lose marks.
#include "worldmap/view/SlgPathVisualManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GlobalState.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "util/time/UtilityTime.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/view/SlgPathController.h"

namespace wendle {

namespace {

/// The installed win-or-lose filler, kept for the process.
struct WinOrLoseFillerState {
    SlgPathVisualManager::WinOrLoseFiller filler;
};

SlgPathVisualManager* Live() {
    return SlgPathVisualManager::HasInstance() ? SlgPathVisualManager::Instance() : nullptr;
}

/// Points the line's calls back at this manager, with the march it now shows. The calls find the
/// manager at each use: a line may outlive the manager (logout keeps the scene objects).
void BindHooks(SlgPathController& controller, int64_t pathID) {
    SlgPathController::VisualHooks& hooks = controller.visualHooks;
    hooks.UpdateBattlePos = [](bool isAdd, int64_t id, const std::vector<eng::Vector3Int>* posList) {
        if (SlgPathVisualManager* mgr = Live()) {
            mgr->UpdateBattlePos(isAdd, id, posList ? *posList : std::vector<eng::Vector3Int>{});
        }
    };
    hooks.ReturnToPool = [](int64_t id) {
        if (SlgPathVisualManager* mgr = Live()) {
            mgr->ReturnToPool(id);
        }
    };
    hooks.ReturnToUIHeadPool = [](int64_t id) {
        if (SlgPathVisualManager* mgr = Live()) {
            mgr->ReturnToUIHeadPool(id);
        }
    };
    hooks.GreatWinOrLoseUI = [pathID]() -> eng::SceneObject* {
        SlgPathVisualManager* mgr = Live();
        return mgr ? mgr->GreatWinOrLoseUI(pathID) : nullptr;
    };
    // Found at each use, so a filler installed after the line was bound still fills its marks.
    hooks.SetWinOrLoseInfo = [](eng::SceneObject& mark, int32_t battleState) {
        if (const SlgPathVisualManager::WinOrLoseFiller& fill = SlgPathVisualManager::GetWinOrLoseFiller()) {
            fill(mark, battleState);
        }
    };
}

}  // namespace

void SlgPathVisualManager::SetWinOrLoseFiller(WinOrLoseFiller filler) {
    eng::Global<WinOrLoseFillerState>().filler = std::move(filler);
}

const SlgPathVisualManager::WinOrLoseFiller& SlgPathVisualManager::GetWinOrLoseFiller() {
    return eng::Global<WinOrLoseFillerState>().filler;
}

void SlgPathVisualManager::Initialize() {
    CEventManager::RegEventHandler<CEvent::OnPathDataChanged>(
        this, [this](const EventSender& s, const CEvent::OnPathDataChanged& e) { HandlePathDataChanged(s, e); });
}

void SlgPathVisualManager::Uninitialize() {
    CEventManager::UnregEventHandler(this);
    if (Scheduler::HasInstance()) {
        Scheduler* scheduler = Scheduler::Instance();
        const Action reclaim(this, &SlgPathVisualManager::ReclaimOldestWinOrLose);
        while (scheduler->HasTask(reclaim)) {
            scheduler->RemoveTask(reclaim);
        }
    }
    winOrLose_.clear();
}

void SlgPathVisualManager::HandlePathDataChanged(const EventSender&, const CEvent::OnPathDataChanged& e) {
    std::vector<int64_t> listed = e.changedPaths ? *e.changedPaths : std::vector<int64_t>{};
    const std::vector<int64_t> batch = listed;
    std::sort(listed.begin(), listed.end());
    for (const int64_t id : KeysOf(instances_)) {
        if (!std::binary_search(listed.begin(), listed.end(), id)) {
            ReturnToPool(id);
            ReturnToUIHeadPool(id);
        }
    }
    for (const int64_t id : batch) {
        UpdateCityVisual(id);
    }
}

void SlgPathVisualManager::UpdateCityVisual(int64_t pathID) {
    const PathInfo info = SlgPathInfoManager::Instance()->GetPathInfo(pathID);
    if (CheckPathInBattle(info) || Utility::GetServerTime() < info.StartTime) {
        return;
    }
    if (eng::SceneObject* line = Shown(pathID)) {
        if (auto* controller = line->GetComponent<SlgPathController>()) {
            controller->UpdatePath(info, true);
        }
        return;
    }
    eng::SceneObject* line = GetFromPool();
    if (!line) {
        return;
    }
    auto* controller = line->GetComponent<SlgPathController>();
    if (controller) {
        BindHooks(*controller, pathID);
    }
    line->SetActive(true);
    if (controller) {
        controller->UpdatePath(info, false);
    }
    instances_[pathID] = line;
}

void SlgPathVisualManager::ReturnToPool(int64_t pathID) {
    const auto it = instances_.find(pathID);
    if (it == instances_.end() || _battlePosDic.contains(pathID)) {
        return;  // none, or a march whose battle is being shown keeps its line
    }
    for (WinOrLoseMark& mark : winOrLose_) {
        if (mark.pathID == pathID && pathID != 0) {
            GiveBackWinOrLose(mark);
        }
    }
    if (eng::SceneObject* line = it->second.get()) {
        if (const auto* controller = line->GetComponent<SlgPathController>()) {
            if (eng::SceneObject* carriage = controller->Carriage()) {
                carriage->SetActive(false);
            }
        }
    }
    Family::ReturnToPool(pathID);
}

void SlgPathVisualManager::UpdateBattlePos(bool isAdd, int64_t pathID, const std::vector<eng::Vector3Int>& posList) {
    if (isAdd) {
        _battlePosDic[pathID] = posList;
    } else {
        _battlePosDic.erase(pathID);
    }
}

bool SlgPathVisualManager::CheckPathInBattle(const PathInfo& info) const {
    if (!info.IsGoHome) {
        return false;
    }
    return std::any_of(_battlePosDic.begin(), _battlePosDic.end(), [&](const auto& entry) {
        const std::vector<eng::Vector3Int>& cells = entry.second;
        return cells.size() >= 2 && cells[0] == info.End && cells[1] == info.Start;
    });
}

eng::SceneObject* SlgPathVisualManager::GreatWinOrLoseUI(int64_t pathID) {
    eng::SceneObject* label = GetFromUIHeadPool();
    if (!label) {
        return nullptr;
    }
    Scheduler* scheduler = Scheduler::Instance();
    if (!scheduler) {
        return label;  // no scene to time the show in: the mark is not tracked
    }
    winOrLose_.push_back({label, pathID});
    scheduler->AddSingleTask(Action(this, &SlgPathVisualManager::ReclaimOldestWinOrLose), kWinOrLoseSeconds);
    return label;
}

void SlgPathVisualManager::ReclaimOldestWinOrLose() {
    // Every mark has one reclaim of the same length, so reclaims come in hand-out order.
    if (winOrLose_.empty()) {
        return;
    }
    GiveBackWinOrLose(winOrLose_.front());
    winOrLose_.pop_front();
}

void SlgPathVisualManager::GiveBackWinOrLose(WinOrLoseMark& mark) {
    if (eng::SceneObject* label = mark.label.get()) {
        labelPool_.Recycle(label);
    }
    mark.label = nullptr;
}

size_t SlgPathVisualManager::ShownWinOrLose() const {
    return static_cast<size_t>(
        std::count_if(winOrLose_.begin(), winOrLose_.end(), [](const WinOrLoseMark& m) { return bool(m.label); }));
}

SlgPathController* SlgPathVisualManager::GetPathController(int64_t pathID) const {
    eng::SceneObject* line = Shown(pathID);
    return line ? line->GetComponent<SlgPathController>() : nullptr;
}

void SlgPathVisualManager::ClearAll() {
    // The entries go first, so that every line goes back; a line kept for its show would otherwise
    // leave the table neither pooled nor destroyed. Deactivating the line ends its show.
    _battlePosDic.clear();
    Family::ClearAll();
    for (WinOrLoseMark& mark : winOrLose_) {
        GiveBackWinOrLose(mark);
    }
}

}  // namespace wendle
