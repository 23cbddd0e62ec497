// The returning-player event dialog.
#include "activities/ui/events/returning/UIReturning.h"

#include <algorithm>
#include <limits>
#include <string>

#include "activities/ActivityMgr.h"
#include "activities/ui/events/returning/ReturningWidgets.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "foundation/design/Action.h"
#include "foundation/schedule/Scheduler.h"
#include "player/ReturnMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using Tab = EActivityReturningType;

/// The page widget names, in tab order.
constexpr const char* kPages[UIReturning::kTabs] = {"UIBuffAdd", "UIDailySign", "UIDailyTask", "UIDiscountShop",
                                                    "UIPass"};

constexpr eng::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0F, static_cast<float>(g) / 255.0F, static_cast<float>(b) / 255.0F, 1.0F};
}

/// "remain_time" followed by the time left; the count is 64-bit, the format takes what fits.
std::string RemainText(int64_t seconds) {
    const std::string head = Localization::GetText("remain_time");
    if (seconds <= 0) {
        return head + "0S";
    }
    const auto shown = static_cast<int32_t>(std::min<int64_t>(seconds, std::numeric_limits<int32_t>::max()));
    return head + Utility::ToDHM(shown);
}

/// Whether the dialog binds the returning widget `name`: the tab strip's container and template, the time left, the
/// close button and the pages.
bool Binds(const std::string& name) {
    return name == "goTab" || name == "goTab/btnTab" || name == "txtRemainTime" || name == "btnClose" ||
           std::find(std::begin(kPages), std::end(kPages), name) != std::end(kPages);
}

}  // namespace

// Of the returning widgets, the dialog binds the tab strip's container and template, the time left, the close button
// and each tab's page, each by its name, kind and type.
const BindTable<UIReturning>& UIReturning::Bindings() {
    static const BindTable<UIReturning> table = [] {
        using U = UIReturning;
        BindTable<U> t;
        for (const eng::WidgetRow& widget : returning::Widgets()) {
            if (!Binds(widget.name)) {
                continue;
            }
            eng::WidgetRow row{widget.name, widget.kind, widget.type};
            row.optional = widget.optional;
            const std::string name = row.name;
            const auto* page = std::find(std::begin(kPages), std::end(kPages), name);
            if (name == "goTab") {
                t.push_back(Bind::Widget(std::move(row), &U::goTab_));
            } else if (name == "goTab/btnTab") {
                t.push_back(Bind::Widget(std::move(row), &U::btnTab_));
            } else if (name == "txtRemainTime") {
                t.push_back(Bind::Widget(std::move(row), &U::txtRemainTime_));
            } else if (name == "btnClose") {
                t.push_back(Bind::OnClick(std::move(row), &U::OnClickClose));
            } else if (page != std::end(kPages)) {
                const auto tab = static_cast<Tab>(page - std::begin(kPages));
                t.emplace_back(std::move(row), [tab, name](U& d, UILink& link) { d._eventList[tab] = link.Get(name); });
            }
        }
        return t;
    }();
    return table;
}

// How the returning widgets are laid out, in their order: each bound widget's own layout (the strip's group, the
// hidden template) dressing its bound row, and the rows only the layout has (each page's own rows) after it.
const LayoutHintTable& UIReturning::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable h;
        for (eng::WidgetRow& row : returning::Widgets()) {
            if (Binds(row.name)) {
                row.kind = eng::WidgetKind::Registered;
                row.type.clear();
            }
            h.push_back(std::move(row));
        }
        return h;
    }();
    return hints;
}

void UIReturning::RegisterClass() {
    RegisterBoundWithHints<UIReturning, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

bool UIReturning::HasDot(Tab t) { return t == Tab::DailySign || t == Tab::DailyTask || t == Tab::Pass; }

void UIReturning::Awake() {
    SingleInstanceUI::Awake();
    tabs_.Bind(goTab_.get(), btnTab_.get());
}

void UIReturning::OnDestroy() {
    StopCountdown();
    CEventManager::UnregEventHandler(this);
    SingleInstanceUI::OnDestroy();
}

eng::SceneObject* UIReturning::Page(Tab t) const {
    auto found = _eventList.find(t);
    return found == _eventList.end() ? nullptr : found->second.get();
}

void UIReturning::OnUIEnable() {
    CEventManager::RegEventHandler<CEvent::RefreshReturningDot>(
        this, [this](const EventSender&, const CEvent::RefreshReturningDot&) {
            RefreshDots();
            ReturnMgr::Instance()->CheckRedDot();
        });
    CEventManager::RegEventHandler<CEvent::UpdateReturnPassjump>(
        this, [this](const EventSender&, const CEvent::UpdateReturnPassjump& e) { OnClickTab(e.index); });
    ReturnMgr* mgr = ReturnMgr::Instance();
    if (mgr->IsAllActivityOpen() && mgr->ActivityRemainTime() > 0) {
        InitTab();
        InitUI();
    } else {
        CloseAbsolute();
    }
}

void UIReturning::OnUIDisable() {
    tabs_.Clear();
    StopCountdown();
    CEventManager::UnregEventHandler(this);
}

void UIReturning::InitTab() {
    std::vector<EventTabStrip::Tab> labels;
    for (int32_t i = 0; i < kTabs; ++i) {
        const JCActivityData* cfg = ActivityMgr::Instance()->GetReturnConfig(static_cast<Tab>(i));
        labels.push_back({cfg ? cfg->ActName() : std::string()});
    }
    tabs_.Build(labels, [this](size_t i) { OnClickTab(static_cast<int32_t>(i)); });
    RefreshDots();
    OnClickTab(0);
}

void UIReturning::RefreshDots() {
    ReturnMgr* mgr = ReturnMgr::Instance();
    for (size_t i = 0; i < tabs_.Tabs().size(); ++i) {
        const auto t = static_cast<Tab>(i);
        tabs_.SetDot(i, HasDot(t) && mgr->GetRedDot(t) > 0);
    }
}

void UIReturning::InitUI() {
    StopCountdown();
    _remainTime = ReturnMgr::Instance()->ActivityRemainTime();
    if (_remainTime < 1) {
        if (eng::Text* t = txtRemainTime_.get()) {
            t->SetText(RemainText(0));
        }
        return;
    }
    // No first delay: the first tick comes at the scheduler's next update.
    Scheduler::Instance()->AddLoopTask(Action(this, &UIReturning::UpdateRemainTime), -1, 1, 0);
    counting_ = true;
}

void UIReturning::UpdateRemainTime() {
    --_remainTime;
    if (_remainTime <= 0) {
        _remainTime = 0;
        StopCountdown();
    }
    // The dialog stays open when the time runs out.
    if (eng::Text* t = txtRemainTime_.get()) {
        t->SetText(RemainText(_remainTime));
    }
}

void UIReturning::StopCountdown() {
    if (counting_ && Scheduler::HasInstance()) {
        Scheduler::Instance()->RemoveTask(Action(this, &UIReturning::UpdateRemainTime));
    }
    counting_ = false;
}

void UIReturning::OnClickTab(int32_t index) {
    _indexClicking = index;
    const EventTabStrip::Colours colours{Rgb(255, 237, 87), Rgb(168, 181, 184)};
    // An index outside the tabs selects none of them.
    tabs_.Select(index < 0 ? tabs_.Tabs().size() : static_cast<size_t>(index), colours);
    for (size_t j = 0; j < tabs_.Tabs().size(); ++j) {
        if (eng::Button* b = tabs_.Tabs()[j].get()) {
            b->SetInteractable(static_cast<int64_t>(j) != index);
        }
    }
    for (int32_t j = 0; j < kTabs; ++j) {
        if (eng::SceneObject* page = Page(static_cast<Tab>(j))) {
            page->SetActive(j == index);
        }
    }
}

}  // namespace wendle
