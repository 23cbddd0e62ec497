// The hall's task book with its achievement and daily task tabs.
#include "hall/tasks/UIHallAchievement.h"

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "hall/tasks/UIDailyTaskInfo.h"
#include "player/TaskMgr.h"
#include "ui/common/widgets/IScrollViewFillItem.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIHallMainRedItem.h"

namespace wendle {
namespace {

constexpr const char* kTabs = "goTabs";
constexpr const char* kRed0 = "imgRed0";  ///< a tab badge, its figure below it
constexpr const char* kRed1 = "imgRed1";
constexpr const char* kCell = "UIPlayerAchivementItem";  ///< the achievement cell template

[[maybe_unused]] const bool kRegistered = [] {
    UIHallAchievement::RegisterClass();
    return true;
}();

/// The achievement cell's template and its star marks: the row component of the screens above, registered by name in
/// the layout types, marked as the player's own achievements. A program without that component gets a plain node,
/// which the list is given no template for.
std::vector<eng::WidgetRow> AchievementCell() {
    const std::string path = kCell;
    eng::WidgetRow cell{path, eng::WidgetKind::Registered, path};
    cell.inactive = true;
    cell.values = {{"TagSelf", eng::LayoutValue::Bool(true)}};
    std::vector<std::string> stars;
    for (int i = 0; i < UIHallAchievement::kStars; ++i) {
        stars.push_back(path + "/imgStar" + std::to_string(i));
    }
    cell.refLists = {{"imgStars", stars}};
    std::vector<eng::WidgetRow> out = {std::move(cell)};
    for (const std::string& star : stars) {
        out.push_back({star, eng::WidgetKind::Img, {}});
    }
    return out;
}

}  // namespace

// The close button, the two tabs, the achievement list, the two counts of claimable tasks (each with its figure),
// the achievement cell template and the daily tasks panel.
const BindTable<UIHallAchievement>& UIHallAchievement::Bindings() {
    static const BindTable<UIHallAchievement> table = [] {
        using U = UIHallAchievement;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::Close), Bind::Part(kTabs, &U::_tabs),
            Bind::Part("ScrollView", &U::_svf),   Bind::Part(kRed0, &U::_red0),
            Bind::Part(kRed1, &U::_red1),         Bind::Widget(eng::WidgetRow{kCell, K::Registered, kCell}, &U::_item),
            Bind::Part("goDaily", &U::_daily),
        };
    }();
    return table;
}

// How the widgets are laid out: two tabs, each badge's figure in a text below it, and the achievement cell template,
// saved hidden, with its stars.
const LayoutHintTable& UIHallAchievement::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        const std::string figure = "/txtRed";
        eng::WidgetRow tabs = HintFor(kTabs);
        tabs.tabs = 2;
        tabs.tabType = "TabButton";
        LayoutHintTable rows{
            std::move(tabs),
            HintFor(kRed0),
            eng::WidgetRow{std::string(kRed0) + figure, K::Txt, {}},
            HintFor(kRed1),
            eng::WidgetRow{std::string(kRed1) + figure, K::Txt, {}},
        };
        Append(rows, PartHints(AchievementCell(), kCell));
        return rows;
    }();
    return hints;
}

void UIHallAchievement::RegisterClass() {
    RegisterBoundWithHints<UIHallAchievement, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHallAchievement::Awake() {
    CGameUI::Awake();
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    if (_tabs) {
        _tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UIHallAchievement::OnClickTab));
        _tabs->SetCurIndex(0);
    }
    _idx = 0;
    RefreshRed();
    RefreshAchievement();
    RefreshDaily();
}

void UIHallAchievement::OnUIEnable() {
    CEventManager::RegEventHandler<CEvent::PlayerBaseUpdate>(
        this, [this](const EventSender&, const CEvent::PlayerBaseUpdate&) { RefreshRed(); });
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(
        this, [this](const EventSender&, const CEvent::TaskUpdate&) { RefreshRed(); });
    OnClickTab(0);
    const int32_t index = TaskMgr::Instance()->firstAwardIndex;
    if (index > 0 && _svf) {
        _svf->SkipToIndex(0);
        _svf->HeightMoveToIndex(index, kScrollSeconds);
    }
}

void UIHallAchievement::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIHallAchievement::OnClickTab(int32_t i) {
    if (i == _idx) {
        return;
    }
    _idx = i;
    if (_tabs) {
        _tabs->SetCurIndex(i);
    }
    RefreshAchievement();
    RefreshDaily();
}

void UIHallAchievement::RefreshRed() {
    TaskMgr& mgr = *TaskMgr::Instance();
    if (_red0) {
        _red0->SetRedCnt(mgr.GetAchievementRedCnt());
    }
    if (_red1) {
        _red1->SetRedCnt(mgr.GetDailyRedCnt());
    }
}

void UIHallAchievement::RefreshAchievement() {
    if (!_svf) {
        return;
    }
    _svf->GameObject().SetActive(_idx == 0);
    if (_idx != 0) {
        return;
    }
    // A template without the cell component (a program without the screens that register it) is not given to the
    // list, which would log an error on every refresh: the list keeps its rows and scrolls without drawing.
    eng::SceneObject* tmpl = _item.get();
    _svf->SetTemplate(tmpl && tmpl->GetComponent<IScrollViewFillItem>() ? tmpl : nullptr);
    _svf->SetItemsParams(ScrollItemList(TaskMgr::Instance()->GetSelfAchievement()));
    _svf->RefreshItems(false);
}

void UIHallAchievement::RefreshDaily() {
    if (!_daily) {
        return;
    }
    _daily->GameObject().SetActive(_idx == 1);
    if (_idx == 1) {
        _daily->Refresh();
    }
}

}  // namespace wendle
