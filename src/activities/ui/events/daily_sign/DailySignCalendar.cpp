// The monthly sign-in calendar: its bound widgets, its refresh, its subscriptions and its buttons.
#include "activities/ui/events/daily_sign/DailySignCalendar.h"

#include <algorithm>
#include <string>

#include "activities/DailySignMgr.h"
#include "activities/ui/events/common/MilestoneFill.h"
#include "activities/ui/events/common/RewardFlyOut.h"
#include "activities/ui/events/daily_sign/UIDailySignItem.h"
#include "activities/ui/events/daily_sign/UIDailySignPointItem.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/PassTables.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Shows a month of sign-in days, a strip of cumulative rewards with a progress bar, and the
// buttons to sign, repair and buy double rewards. OnShow subscribes first, then InitUI creates the
// strip's cells and UpdateUI fills in everything from DailySignMgr. Later redraws start when a
// player variable update contains the sign variable, so the clicks just send requests and change
// no widget themselves. UpdateUI passes one value of today to the parts that depend on the date,
// which keeps them consistent within a redraw.
constexpr const char* kSignVar = "sign";
constexpr float kStripHalf = 230;  ///< the cumulative strip runs from -230 to +230
constexpr float kStripWidth = 460;

constexpr const char* kSignView = "svfSign";                ///< the day cells' scroll view
constexpr const char* kSignItem = "UIDailySignItem";        ///< the day template
constexpr const char* kPointLayout = "goPointLayout";       ///< the cumulative cells' strip
constexpr const char* kPointItem = "UIDailySignPointItem";  ///< the cumulative template

/// The day cells' grid, in their scroll view.
std::string SignLayout() { return std::string(kSignView) + "/goSignLayout"; }

using widget_show::SetShown;

void SetLabel(const eng::Ref<eng::Text>& t, const char* key) {
    if (eng::Text* text = t.get()) {
        text->SetText(Localization::GetText(key));
    }
}

/// A new cell copied from `tmpl` under `parent`, active; null without either.
template <class Cell>
Cell* MakeCell(Cell* tmpl, eng::SceneObject* parent) {
    // Reports a missing template or parent as null, which the callers take as a reason to stop
    // creating cells.
    if (!tmpl || !parent) {
        return nullptr;
    }
    // Copies the whole scene object and then looks up the cell component on the copy, so the
    // caller gets the new cell and not the template.
    eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), &parent->transform());
    Cell* cell = copy ? copy->template GetComponent<Cell>() : nullptr;
    if (cell) {
        // The templates are saved hidden, so a copy has to be switched on to be seen.
        copy->SetActive(true);
    }
    return cell;
}

}  // namespace

const BindTable<DailySignCalendar>& DailySignCalendar::Bindings() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const BindTable<DailySignCalendar> table = [] {
        using C = DailySignCalendar;
        using K = eng::WidgetKind;
        return BindTable<C>{
            Bind::Widget(eng::WidgetRow{SignLayout(), K::Go, {}}, &C::goSignLayout_),
            Bind::Part(kSignItem, &C::signItem_),
            Bind::Button("btnSign", &C::btnSign_, &C::OnClickSign),
            Bind::Text("txtSign", &C::txtSign_),
            Bind::Button("btnDouble", &C::btnDouble_, &C::OnClickDouble),
            Bind::Text("txtDouble", &C::txtDouble_),
            Bind::Text("txtDouble2", &C::txtDouble2_),
            Bind::Text("txtPrice", &C::txtPrice_),
            Bind::Image("imgPriceIcon", &C::imgPriceIcon_),
            Bind::Image("imgProgress", &C::imgProgress_),
            Bind::Widget(eng::WidgetRow{kPointLayout, K::Go, {}}, &C::goPointLayout_),
            Bind::Part(kPointItem, &C::pointItem_),
            Bind::OnClick("btnMonthly", &C::OnClickMonthly),
        };
    }();
    return table;
}

// The month's cells stand in a grid that scrolls under its own view; the cumulative cells stand over the progress bar
// they mark, so the bar comes first and the strip of cells after it. Both cell templates are saved hidden.
const LayoutHintTable& DailySignCalendar::LayoutHints() {
    // Also built once, on first use. The names come from the same constants as in Bindings, so a
    // renamed widget stays in step in both tables.
    static const LayoutHintTable hints = [] {
        // The cumulative cells are spread over the strip's whole width about its centre.
        eng::WidgetRow pointLayout = HintFor(kPointLayout);
        pointLayout.cols = 3;
        return LayoutHintTable{
            eng::WidgetRow{kSignView, eng::WidgetKind::Svf, {}},
            HintWithParts(SignLayout(), {"GridLayoutGroup"}),
            HiddenHint(kSignItem),
            std::move(pointLayout),
            HiddenHint(kPointItem),
        };
    }();
    return hints;
}

void DailySignCalendar::OnShow(CEventOwner* owner, const eng::Transform* from) {
    CEventManager::RegEventHandler<CEvent::BuyDoubleSuccess>(
        owner, [](const EventSender&, const CEvent::BuyDoubleSuccess&) {
            UIPopupTips::ShowLocalized("continue_purchase_buy_success");
        });
    CEventManager::RegEventHandler<CEvent::DailySignSuccess>(
        owner, [from](const EventSender&, const CEvent::DailySignSuccess& e) {
            if (e.rewards) {
                // Without a source transform, the rewards fly out from a default position.
                const eng::Vector3 at = from ? from->position() : eng::Vector3();
                RewardFlyOut::Play(*e.rewards, {at.x, at.y});
            }
        });
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        owner, [this](const EventSender&, const CEvent::PlayerVarUpdateEnd& e) {
            // Player variables change for many reasons; updates that do not contain the sign
            // variable are ignored here to avoid needless redraws.
            if (e.update && e.update->Find(kSignVar)) {
                UpdateUI();
            }
        });
    _config = DailySignMgr::Instance()->GetMonthlyData();
    // Has to come before UpdateUI, which refreshes the cumulative cells already in _pointList but
    // creates none.
    InitUI();
    UpdateUI();
}

// Handlers are removed by owner, so this must be the same owner that was passed to OnShow.
void DailySignCalendar::OnHide(CEventOwner* owner) { CEventManager::UnregEventHandler(owner); }

// Runs on each show and rebuilds the strip from nothing, because the number of cumulative rows,
// and with it the spacing, may have changed.
void DailySignCalendar::InitUI() {
    for (const eng::Ref<UIDailySignPointItem>& cell : _pointList) {
        if (UIDailySignPointItem* c = cell.get()) {
            eng::Destroy(&c->GameObject());
        }
    }
    _pointList.clear();
    // The manager hands out one list that its next call refills: keep a copy.
    const std::vector<const JCMonthLoginData*> rows = DailySignMgr::Instance()->GetMonthlyPointData();
    const int32_t today = DailySignMgr::Today();
    const float n = static_cast<float>(rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        UIDailySignPointItem* cell = MakeCell(pointItem_.get(), goPointLayout_.get());
        if (!cell) {
            // Stops instead of skipping, so _pointList[k] still belongs to rows[k]; UpdateUI pairs
            // them by index.
            break;
        }
        cell->SetConfig(rows[k], today);
        _pointList.emplace_back(cell);
        // Spaces the cells evenly, with the last one at the right end. For 4 rows the step is 460
        // / 4 = 115, giving x = -115, 0, 115 and 230. With no rows the loop body never runs, so n
        // is not 0 here.
        const float x = kStripWidth / n * static_cast<float>(k + 1) - kStripHalf;
        cell->transform().SetLocalPosition(eng::Vector3(x, 0, 0));
    }
}

void DailySignCalendar::UpdateUI() {
    // Read once here rather than by every cell: a date or zone change still shows at the next redraw.
    const int32_t today = DailySignMgr::Today();
    UpdateSignCells(today);
    UpdateDoubleButton();
    UpdateSignButton(today);
    const std::vector<const JCMonthLoginData*> rows = DailySignMgr::Instance()->GetMonthlyPointData();
    // Bounded by both lengths, since the manager may now return a different number of rows than
    // InitUI made cells for.
    for (size_t i = 0; i < rows.size() && i < _pointList.size(); ++i) {
        if (UIDailySignPointItem* cell = _pointList[i].get()) {
            cell->SetConfig(rows[i], today);
        }
    }
    UpdateProgress(rows, today);
}

// Reuses the day cells between redraws, creating the ones that are missing and hiding the surplus.
// With 31 cells and a month of 28 days, the last 3 are hidden; a later month of 31 days switches
// them on again.
void DailySignCalendar::UpdateSignCells(int32_t today) {
    _config = DailySignMgr::Instance()->GetMonthlyData();
    // Going up to the larger size lets one loop cover both new days without a cell and old cells
    // without a day.
    const size_t count = std::max(_signList.size(), _config.size());
    for (size_t i = 0; i < count; ++i) {
        if (i < _config.size()) {
            // Null has two meanings here: no cell was made for this index yet, or the one made is
            // gone. Just the first case creates a cell, so the list keeps its order and indexes.
            UIDailySignItem* cell = i < _signList.size() ? _signList[i].get() : nullptr;
            if (cell) {
                cell->GameObject().SetActive(true);
            } else if (i >= _signList.size()) {
                cell = MakeCell(signItem_.get(), goSignLayout_.get());
                if (!cell) {
                    // Nothing is left undone by stopping: a cell is created past the end of
                    // _signList, so there are no surplus cells after it to hide.
                    break;
                }
                _signList.emplace_back(cell);
            }
            if (cell) {
                cell->SetConfig(_config[i], today);
            }
        } else if (UIDailySignItem* cell = _signList[i].get()) {
            cell->GameObject().SetActive(false);
        }
    }
}

// Switches between two looks: the offer with icon, price and label before the purchase, and a
// second label with the button disabled after it.
void DailySignCalendar::UpdateDoubleButton() {
    const bool bought = DailySignMgr::IsDouble();
    if (eng::Button* b = btnDouble_.get()) {
        b->SetInteractable(!bought);
    }
    SetShown(imgPriceIcon_, !bought);
    SetShown(txtPrice_, !bought);
    SetShown(txtDouble_, !bought);
    SetShown(txtDouble2_, bought);
    if (bought) {
        return;
    }
    const JCItemData* price = DailySignMgr::Instance()->DoublePrice();
    // The icon and number are written again only when the price differs from the one shown.
    const bool shown = price && pricedWith_ && pricedWith_->type == price->type && pricedWith_->id == price->id &&
                       pricedWith_->number == price->number;
    if (price && !shown) {
        // Keeps its own copy of the price as the record of what is on screen. The next redraw
        // compares type, id and number with it and skips the sprite and text if all three match.
        pricedWith_ = price->Clone();
        ImageRefHelperExt::SetSpriteFromReward(imgPriceIcon_.get(), *price, false, 1);
        if (eng::Text* t = txtPrice_.get()) {
            t->SetText(std::to_string(price->number));
        }
    }
}

// Picks the label and state from today's sign state, the double purchase and the repair count. In
// Sign1 without the double purchase, a repair count of 2 gives "monthlogin_6" and an enabled
// button, while 0 leaves "monthlogin_9" and a disabled one.
void DailySignCalendar::UpdateSignButton(int32_t today) {
    const ESignState s = DailySignMgr::GetSignState(today, today);
    const int32_t r = DailySignMgr::GetRepairCount(today);
    const char* label = "monthlogin_9";
    bool enabled = false;
    // Tested before the repair case, so a claim still open for today comes ahead of repairing
    // earlier days.
    if (s == ESignState::UnSign || (s == ESignState::Sign1 && DailySignMgr::IsDouble())) {
        label = "monthlogin_5";
        enabled = true;
    } else if ((s == ESignState::Sign1 || s == ESignState::Sign2) && r >= 1) {
        label = "monthlogin_6";
        enabled = true;
    }
    SetLabel(txtSign_, label);
    if (eng::Button* b = btnSign_.get()) {
        b->SetInteractable(enabled);
    }
}

void DailySignCalendar::UpdateProgress(const std::vector<const JCMonthLoginData*>& rows, int32_t today) {
    const double signedDays = DailySignMgr::GetSignCount(today);
    std::vector<MilestoneStep> steps;
    steps.reserve(rows.size());
    for (const JCMonthLoginData* row : rows) {
        // Each step pairs the same signed-day count with its own row's day. With 5 days signed and
        // rows for 3 and 7, the steps are (5, 3) and (5, 7), from which SignFill works out the
        // bar.
        steps.push_back({signedDays, static_cast<double>(row->day)});
    }
    if (eng::Image* bar = imgProgress_.get()) {
        bar->SetFillAmount(MilestoneFill::SignFill(steps));
    }
}

void DailySignCalendar::OnClickDouble() { DailySignMgr::Instance()->OnBuyDouble(); }

void DailySignCalendar::OnClickMonthly() {
    // Without a current UI manager the click does nothing.
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI("UIMonthlyPassDialog", nullptr, true);
    }
}

// Reads the state again at the click, because the day may have changed since the button was drawn.
// The branches match those in UpdateSignButton in condition and order, so a change to one needs
// the same change in the other, or the label would promise a different action. If no branch
// applies, no request is sent.
void DailySignCalendar::OnClickSign() {
    DailySignMgr* mgr = DailySignMgr::Instance();
    const int32_t t = DailySignMgr::Today();
    const ESignState s = DailySignMgr::GetSignState(t, t);
    const int32_t r = DailySignMgr::GetRepairCount(t);
    if (s == ESignState::UnSign) {
        mgr->ReqDailySign(0, DailySignMgr::kTypeSign);
    } else if (s == ESignState::Sign1 && DailySignMgr::IsDouble()) {
        mgr->ReqDailySign(t, DailySignMgr::kTypeSign);
    } else if ((s == ESignState::Sign1 || s == ESignState::Sign2) && r > 0) {
        mgr->OnRepairSign(0, r);
    }
}

}  // namespace wendle
