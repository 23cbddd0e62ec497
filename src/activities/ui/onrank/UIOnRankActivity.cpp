// The staged ranking activity's dialog: its layout, the mappings of the event, the reply that picks the right
// side, and the reveal once both sides are filled.
#include "activities/ui/onrank/UIOnRankActivity.h"

#include <array>
#include <string>
#include <vector>

#include "activities/ActivityMgr.h"
#include "activities/OnRankMgr.h"
#include "activities/ui/onrank/UIOnRankActivityEndPanel.h"
#include "activities/ui/onrank/UIOnRankActivityLeftPanel.h"
#include "activities/ui/onrank/UIOnRankActivityStagePanel.h"
#include "activities/ui/onrank/UIStageBtnCtr.h"
#include "config/items/CItemData.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "player/RankMgr.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Drives the ranking event's dialog from one activity config reply to a choice of right-hand
// panel. Showing the dialog makes it transparent, registers its handlers and requests the config;
// the reply fixes the server form, and the stage, tab, group and rank-type mappings then read that
// shared flag. A running stage fills the left side and opens the stage panel, an open final stage
// opens the end panel instead, and anything else closes the dialog. The dialog becomes visible
// once both sides have reported through events. The form must be set before a mapping is used,
// because each mapping picks between two parallel tables.
constexpr std::array<int32_t, 5> kNewIds = {3202, 3203, 3204, 3205, 3206};
constexpr std::array<int32_t, 5> kOldIds = {3207, 3208, 3209, 3210, 3211};
constexpr std::array<int32_t, 4> kNewGroups = {20015, 20016, 20017, 20018};
constexpr std::array<int32_t, 4> kOldGroups = {20028, 20029, 20030, 20031};
constexpr int32_t kOldFormShift = 20;  ///< an old-form rank type is its new-form type plus this

// Shared by the static mappings, so other panels can call them without holding the dialog. Before
// the first reply they answer for the new form.
struct FormState {
    bool inNewServer = true;
};

FormState& Form() { return eng::Global<FormState>(); }

using K = eng::WidgetKind;
using V = eng::LayoutValue;

/// A plain reward cell at `path`, its own button wired.
eng::WidgetRow AwardCell(const std::string& path, bool inactive) {
    eng::WidgetRow cell{path, K::Registered, "UIBPAwardItem", {"Button"}};
    cell.values = {{"_btnSelf", V::String(path)}};
    cell.inactive = inactive;
    return cell;
}

}  // namespace

// Hands out a reference, because the config reply writes the flag through this same accessor.
bool& UIOnRankActivity::InNewServer() { return Form().inNewServer; }
std::span<const int32_t> UIOnRankActivity::NewStageActivityID() { return kNewIds; }
std::span<const int32_t> UIOnRankActivity::OldStageActivityID() { return kOldIds; }
// Reads the form on each call, so a span kept across a config reply may describe the other form.
// The arrays are static, so the span itself never dangles. The last id is 3206 in the new form and
// 3211 in the old.
std::span<const int32_t> UIOnRankActivity::StageActivityID() {
    return InNewServer() ? std::span<const int32_t>(kNewIds) : std::span<const int32_t>(kOldIds);
}

// Takes the new-form type whatever the server is. Passing an already fitted old-form type such as
// 35 fails the range check and comes back unchanged with an error line, so fit a type once, at the
// point of use.
ERankType UIOnRankActivity::FitRankType(ERankType t) {
    const int32_t v = static_cast<int32_t>(t);
    if (v < static_cast<int32_t>(ERankType::RANK_TYPE_TOPRANK_FIRST) ||
        v > static_cast<int32_t>(ERankType::RANK_TYPE_TOPRANK)) {
        DebugLogger::LogError("传入参数类型错误");
        return t;
    }
    // On an old-form server 15 becomes 35 and 19 becomes 39; on a new-form server the value passes
    // through.
    return InNewServer() ? t : static_cast<ERankType>(v + kOldFormShift);
}

// Tabs count from 1 while the arrays count from 0: tab 2 gives 20016 in the new form and 20029 in
// the old. The range check keeps the subtraction from indexing outside the four groups.
int32_t UIOnRankActivity::TabIndex2GroupID(int32_t tabIndex) {
    if (tabIndex < 1 || tabIndex > 4) {
        return 0;
    }
    return (InNewServer() ? kNewGroups : kOldGroups)[static_cast<size_t>(tabIndex - 1)];
}

// The result means something only while errorHappen is false, so callers test the flag before they
// act on the form.
bool UIOnRankActivity::IsNewServer(bool& errorHappen) {
    const bool isNew = OnRankMgr::IsNewServer(errorHappen);
    if (errorHappen) {
        DebugLogger::LogError("既不在新服又不在旧服上");
    }
    return isNew;
}

// On success stageIndex is the zero-based position within the current form's ids, the same index
// that the end-time lookup takes. A null result means that no stage is running.
const JCActivityData* UIOnRankActivity::GetCurOpenStageActivity(int32_t& stageIndex) {
    return OnRankMgr::RunningStageOf(StageActivityID(), stageIndex);
}

bool UIOnRankActivity::LastStageOpen() { return OnRankMgr::FinalStageOpenOf(StageActivityID()); }

int64_t UIOnRankActivity::GetTotalEndTimeByCurStageIndex(int32_t stageIndex) {
    return OnRankMgr::StageEndOf(StageActivityID(), stageIndex);
}

// The dialog's widgets, each named once: the left, stage and end panels, each filling its member, and the close button.
const BindTable<UIOnRankActivity>& UIOnRankActivity::Bindings() {
    using U = UIOnRankActivity;
    static const BindTable<U> table{
        Bind::Part("goLeftPanel", &U::_leftPanel),
        Bind::Part("goStagePanel", &U::_stagePanel),
        Bind::Part("goEndPanel", &U::_endPanel),
        Bind::OnClick("btnClose", &U::OnClickClose),
    };
    return table;
}

// How the panels are laid out: the left panel with its reward template and cells' parent, the stage panel with its
// reward and task templates (a task's own rewards below it) and its four stage buttons, the end panel with its reward
// and stage templates.
const LayoutHintTable& UIOnRankActivity::LayoutHints() {
    // Built on the first call and kept for the life of the program. Paths are written out in full
    // from the dialog's root, so renaming a widget means changing its row and every value that
    // refers to it.
    static const LayoutHintTable hints = [] {
        LayoutHintTable w;
        eng::WidgetRow left = HintFor("goLeftPanel");
        left.values = {{"_goItem", V::String("goLeftPanel/goItem")}, {"_content", V::String("goLeftPanel/goContent")}};
        w.push_back(std::move(left));
        w.push_back(AwardCell("goLeftPanel/goItem", true));
        // The total rewards stand side by side in their row: copies of a template laid out on its own kept its place,
        // which the panel's other widgets decide and which may lie off the screen.
        w.push_back(eng::WidgetRow{"goLeftPanel/goContent", K::Go, {}, {"HorizontalLayoutGroup"}});

        eng::WidgetRow stage = HintFor("goStagePanel");
        stage.values = {{"_goStageItem", V::String("goStagePanel/goStageItem")},
                        {"_goStageContent", V::String("goStagePanel/goStageContent")},
                        {"_goTaskItem", V::String("goStagePanel/goTaskItem")}};
        w.push_back(std::move(stage));
        w.push_back(AwardCell("goStagePanel/goStageItem", true));
        // The stage's rewards stand side by side.
        w.push_back(eng::WidgetRow{"goStagePanel/goStageContent", K::Go, {}, {"HorizontalLayoutGroup"}});
        // The task template carries its own reward template and parent, so each copied task can
        // fill its rewards below itself.
        eng::WidgetRow task{"goStagePanel/goTaskItem", K::Registered, "UIStageTaskItem"};
        task.inactive = true;
        task.values = {{"_goAwardItem", V::String("goStagePanel/goTaskItem/goAwardItem")},
                       {"_goContent", V::String("goStagePanel/goTaskItem/goContent")}};
        w.push_back(std::move(task));
        w.push_back(AwardCell("goStagePanel/goTaskItem/goAwardItem", true));
        w.push_back(eng::WidgetRow{"goStagePanel/goTaskItem/goContent", K::Go, {}});
        // The stage's tasks are a list of whole rows with a list's room: left to itself, its viewport was too small
        // to show a row or be dragged.
        eng::WidgetRow tasks{"goStagePanel/_scrollViewFiller", K::Registered, "ScrollViewFiller"};
        tasks.values = {{"ScrollView", V::String("goStagePanel/_scrollViewFiller/svView")},
                        {"CellSize", V::Number(130)},
                        {"CellSpace", V::Number(10)}};
        w.push_back(std::move(tasks));
        w.push_back(eng::WidgetRow{"goStagePanel/_scrollViewFiller/svView", K::Svf, {}});
        // The stage number is the tab number, counted from 1 as in TabIndex2GroupID: the third
        // button is "goStagePanel/btnStage3" with "_stageIndex" 3.
        for (int32_t tab = 1; tab <= 4; ++tab) {
            const std::string path = "goStagePanel/btnStage" + std::to_string(tab);
            eng::WidgetRow button{path, K::Registered, "UIStageBtnCtr", {"Button"}};
            button.values = {{"_stageIndex", V::Number(tab)}, {"_button", V::String(path)}};
            w.push_back(std::move(button));
        }

        eng::WidgetRow end = HintFor("goEndPanel");
        end.values = {{"_goAwardItem", V::String("goEndPanel/goAwardItem")},
                      {"_goContent", V::String("goEndPanel/goContent")},
                      {"_goStageItem", V::String("goEndPanel/goStageItem")},
                      {"_goStageContent", V::String("goEndPanel/goStageContent")}};
        w.push_back(std::move(end));
        w.push_back(AwardCell("goEndPanel/goAwardItem", true));
        w.push_back(eng::WidgetRow{"goEndPanel/goContent", K::Go, {}});
        eng::WidgetRow row{"goEndPanel/goStageItem", K::Registered, "UIStageInfoItem"};
        row.inactive = true;
        w.push_back(std::move(row));
        w.push_back(eng::WidgetRow{"goEndPanel/goStageContent", K::Go, {}});
        return w;
    }();
    return hints;
}

void UIOnRankActivity::RegisterClass() {
    RegisterBoundWithHints<UIOnRankActivity, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// Makes sure that there is a canvas group to fade, adding one when the layout has none. Hiding by
// alpha keeps the object active, so the panels can still load and receive events while unseen.
void UIOnRankActivity::Awake() {
    CGameUI::Awake();
    eng::CanvasGroup* group = GameObject().GetComponent<eng::CanvasGroup>();
    _canvasGroup = group ? group : GameObject().AddComponent<eng::CanvasGroup>();
}

void UIOnRankActivity::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::ActiveCenter>(
        [this](const EventSender&, const CEvent::ActiveCenter&) { OnActivityDataGet(); });
    // A failed config request would leave the dialog hidden for good: it closes as when the event does not run.
    RegEventHandler<CEvent::ActiveCenterFail>(
        [this](const EventSender&, const CEvent::ActiveCenterFail&) { Dispose(); });
    RegEventHandler<CEvent::LoadLeftPanelFinish>(
        [this](const EventSender&, const CEvent::LoadLeftPanelFinish&) { OnLoadLeftPanelFinish(); });
    RegEventHandler<CEvent::LoadRightPanelFinish>(
        [this](const EventSender&, const CEvent::LoadRightPanelFinish&) { OnLoadRightPanelFinish(); });
    // The alpha is cleared and the handlers stand before the request goes out. If the reply came
    // during the call, a later SetAlpha(0) would hide a dialog that had just been revealed, and a
    // later registration would miss the reply.
    SetAlpha(0);
    ActivityMgr::Instance()->ReqActivityConfig(false);
}

// Drops every handler registered for this dialog, so replies that arrive while it is hidden do not
// refresh it.
void UIOnRankActivity::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

// Runs on every config reply while the dialog is shown. The form is stored first because both
// stage lookups choose their ids by it.
void UIOnRankActivity::OnActivityDataGet() {
    bool errorHappen = false;
    InNewServer() = IsNewServer(errorHappen);
    int32_t stageIndex = -1;
    if (!errorHappen && GetCurOpenStageActivity(stageIndex)) {
        RefreshLeftPanel(stageIndex);
        RefreshStagePanel(stageIndex);
    } else if (!errorHappen && LastStageOpen()) {
        // With no stage running, the last index stands in for the current one: five ids give index
        // 4, so the countdown is worked out from the final stage's row.
        RefreshLeftPanel(static_cast<int32_t>(StageActivityID().size()) - 1);
        RefreshEndPanel();
    } else {
        Dispose();
    }
}

// Gathers the prize, the reward list and the end time, then passes them on in one call. Missing
// config leaves the name, icon and list empty, yet the panel is still updated, because its finish
// event is one of the two that reveal the dialog.
void UIOnRankActivity::RefreshLeftPanel(int32_t stageIndex) {
    UIOnRankActivityLeftPanel::LeftPanelDisplayData data;
    data.EndTime = GetTotalEndTimeByCurStageIndex(stageIndex);
    const std::shared_ptr<JCNormal> normal = JCNormal::Instance();
    if (normal && !normal->normal.toprankreward.empty()) {
        JCItemData prize = normal->normal.toprankreward.front();
        if (const std::shared_ptr<CItemData> view = prize.GetItemData()) {
            data.AwardName = view->Name();
            data.AwardIcon = view->Icon();
            data.AwardIconRootPath = view->IconRoot();
        }
    } else if (!noGrandPrizeLogged_) {
        // Logged once per dialog object, as this method runs again with each config reply. Missing
        // config ends up here as well as an empty list.
        noGrandPrizeLogged_ = true;
        eng::Logger::Write(eng::LogType::Error, "UIOnRankActivity: the grand prize list toprankreward is empty");
    }
    if (normal) {
        data.ItemList = normal->normal.toprankreward0;
    }
    if (UIOnRankActivityLeftPanel* left = _leftPanel.get()) {
        left->GameObject().SetActive(true);
        left->UpdateUI(data);
    }
}

// Switches the panels first and only then announces the tab, so the stage panel is active when the
// events go out. The right side's content is not filled here but follows from the events.
void UIOnRankActivity::RefreshStagePanel(int32_t stageIndex) {
    if (UIOnRankActivityStagePanel* stage = _stagePanel.get()) {
        stage->GameObject().SetActive(true);
    }
    if (UIOnRankActivityEndPanel* end = _endPanel.get()) {
        end->GameObject().SetActive(false);
    }
    // Events carry the tab number, one above the stage index: index 0 selects tab 1.
    FireEvent(CEvent::UpdateTabBtn(stageIndex + 1));
    FireEvent(CEvent::SelectTabBtn(stageIndex + 1, UIStageBtnCtr::TabBtnStatus::opening));
}

void UIOnRankActivity::RefreshEndPanel() {
    if (UIOnRankActivityStagePanel* stage = _stagePanel.get()) {
        stage->GameObject().SetActive(false);
    }
    if (UIOnRankActivityEndPanel* end = _endPanel.get()) {
        // The end panel registers its rank handlers when it is enabled, so it must be active
        // before UpdateUI sends the requests, or their replies would find no listener.
        end->GameObject().SetActive(true);
        end->UpdateUI();
    }
}

// The two sides can finish in either order. Each handler sets its own flag and checks the other's,
// so whichever comes second reveals the dialog.
void UIOnRankActivity::OnLoadLeftPanelFinish() {
    _leftPanelFinish = true;
    if (_rightPanelFinish) {
        SetAlpha(1);
    }
}

void UIOnRankActivity::OnLoadRightPanelFinish() {
    _rightPanelFinish = true;
    if (_leftPanelFinish) {
        SetAlpha(1);
    }
}

void UIOnRankActivity::OnClickClose() { Dispose(); }

// Without a canvas group nothing can be faded, so the dialog counts as fully opaque.
float UIOnRankActivity::Alpha() const { return _canvasGroup ? _canvasGroup->alpha() : 1.0f; }

void UIOnRankActivity::SetAlpha(float alpha) {
    if (eng::CanvasGroup* group = _canvasGroup.get()) {
        group->SetAlpha(alpha);
    }
}

}  // namespace wendle
