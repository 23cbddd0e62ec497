// The unit dispatch dialog of the gathering battle.
#include "battle/campaign/ui/gather/UIDispatch.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "base/units/UnitMgr.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/gather/UIDispatchItem.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "hall/base/PointerFlags.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

constexpr int32_t kHold = 1;
constexpr int32_t kDispatch = 2;
constexpr int16_t kStatusOut = 101;  ///< a unit away from the base

enum Fired { kHoldChange, kDispatchChange, kCancelLongPress };

}  // namespace

std::vector<eng::WidgetSpec> UIDispatch::Widgets() {
    using K = eng::WidgetKind;
    eng::WidgetSpec item{"goItem", K::Registered, "UIDispatchItem"};
    item.inactive = true;
    item.parts = {"Image"};  // the cell's background takes its presses
    eng::WidgetSpec select{"btnOneSelect", K::Btn, {}};
    select.parts = {"GrayGraphics"};
    return {{"txtTip1", K::Txt, {}},
            {"txtTip2", K::Txt, {}},
            {"txtTip3", K::Txt, {}},
            {"txtTip4", K::Txt, {}},
            {"goDispatchList", K::Registered, "ScrollViewFiller"},
            {"goHoldList", K::Registered, "ScrollViewFiller"},
            std::move(item),
            std::move(select),
            {"btnClose", K::Btn, {}},
            {"btnConfirm", K::Btn, {}}};
}

void UIDispatch::RegisterClass() { DialogRegistry::Register<UIDispatch, CGameUI>(kResKey, true, Widgets()); }

void UIDispatch::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _txtTip1 = link->Get<eng::Text>("txtTip1");
    _txtTip2 = link->Get<eng::Text>("txtTip2");
    _txtTip3 = link->Get<eng::Text>("txtTip3");
    _txtTip4 = link->Get<eng::Text>("txtTip4");
    _goDispatchList = link->Get("goDispatchList");
    _goHoldList = link->Get("goHoldList");
    _dispatchFiller = _goDispatchList ? _goDispatchList->GetComponent<ScrollViewFiller>() : nullptr;
    _holdFiller = _goHoldList ? _goHoldList->GetComponent<ScrollViewFiller>() : nullptr;
    _goItemPrefab = link->Get<UIDispatchItem>("goItem");
    if (eng::SceneObject* select = link->Get("btnOneSelect")) {
        _btnOneSelectGray = select->GetComponent<GrayGraphics>();
    }
    link->AddClickEvent("btnClose", [this] { Dispose(); });
    link->AddClickEvent("btnOneSelect", [this] { OnOneSelectClick(); });
    link->AddClickEvent("btnConfirm", [this] { OnConfirmClick(); });
}

void UIDispatch::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::DispatchUnitsFinish>(
        [this](const EventSender&, const CEvent::DispatchUnitsFinish&) { Dispose(); });
    RefreshUI();
}

void UIDispatch::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIDispatch::RefreshUI() {
    SetText(_txtTip1.get(), Localization::GetText("campaign_text_66", 0));
    SetText(_txtTip2.get(), Localization::GetText("campaign_text_67", 0));
    SetText(_txtTip3.get(), Localization::GetText("campaign_text_70"));
    UpdateHoldList(true);
}

void UIDispatch::FilterUnits(std::vector<std::shared_ptr<CJsonUnit>>& units) {
    for (size_t i = units.size(); i-- > 0;) {
        const auto& unit = units[i];
        if (!unit || unit->container != 0 || unit->status == kStatusOut) {
            units.erase(units.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

UIDispatch::Row UIDispatch::NewRow(int32_t useType, int32_t type, int32_t level, bool withDelete) {
    auto row = std::make_shared<ListItemData>();
    row->useType = useType;
    row->type = type;
    row->level = level;
    // The rows die with the dialog, but the cells' events may still hold one: reach the dialog by handle.
    eng::Ref<UIDispatch> self(this);
    row->callback = [self](const Row& r, EPointerFlags flags) {
        if (UIDispatch* d = self.get()) {
            d->OnClickUnitItem(r, flags);
        }
    };
    if (withDelete) {
        row->deleteCallBack = [self](const Row& r) {
            if (UIDispatch* d = self.get()) {
                d->OnDeleteUnitItem(r);
            }
        };
    }
    return row;
}

UIDispatch::Rows UIDispatch::PackageUnitInfo(const std::vector<std::shared_ptr<CJsonUnit>>& units, int32_t useFor) {
    Rows rows;
    for (const auto& unit : units) {
        if (!unit) {
            continue;
        }
        const auto found = std::find_if(rows.begin(), rows.end(),
                                        [&](const Row& r) { return r->type == unit->type && r->level == unit->lev; });
        Row row = found != rows.end() ? *found : nullptr;
        if (!row) {
            row = NewRow(useFor, unit->type, unit->lev, false);
            rows.push_back(row);
        }
        row->list.push_back(unit);
    }
    // Stable, so rows of one type keep the order in which their levels were first seen.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a->type < b->type; });
    return rows;
}

UIDispatch::Row UIDispatch::PackageUnitInfo(const std::shared_ptr<CJsonUnit>& unit, int32_t useFor) {
    Row row = NewRow(useFor, unit ? unit->type : 0, unit ? unit->lev : 0, true);
    if (unit) {
        row->list.push_back(unit);
    }
    return row;
}

void UIDispatch::UpdateHoldList(bool getPlayerData) {
    if (getPlayerData) {
        std::vector<std::shared_ptr<CJsonUnit>> units;
        if (const auto all = SelfPlayerInfo::Instance()->PlayerInfoCache().GetUnitListToBattle()) {
            units = *all;
        }
        FilterUnits(units);
        _holdList = PackageUnitInfo(units, kHold);
    }
    if (ScrollViewFiller* filler = _holdFiller.get()) {
        filler->SetTemplate(_goItemPrefab ? &_goItemPrefab->GameObject() : nullptr);
        filler->SetItemsParams(ScrollItemList(_holdList));
        filler->RefreshItems(true);
    }
    const bool any = !_holdList.empty();
    SetShown(_txtTip4.get(), !any);
    if (GrayGraphics* gray = _btnOneSelectGray.get()) {
        gray->SetGray(!any);
    }
}

void UIDispatch::UpdateDispatchList(bool skip) {
    ScrollViewFiller* filler = _dispatchFiller.get();
    if (!filler) {
        return;
    }
    filler->SetTemplate(_goItemPrefab ? &_goItemPrefab->GameObject() : nullptr);
    filler->SetItemsParams(ScrollItemList(_dispatchList));
    filler->RefreshItems(true);
    if (skip && _dispatchList.size() > kRowsInView) {
        filler->WidthSkipToIndex(static_cast<int32_t>(_dispatchList.size()) - 1);
    }
}

UIDispatch::Row UIDispatch::FindRow(const Rows& rows, const ListItemData& like) const {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r && r->Matches(like); });
    return found != rows.end() ? *found : nullptr;
}

void UIDispatch::Fire(int kind, const Row& row) {
    const EventSender sender(this);
    switch (kind) {
        case kHoldChange:
            CEventManager::FireEvent(sender, CEvent::HoldItemChange(row));
            break;
        case kDispatchChange:
            CEventManager::FireEvent(sender, CEvent::DispatchItemChange(row));
            break;
        default:
            CEventManager::FireEvent(sender, CEvent::CancelDispatchItemLongPress(row));
            break;
    }
}

void UIDispatch::OnClickUnitItem(const Row& row, EPointerFlags flags) {
    if (!row || !HasFlag(flags, EPointerFlags::Down_Start)) {
        return;
    }
    if (!HasFlag(flags, EPointerFlags::Exit_End) && !HasFlag(flags, EPointerFlags::Click_End) &&
        !HasFlag(flags, EPointerFlags::Press_Long)) {
        return;
    }
    if (row->useType == kHold) {
        DispatchOne(row);
    } else if (row->useType == kDispatch) {
        CancelDispatchOne(row);
    }
}

void UIDispatch::DispatchOne(const Row& row) {
    if (!row || row->list.empty()) {
        return;
    }
    std::shared_ptr<CJsonUnit> unit = row->list.back();
    row->list.pop_back();
    Fire(kHoldChange, row);
    if (Row target = FindRow(_dispatchList, *row)) {
        target->list.push_back(std::move(unit));
        Fire(kDispatchChange, target);
    } else {
        _dispatchList.push_back(PackageUnitInfo(unit, kDispatch));
        UpdateDispatchList(true);
    }
    UpdateDisplayNumber();
}

void UIDispatch::CancelDispatchOne(const Row& row) {
    if (!row || row->list.empty()) {
        return;
    }
    Row source = FindRow(_dispatchList, *row);
    if (!source) {
        DebugLogger::LogError("数据异常，派遣取消时，无法查找到对应的派遣项数据");
        return;
    }
    if (source->list.empty()) {
        DebugLogger::LogError("取消派遣时数据异常,目标Unit为空");
        return;
    }
    std::shared_ptr<CJsonUnit> unit = source->list.back();
    source->list.pop_back();
    if (source->list.empty()) {
        Fire(kCancelLongPress, source);
        std::erase(_dispatchList, source);
        UpdateDispatchList(false);
    } else {
        Fire(kDispatchChange, source);
    }
    Row hold = FindRow(_holdList, *source);
    if (!hold) {
        DebugLogger::LogError("数据异常，派遣取消时，无法查找到对应的持有项数据");
        return;
    }
    hold->list.push_back(std::move(unit));
    Fire(kHoldChange, hold);
    UpdateDisplayNumber();
}

void UIDispatch::OnDeleteUnitItem(const Row& row) {
    if (!row || row->list.empty()) {
        return;
    }
    Row source = FindRow(_dispatchList, *row);
    if (!source) {
        DebugLogger::LogError("数据异常，派遣取消时，无法查找到对应的派遣项数据");
        return;
    }
    std::vector<std::shared_ptr<CJsonUnit>> moved = std::move(source->list);
    source->list.clear();
    Fire(kCancelLongPress, source);
    std::erase(_dispatchList, source);
    UpdateDispatchList(false);
    if (moved.empty()) {
        DebugLogger::LogError("取消派遣时数据异常,目标Unit为空");
        return;
    }
    Row hold = FindRow(_holdList, *source);
    if (!hold) {
        DebugLogger::LogError("数据异常，派遣取消时，无法查找到对应的持有项数据");
        return;
    }
    hold->list.insert(hold->list.end(), moved.begin(), moved.end());
    Fire(kHoldChange, hold);
    UpdateDisplayNumber();
}

void UIDispatch::OnOneSelectClick() {
    for (const Row& hold : _holdList) {
        if (!hold || hold->list.empty()) {
            continue;
        }
        Row target = FindRow(_dispatchList, *hold);
        if (!target) {
            target = NewRow(kDispatch, hold->type, hold->level, true);
            _dispatchList.push_back(target);
        }
        target->list.insert(target->list.end(), hold->list.begin(), hold->list.end());
        hold->list.clear();
    }
    UpdateHoldList(false);
    UpdateDispatchList(false);
    UpdateDisplayNumber();
}

void UIDispatch::UpdateDisplayNumber() {
    SetText(_txtTip1.get(), Localization::GetText("campaign_text_66", CalculatePeopleCnt()));
    SetText(_txtTip2.get(), Localization::GetText("campaign_text_67", CalculateContributionCredit()));
}

int32_t UIDispatch::CalculatePeopleCnt() const {
    size_t count = 0;
    for (const Row& row : _dispatchList) {
        count += row ? row->list.size() : 0;
    }
    return static_cast<int32_t>(count);
}

int32_t UIDispatch::CalculateContributionCredit() const {
    float sum = 0;
    for (const Row& row : _dispatchList) {
        if (!row || row->list.empty() || !row->list.front()) {
            continue;
        }
        const std::shared_ptr<JCUnitData> config = UnitMgr::Instance()->GetUnitConfig(row->list.front()->type);
        const std::vector<float>* values =
            config && config->campaignvalue.size() >= 2 ? &config->campaignvalue[1] : nullptr;
        if (!values || values->empty()) {
            // A unit type without its contribution row counts 0, said once per dialog.
            if (!shortValueLogged_) {
                shortValueLogged_ = true;
                eng::Logger::Write(eng::LogType::Error, "unit dispatch: unit type " +
                                                            std::to_string(row->list.front()->type) +
                                                            " has no contribution row; counted as 0");
            }
            continue;
        }
        const auto n = static_cast<int32_t>(values->size());
        const int32_t i = std::clamp(std::min(row->level, n) - 1, 0, n - 1);
        sum += (*values)[static_cast<size_t>(i)] * static_cast<float>(row->list.size());
    }
    return static_cast<int32_t>(std::ceil(sum));
}

void UIDispatch::OnConfirmClick() {
    if (_dispatchList.empty()) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("campaign_text_185"),
                                            static_cast<int32_t>(EMessageTipsStyle::ERROR));
        return;
    }
    eng::Ref<UIDispatch> self(this);
    DialogsPort::Current()->Open2(Localization::GetText("tip"), Localization::GetText("campaign_text_169"),
                                  Localization::GetText("btn_ok"), Localization::GetText("btn_cancel"),
                                  [self](int32_t button) {
                                      UIDispatch* d = self.get();
                                      if (button != DialogsPort::Button1 || !d) {
                                          return;
                                      }
                                      std::vector<std::shared_ptr<CJsonUnit>> units;
                                      for (const Row& row : d->_dispatchList) {
                                          units.insert(units.end(), row->list.begin(), row->list.end());
                                      }
                                      CampaignMgr::Instance()->ReqMusteredCampaignUnits(&units);
                                  });
}

}  // namespace wendle
