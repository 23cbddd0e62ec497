// The campaign function tree: building, look-ups, children and jumps.
#include "battle/campaign/CampaignFuncMgr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/JCManager.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionUi.h"

namespace wendle {
namespace {

// Turns the rows of the campaign function table into function objects and answers look-ups, child
// lists and jumps from them. InitCfg fills two maps in one pass, one of row pointers and one of
// owned objects, both keyed by function id, so they hold the same ids. GetFuncClass chooses each
// object's class from a fixed table. The queries read only these maps, so they find nothing until
// Initialize has run InitCfg.
template <class T>
std::unique_ptr<CampaignFuncData> Make(std::shared_ptr<const JCCampaignFunctionData> row) {
    return std::make_unique<T>(std::move(row));
}

// The functions that behave on their own, by function id; every other row gets the plain class.
// A fixed table, so no class is ever chosen by a name made from config text.
struct SpecialClass {
    int32_t funcID;
    // A plain function pointer lets the table below be constexpr; no function object exists until
    // GetFuncClass calls it.
    std::unique_ptr<CampaignFuncData> (*make)(std::shared_ptr<const JCCampaignFunctionData>);
};
constexpr SpecialClass kSpecialClasses[] = {
    {1004, &Make<CampaignFuncData_1004>},
};

}  // namespace

CampaignFuncMgr::~CampaignFuncMgr() { CEventManager::UnregEventHandler(this); }

void CampaignFuncMgr::Initialize() {
    InitCfg();
    // Logging out changes nothing: the table lives for the process.
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(this, [](const EventSender&, const CEvent::LogoutEvent&) {});
}

// The maps keep their entries here, so look-ups still answer afterwards; emptying them is left to
// InitCfg.
void CampaignFuncMgr::Uninitialize() {
    CEventManager::UnregEventHandler(this);
    for (auto& [id, function] : _funcDatas) {
        function->Uninitialize();
    }
}

void CampaignFuncMgr::InitCfg() {
    // `_allFunctionCfg` holds raw pointers into the table, so both maps are emptied before
    // `table_` is replaced.
    _funcDatas.clear();
    _allFunctionCfg.clear();
    table_ = JCManager::Instance()->GetConfig<JCCampaignFunction>();
    if (table_) {
        for (const auto& [key, row] : table_->campaign_function) {
            const int32_t funcID = row.funcID();
            // The first row wins. If two rows both carry function id 1004, the second is logged
            // and neither map changes.
            if (_allFunctionCfg.Find(funcID)) {
                eng::Logger::Write(eng::LogType::Error, "campaign function " + std::to_string(funcID) +
                                                            " is listed twice; the repeat is skipped");
                continue;
            }
            _allFunctionCfg.InsertOrAssign(funcID, &row);
            // The aliasing shared_ptr points at one row but shares ownership of the whole table,
            // so a function object keeps its row valid even if `table_` moves on.
            std::unique_ptr<CampaignFuncData> function =
                GetFuncClass(std::shared_ptr<const JCCampaignFunctionData>(table_, &row));
            // An empty `uiName` is not marked or logged, because IsCanJump already refuses it.
            if (const std::string uiName = row.uiName();
                function && !uiName.empty() && !FunctionUi::Current()->HasDialogClass(uiName)) {
                // The row names a screen that does not exist: its button would press into nothing.
                function->SetDialogMissing();
                eng::Logger::Write(eng::LogType::Warning, "campaign_function row " + std::to_string(key) +
                                                              " (function " + std::to_string(funcID) + "): uiName \"" +
                                                              eng::PeerText(uiName) +
                                                              "\" names no dialog class; its button is unavailable");
            }
            _funcDatas.InsertOrAssign(funcID, std::move(function));
        }
    }
    // Runs after the whole table has been read, so both maps are complete when a function
    // initializes.
    for (auto& [id, function] : _funcDatas) {
        function->Initialize();
    }
}

std::unique_ptr<CampaignFuncData> CampaignFuncMgr::GetFuncClass(std::shared_ptr<const JCCampaignFunctionData> row) {
    // The id is read before `row` is moved into a factory. Id 1004 matches the table and gives a
    // CampaignFuncData_1004; an id without an entry falls through to the plain class.
    const int32_t funcID = row->funcID();
    for (const SpecialClass& special : kSpecialClasses) {
        if (special.funcID == funcID) {
            return special.make(std::move(row));
        }
    }
    return Make<CampaignFuncData>(std::move(row));
}

bool CampaignFuncMgr::IsFuncUnlock(int32_t funcID, bool isShowTip) const {
    (void)funcID;
    (void)isShowTip;
    return true;
}

const JCCampaignFunctionData* CampaignFuncMgr::GetFunctionCfg(int32_t funcID) const {
    // Find returns a pointer to the stored pointer, so a hit needs one dereference to reach the
    // row.
    const JCCampaignFunctionData* const* row = _allFunctionCfg.Find(funcID);
    return row ? *row : nullptr;
}

CampaignFuncData* CampaignFuncMgr::GetFunctionData(int32_t funcID) const {
    const std::unique_ptr<CampaignFuncData>* function = _funcDatas.Find(funcID);
    return function ? function->get() : nullptr;
}

std::vector<int32_t> CampaignFuncMgr::GetAllChildFunc(int32_t funcID) const {
    std::vector<const JCCampaignFunctionData*> children;
    for (const auto& [id, row] : _allFunctionCfg) {
        if (row->baseFuncID() == funcID) {
            children.push_back(row);
        }
    }
    // Stable, so equal orders keep table order: ids 10, 11, 12 with orders 2, 1, 2 come out as 11,
    // 10, 12.
    std::stable_sort(
        children.begin(), children.end(),
        [](const JCCampaignFunctionData* a, const JCCampaignFunctionData* b) { return a->order() < b->order(); });
    std::vector<int32_t> ids;
    ids.reserve(children.size());
    for (const JCCampaignFunctionData* row : children) {
        ids.push_back(row->funcID());
    }
    return ids;
}

std::vector<int32_t> CampaignFuncMgr::GetMainUIFuncInfo() const {
    std::vector<int32_t> ids;
    for (const auto& [id, function] : _funcDatas) {
        if (function->isShowMain()) {
            ids.push_back(id);
        }
    }
    return ids;
}

void CampaignFuncMgr::Jump(int32_t funcID, const std::vector<std::any>& args) {
    CampaignFuncData* function = GetFunctionData(funcID);
    // A grey function still passes this check, which is how CampaignFuncData_1004 gets to show its
    // tip.
    if (function && function->IsCanJump()) {
        function->Jump(args);
    }
}

}  // namespace wendle
