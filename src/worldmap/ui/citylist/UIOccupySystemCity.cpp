// The system-city war overview: the phase countdown on the scheduler, the two tabs and their city cells, and the
// buttons to the rules, the ranking, the rewards and the city list.
#include "worldmap/ui/citylist/UIOccupySystemCity.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "app/ports/AlliancePort.h"
#include "engine/math/Color.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "foundation/design/Action.h"
#include "foundation/schedule/Scheduler.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/game/UtilityScene.h"
#include "util/log/DebugLogger.h"
#include "worldmap/ui/citylist/OccupySysCityModel.h"
#include "worldmap/ui/tiles/UISysCityItemInfo.h"

namespace wendle {
namespace {

using T = UIOccupySystemCity;
using widget_show::SetShown;

constexpr eng::Color kSelected{1, 1, 1, 1};
constexpr const char* kClose = "btnClose";  ///< the close button
constexpr const char* kList = "goList";     ///< the cells' list

/// The list's content, where the copies go.
std::string Content() { return std::string(kList) + "/goContent"; }

constexpr const char* kTarget = "btnTarget";  ///< the recommended cities' tab
constexpr const char* kOccupy = "btnOccupy";  ///< the occupied cities' tab
constexpr const char* kItem = "goItem";       ///< the cell template
constexpr eng::Color kUnselected{164.0F / 255.0F, 199.0F / 255.0F, 222.0F / 255.0F, 1};

void Open(const char* name, std::shared_ptr<UIContex> context, bool wait) {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI(name, std::move(context), wait);
    }
}

// A tab's layout: its two backgrounds and its name.
void AddTabHints(LayoutHintTable& t, const std::string& path) {
    using K = eng::WidgetKind;
    Append(
        t,
        {HintFor(path), {path + "/Image", K::Img, {}}, {path + "/Image1", K::Img, {}}, {path + "/name", K::Txt, {}}});
}

}  // namespace

// The overview's widgets, each named once: the countdown, the four buttons to the rules, the ranking, the rewards and
// the city list, the close button, the cells' parent, the empty tip, the two tabs and the cell template.
const BindTable<UIOccupySystemCity>& UIOccupySystemCity::Bindings() {
    static const BindTable<UIOccupySystemCity> table = [] {
        using K = eng::WidgetKind;
        return BindTable<T>{
            Bind::Text("txtTime", &T::_txtTime),
            Bind::OnClick("btnRule", &T::OnClickRule),
            Bind::OnClick("btnRank", &T::OnClickRank),
            Bind::OnClick("btnAward", &T::OnClickAward),
            Bind::OnClick("btnCity", &T::OnClickCity),
            Bind::OnClick(kClose, &T::Dispose),
            Bind::Object(Content(), &T::_goContent),
            Bind::Text("txtOccupyNullTip", &T::_txtOccupyNullTip),
            Bind::Button(kTarget, &T::_btnTarget, &T::OnRecommendClick),
            Bind::Button(kOccupy, &T::_btnOccupy, &T::OnOccupyClick),
            Bind::Widget(eng::WidgetRow{kItem, K::Registered, "UISysCityItemInfo"}, &T::_goItem),
        };
    }();
    return table;
}

// How the widgets are laid out: the cells' list node with its cells one below the other, each tab's two backgrounds and
// name, and the cell template (saved hidden) with its jump button and its declared-war mark.
const LayoutHintTable& UIOccupySystemCity::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        const std::string item = kItem;
        const std::string jump = item + "/btnJump";
        const std::string declare = item + "/goDeclare";
        eng::WidgetRow itemRow = HiddenHint(item);
        itemRow.values = {{"_btnJump", eng::LayoutValue::String(jump)},
                          {"_declareTip", eng::LayoutValue::String(declare)}};
        // The cells stand one below the other, each copy placed by the list's group: copied from a template laid out
        // on its own, they lay over one another and only the last took a press.
        LayoutHintTable t{HintFor(kClose), {kList, K::Go, {}}, HintWithParts(Content(), {"VerticalLayoutGroup"})};
        AddTabHints(t, kTarget);
        AddTabHints(t, kOccupy);
        Append(t, {std::move(itemRow), {jump, K::Btn, {}}, {declare, K::Go, {}}});
        return t;
    }();
    return hints;
}

void UIOccupySystemCity::RegisterClass() {
    OccupySysCityModel::RegisterClass();
    RegisterBoundWithHints<UIOccupySystemCity, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIOccupySystemCity::Awake() {
    SingleInstanceUI::Awake();
    _model = GetComponent<OccupySysCityModel>();
    if (!_model) {
        // A layout made from the widget table has no place for it; the dialog's object carries one all the same.
        _model = GameObject().AddComponent<OccupySysCityModel>();
    }
}

void UIOccupySystemCity::OnClickRule() {
    Open("UINoticeDialog",
         std::make_shared<UIContex>(std::any(NoticeDialogData(Localization::GetText("slg_syscity_text_40"),
                                                              Localization::GetText("slg_syscity_text_41")))),
         false);
}

void UIOccupySystemCity::OnClickRank() { Open("UISysCityRankInfo", nullptr, true); }

void UIOccupySystemCity::OnClickAward() { Open("UISysCityRewardRule", nullptr, true); }

void UIOccupySystemCity::OnClickCity() { Open("UISysCityInfoList", nullptr, true); }

eng::Routine UIOccupySystemCity::ShowFace() {
    Open("UIOccupySystemCity", nullptr, true);
    while (!Instance()) {
        const CUIManager* ui = CUIManager::Current();
        if (!ui || !ui->IsLoading<UIOccupySystemCity>()) {
            DebugLogger::LogError("the system-city overview did not open");
            co_return;
        }
        co_await eng::NextFrame{};
    }
    co_await eng::NextFrame{};
}

void UIOccupySystemCity::OnUIEnable() {
    CGameUI::OnUIEnable();
    const auto alliances = AlliancePort::Current();
    if (!alliances || !alliances->GetAllianceInfo()) {
        DebugLogger::LogError("the system-city overview without alliance data");
        UIPopupTips::ShowLocalized("system_tips_41");
        Dispose();
        return;
    }
    RegEventHandler<CEvent::GetSysCityInfo>(
        [this](const EventSender&, const CEvent::GetSysCityInfo& e) { OnGetSysCityInfo(e); });
    RegEventHandler<CEvent::CloseCityMainUI>([this](const EventSender&, const CEvent::CloseCityMainUI&) { Dispose(); });
    if (OccupySysCityModel* model = _model.get()) {
        model->ReqUnionSlgCity();
    }
    RefreshTimeState();
}

void UIOccupySystemCity::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
    // The re-reading after a phase end is cancelled too: it must not run on a hidden or destroyed dialog.
    CityWarClock::Stop(this);
}

void UIOccupySystemCity::RefreshTimeState() { clock_.Restart(this, CityWarClock::City::System); }

void UIOccupySystemCity::OnTimeUpdate() { widget_show::SetText(_txtTime.get(), clock_.Tick(this, kRecheckDelay)); }

void UIOccupySystemCity::OnGetSysCityInfo(const CEvent::GetSysCityInfo& e) {
    _recommend = e.recommend ? *e.recommend : std::vector<std::shared_ptr<JCSlgSystemCityData>>{};
    _occupied = e.occupied ? *e.occupied : std::vector<std::shared_ptr<JCSlgSystemCityData>>{};
    _declareList = e.declareList ? *e.declareList : std::vector<int64_t>{};
    OnRecommendClick();
}

void UIOccupySystemCity::OnRecommendClick() {
    _selectRecommend = true;
    SelectButton(_btnTarget.get(), true);
    SelectButton(_btnOccupy.get(), false);
    RefreshList(_recommend);
    SetShown(_txtOccupyNullTip.get(), false);
}

void UIOccupySystemCity::OnOccupyClick() {
    _selectRecommend = false;
    SelectButton(_btnOccupy.get(), true);
    SelectButton(_btnTarget.get(), false);
    RefreshList(_occupied);
    SetShown(_txtOccupyNullTip.get(), _occupied.empty());
}

void UIOccupySystemCity::SelectButton(eng::SceneObject* tab, bool select) {
    if (!tab) {
        return;
    }
    SetShown(Utility::FindDeepChild(*tab, "Image"), !select);
    SetShown(Utility::FindDeepChild(*tab, "Image1"), select);
    eng::SceneObject* name = Utility::FindDeepChild(*tab, "name");
    if (auto* text = name ? name->GetComponent<eng::Text>() : nullptr) {
        text->SetColor(select ? kSelected : kUnselected);
    }
}

void UIOccupySystemCity::RefreshList(const std::vector<std::shared_ptr<JCSlgSystemCityData>>& list) {
    const eng::Vector2Int leader = _model ? _model->LeaderPosition() : eng::Vector2Int{};
    size_t shown = 0;
    for (const auto& row : list) {
        if (!row) {
            continue;
        }
        if (shown == _uiList.size()) {
            eng::SceneObject* tmpl = _goItem.get();
            eng::SceneObject* parent = _goContent.get();
            eng::SceneObject* copy = tmpl && parent ? eng::Instantiate(*tmpl, &parent->transform()) : nullptr;
            auto* cell = copy ? copy->GetComponent<UISysCityItemInfo>() : nullptr;
            if (!cell) {
                break;
            }
            _uiList.emplace_back(cell);
        }
        UISysCityItemInfo* cell = _uiList[shown].get();
        ++shown;
        if (cell) {
            SetShown(cell, true);
            const bool declare = _selectRecommend && std::find(_declareList.begin(), _declareList.end(),
                                                               static_cast<int64_t>(row->id)) != _declareList.end();
            cell->SetData(*row, leader, declare);
        }
    }
    for (size_t i = shown; i < _uiList.size(); ++i) {
        SetShown(_uiList[i].get(), false);
    }
}

}  // namespace wendle
