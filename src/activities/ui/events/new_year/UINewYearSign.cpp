// The new-year sign-in calendar: its registration, its paging, its redraws and its events.
#include "activities/ui/events/new_year/UINewYearSign.h"

#include <algorithm>
#include <memory>
#include <string>

#include "activities/ActivitySignMgr.h"
#include "activities/NewYearMgr.h"
#include "activities/ui/events/common/EventTimer.h"
#include "activities/ui/events/common/RewardFlyOut.h"
#include "activities/ui/events/new_year/UINewYearSignItem.h"
#include "config/tables/PassTables.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "util/time/DateTime.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Shows a paged calendar whose day cells are filled from one group's sign-in rows. Enabling
// subscribes to events, loads the rows and picks a page, draws, and only then starts the timer.
// UpdateUI is the one place that draws: the paging buttons, variable pushes and the day check lead
// to it, and it works from the stored rows and page number. InitConfig therefore has to succeed
// before the first draw. Disabling removes the handlers and the timer, so both are set up again at
// the next opening.
constexpr int32_t kGroup = ActivitySignMgr::kNewYearGroup;
constexpr const char* kLayout = "goSignLayout";  ///< where the day cells stand

// InitConfig reads the clock with the same argument, so the day check and the page choice share
// one notion of the current date.
int32_t Today() { return Utility::GetServerDateTime(true).Day(); }

}  // namespace

// The calendar's widgets, each named once: the sign layout, the two paging buttons and the way out.
const BindTable<UINewYearSign>& UINewYearSign::Bindings() {
    static const BindTable<UINewYearSign> table = [] {
        using U = UINewYearSign;
        return BindTable<U>{
            Bind::Object(kLayout, &U::goSignLayout_),
            Bind::Button("btnLeft", &U::btnLeft_, &U::OnClickLeft),
            Bind::Button("btnRight", &U::btnRight_, &U::OnClickRight),
            Bind::OnClick("btnClose", &U::OnClickClose),
        };
    }();
    return table;
}

// The day cells stand in the sign layout.
const LayoutHintTable& UINewYearSign::LayoutHints() {
    static const LayoutHintTable hints = [] {
        const std::string layout = kLayout;
        LayoutHintTable t{HintFor(layout)};
        // Cells are numbered from 1, giving paths from "goSignLayout/Day1" to "goSignLayout/Day7".
        // The row for the layout itself comes first.
        for (int32_t i = 1; i <= kCells; ++i) {
            t.push_back(
                eng::WidgetRow{layout + "/Day" + std::to_string(i), eng::WidgetKind::Registered, "UINewYearSignItem"});
        }
        return t;
    }();
    return hints;
}

// Calling into the cell's source file makes the linker keep it, and with it the static object
// there that registers the cell's layout fields.
void UINewYearSign::RegisterClass() {
    (void)UINewYearSignItem::Shipped();
    RegisterBoundWithHints<UINewYearSign, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UINewYearSign::OnUIEnable() {
    // Both handlers are registered under this object and capture it, so OnUIDisable can drop them
    // with a single call.
    CEventManager::RegEventHandler<CEvent::ActivitySignSuccess>(
        this, [this](const EventSender&, const CEvent::ActivitySignSuccess& e) {
            if (e.rewards) {
                const eng::Vector3 at = transform().position();
                RewardFlyOut::Play(*e.rewards, {at.x, at.y});
            }
            // Runs even when the event carries no rewards, since the sign itself can change the
            // dot.
            NewYearMgr::Instance()->CheckNewYearDot();
        });
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        this, [this](const EventSender&, const CEvent::PlayerVarUpdateEnd& e) {
            // Accepts the group's own variable or the plain "sign" one. Only a redraw follows, not
            // InitConfig, so the player stays on the page they had turned to.
            if (e.update && (e.update->Find("sign_" + std::to_string(kGroup)) || e.update->Find("sign"))) {
                UpdateUI();
            }
        });
    if (!InitConfig()) {
        return;
    }
    UpdateUI();
    // Set before the timer starts, so the first tick has a real day to compare with and does not
    // redraw for nothing.
    _lastDay = Today();
    EventTimer::Start(*this, &UINewYearSign::OnTimer);
}

void UINewYearSign::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    EventTimer::Stop(*this, &UINewYearSign::OnTimer);
}

// Integer division drops the remainder: 14 rows give 2 pages, 20 rows also give 2, and 6 rows give
// 0.
int32_t UINewYearSign::Pages() const { return static_cast<int32_t>(_loginConfig.size()) / _maxNumber; }

bool UINewYearSign::InitConfig() {
    _loginConfig = ActivitySignMgr::Instance()->GetDataFromGroup(kGroup);
    if (_loginConfig.empty()) {
        Close();
        return false;
    }
    const std::shared_ptr<CJsonVar> var = ActivitySignMgr::GetSignVar(kGroup);
    if (!var) {
        return true;  // the page stays as it was
    }
    const int32_t* start = var->values ? var->values->Find(1) : nullptr;
    if (!start) {
        // No start time to count the weeks from: the first page.
        eng::Logger::Write(eng::LogType::Warning,
                           "sign_" + std::to_string(kGroup) + " has no start time; showing the first page");
        _page = 0;
    } else {
        // Whole days since the start decide the week: after 10 days, 10 / 7 = 1, which is the
        // second page.
        const int64_t days = (Utility::GetServerDateTime(true) - Utility::UtcToDateTime(*start, true)).Days();
        // A start later than now would give a negative page.
        _page = static_cast<int32_t>(std::max<int64_t>(0, days / _maxNumber));
    }
    // Past the last page the calendar falls back to the first: with 14 rows and 15 days gone, 15 /
    // 7 = 2 is not below 2. With no whole page, 0 >= 0 lands here as well.
    if (_page >= Pages()) {
        _page = 0;
    }
    return true;
}

void UINewYearSign::UpdateUI() {
    const auto count = static_cast<int64_t>(_loginConfig.size());
    // Index of the page's first row: page 1 starts at row 7 and its seven cells take rows 7 to 13.
    int64_t index = static_cast<int64_t>(_page) * _maxNumber;
    if (eng::SceneObject* layout = goSignLayout_.get()) {
        const eng::Transform& parent = layout->transform();
        for (size_t i = 0; i < parent.ChildCount(); ++i) {
            eng::Transform* child = parent.GetChild(i);
            if (UINewYearSignItem* cell = child ? child->GameObject().GetComponent<UINewYearSignItem>() : nullptr) {
                // A cell beyond the last row is hidden instead of reading past the vector; with 5
                // rows, the sixth and seventh cells disappear.
                const bool shown = index >= 0 && index < count;
                cell->GameObject().SetActive(shown);
                if (shown) {
                    cell->SetConfig(_loginConfig[static_cast<size_t>(index)]);
                }
            }
            // Advances for children without a cell component too, so a child's position under the
            // layout decides its row.
            ++index;
        }
    }
    if (eng::SceneObject* b = btnLeft_.get()) {
        b->SetActive(_page > 0);
    }
    if (eng::SceneObject* b = btnRight_.get()) {
        // With 2 pages the button shows on page 0 and hides on page 1. With none, 0 < -1 is false
        // and it stays hidden.
        b->SetActive(_page < Pages() - 1);
    }
}

void UINewYearSign::OnClickLeft() {
    _page = std::max(0, _page - 1);
    UpdateUI();
}

void UINewYearSign::OnClickRight() {
    // Capped at the last page; a calendar shorter than a page has none and stays on the first.
    _page = std::max(0, std::min(_page + 1, Pages() - 1));
    UpdateUI();
}

void UINewYearSign::OnTimer() {
    const int32_t day = Today();
    // Tests for a difference, not an increase, so the step from the 31st to the 1st counts as a
    // new day. The page number is left alone.
    if (day != _lastDay) {
        _lastDay = day;
        UpdateUI();
    }
}

}  // namespace wendle
