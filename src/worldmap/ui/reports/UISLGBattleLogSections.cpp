// The battle and gathering report sections: what each draws of its record, its cells and its two requests.
#include "worldmap/ui/reports/UISLGBattleLogSections.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <utility>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/SlgBuffData.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/EButtonType.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityTime.h"
#include "worldmap/reports/SlgBattleLogData.h"
#include "worldmap/reports/SlgBattleLogMgr.h"
#include "worldmap/ui/march/UICommonPos.h"
#include "worldmap/ui/reports/UISLGBattleLogUnitItem.h"

namespace wendle {
namespace {

// Draws the sections of a battle or gathering report and sends the player's two requests, deleting
// a report and claiming its reward. A section binds its widgets in OnAwake, then takes its record
// from the arguments in OnShow. Sections with lists hide a template at awake and hand it, with a
// row count and a callback, to a cell list that is filled from the stored record. The overview and
// unit sections draw the own side and the enemy side from one record. The gathering and plunder
// sections share the steps that draw resource cells.
void RegisterTypes(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<UISLGBattleLogTitleCom>("UISLGBattleLogTitleCom", {});
    table.Register<UISLGBattleLogResCom>("UISLGBattleLogResCom", {});
    table.Register<UISLGBattleLogPlunderResCom>("UISLGBattleLogPlunderResCom", {});
    table.Register<UISLGBattleLogOverviewCom>("UISLGBattleLogOverviewCom", {});
    table.Register<UISLGBattleLogOverviewItem>("UISLGBattleLogOverviewItem", {});
    table.Register<UISLGBattleLogUnitCom>("UISLGBattleLogUnitCom", {});
    using B = UISLGBattleLogBuffItem;
    table.Register<B>("UISLGBattleLogBuffItem",
                      {MemberComponentRef<eng::Text, &B::_txtBuffName>("_txtBuffName", "Text"),
                       MemberComponentRef<eng::Text, &B::_txtSelfValue>("_txtSelfValue", "Text"),
                       MemberComponentRef<eng::Text, &B::_txtTargetValue>("_txtTargetValue", "Text")});
    table.Register<UISLGBattleLogBuffCom>("UISLGBattleLogBuffCom", {});
    table.Register<UISLGBattleLogKillCom>("UISLGBattleLogKillCom", {});
    table.Register<UISLGBattleLogRewardCom>("UISLGBattleLogRewardCom", {});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

// Gives null for a missing object and for a transform of another kind, so a link lookup can be
// passed in unchecked.
eng::RectTransform* RectOf(eng::SceneObject* o) {
    return o ? dynamic_cast<eng::RectTransform*>(&o->transform()) : nullptr;
}

/// `args[i]` as a record of class `R`, or null when it is absent or of another class.
template <class R>
std::shared_ptr<R> Arg(const std::vector<std::any>& args, size_t i) {
    if (i >= args.size()) {
        return nullptr;
    }
    // any_cast needs the exact stored type, so a record may arrive in two ways: as a pointer to
    // the base class, which is then narrowed by dynamic cast, or as a pointer to R itself, tried
    // next. A base pointer to another class ends here with null.
    if (const auto* base = std::any_cast<std::shared_ptr<SlgBattleLogItemBaseData>>(&args[i])) {
        return std::dynamic_pointer_cast<R>(*base);
    }
    if (const auto* own = std::any_cast<std::shared_ptr<R>>(&args[i])) {
        return *own;
    }
    return nullptr;
}

// Whole number with digit groups, so 12345 reads 12,345.
std::string N0(int64_t v) { return text::Format("{0:N0}", v); }

}  // namespace

// ---- title ----

void UISLGBattleLogTitleCom::OnAwake() {
    UILink* link = _uiLink;
    if (!link) {
        return;
    }
    _imgBanner = link->Get<eng::Image>("imgBanner");
    _txtTime = link->Get<eng::Text>("txtTime");
    _txtScore = link->Get<eng::Text>("txtScore");
    _txtContent = link->Get<eng::Text>("txtContent");
    _comPos = link->Get<UICommonPos>("txtPos");
    link->AddClickEvent("btnDelete", [this] { OnClickDelete(); });
}

void UISLGBattleLogTitleCom::OnShow() {
    // This argument is the whole report and not a section record, so it is cast directly instead
    // of through Arg.
    const auto* report = args.empty() ? nullptr : std::any_cast<std::shared_ptr<SlgBattleLogData>>(&args[0]);
    _showData = report ? *report : nullptr;
    if (!_showData) {
        return;
    }
    widget_show::SetText(_txtTime.get(), Utility::UtcToAllDay(_showData->Time(), true));
    widget_show::SetText(_txtContent.get(), _showData->BannerContent());
    widget_show::SetText(_txtScore.get(), _showData->ScoreInfo());
    ImageRefHelperExt::SetSpriteDynamic(_imgBanner.get(), _showData->Banner(), SlgBattleLogData::BannerRoot());
    if (UICommonPos* pos = _comPos.get()) {
        pos->ShowPos(_showData->Pos());
    }
    // For a gathering report the title leaves time and place to the resource section, which writes
    // its own. Both widgets are set each time, hidden or shown, so a title that is shown again for
    // another kind of report gets them back.
    const bool collect = _showData->LogType() == ESlgBattleLogType::Collect;
    widget_show::SetShown(_txtTime.get(), !collect);
    widget_show::SetShown(_comPos.get(), !collect);
}

void UISLGBattleLogTitleCom::OnClickDelete() {
    if (!_showData) {
        return;
    }
    // The id is copied so the answer needs neither this section nor its record, both of which may
    // have changed while the dialog was open.
    const int64_t id = _showData->UUID();
    UIPopupDialog::Open2(Localization::GetText("tip"), Localization::GetText("ui_slg_log_51"),
                         Localization::GetText("btn_cancel"), Localization::GetText("btn_ok"), [id](EButtonType b) {
                             if (b == EButtonType::Button2) {
                                 SlgBattleLogMgr::Instance()->ReqDeleteLog({id});
                             }
                         });
}

// ---- resources ----

void UISLGBattleLogResCom::OnAwake() {
    UILink* link = _uiLink;
    if (!link) {
        return;
    }
    _txtTitle = link->Get<eng::Text>("txtResTitle");
    _txtTime = link->Get<eng::Text>("txtTime");
    _goItem = link->Get("goRes");
    _goContent = RectOf(link->Get("goResContent"));
    _comPos = link->Get<UICommonPos>("txtPos");
    widget_show::SetShown(_goItem.get(), false);
}

void UISLGBattleLogResCom::OnShow() {
    const auto* index = args.empty() ? nullptr : std::any_cast<int32_t>(&args[0]);
    // -1 stands for no index; the cast finds only an int32_t, so an index passed as another
    // integer type also ends as -1.
    _showResIndex = index ? *index : -1;
    _showData = Arg<SlgReportResData>(args, 1);
    // Cleared first because the list is refilled only when the indexed entry exists; otherwise the
    // last report's items would be drawn again.
    _showList.clear();
    _resData = _showData ? _showData->ItemAllRes(_showResIndex) : nullptr;
    widget_show::SetText(_txtTitle.get(), _showData ? _showData->Title() : std::string());
    if (_resData) {
        _showList = _resData->Res();
        widget_show::SetText(_txtTime.get(), Utility::UtcToAllDay(_resData->time, true));
        if (UICommonPos* pos = _comPos.get()) {
            pos->ShowPos(_resData->ResPosName(), _resData->pos);
        }
    }
    widget_show::SetShown(_txtTime.get(), true);
    widget_show::SetShown(_comPos.get(), true);
    InitRes();
}

void UISLGBattleLogResCom::HideTimeAndPos() {
    widget_show::SetShown(_txtTime.get(), false);
    widget_show::SetShown(_comPos.get(), false);
}

// Draws whatever _showList holds, so callers set that first; an empty list asks for zero cells.
void UISLGBattleLogResCom::InitRes() {
    _listItem.Fill(_goItem.get(), _goContent.get(), _showList.size(),
                   [this](ResItem& cell, size_t i) { cell.SetData(_showList[i], false); });
}

void UISLGBattleLogPlunderResCom::OnShow() {
    _showData = Arg<SlgReportPlunderResData>(args, 0);
    widget_show::SetText(_txtTitle.get(), _showData ? _showData->Title() : std::string());
    _showList = _showData ? _showData->Res() : std::vector<JCItemData>{};
    HideTimeAndPos();
    InitRes();
}

// ---- overview ----

void UISLGBattleLogOverviewItem::InitBase() {
    // Called by the overview section's OnAwake, before the first Show; until then the card has no
    // widgets to write to. The four numbered unit texts stand for dead, hospital, damaged and
    // living in that order.
    UILink* link = GetComponent<UILink>();
    if (!link) {
        return;
    }
    _txtName = link->Get<eng::Text>("txtName");
    _txtUnionName = link->Get<eng::Text>("txtUnion");
    _txtPower = link->Get<eng::Text>("txtPower");
    _txtAllUnit = link->Get<eng::Text>("txtAllUnit");
    _txtUnitDead = link->Get<eng::Text>("txtUnit1");
    _txtUnitHospital = link->Get<eng::Text>("txtUnit2");
    _txtUnitDamage = link->Get<eng::Text>("txtUnit3");
    _txtUnitLive = link->Get<eng::Text>("txtUnit4");
    _imgUnion = link->Get<eng::Image>("imgIcon");
    _comPos = link->Get<UICommonPos>("txtPos");
}

void UISLGBattleLogOverviewItem::Show(const BattleLogOverviewData& viewData) {
    widget_show::SetText(_txtName.get(), viewData.name);
    widget_show::SetText(_txtUnionName.get(), viewData.unionName);
    // The cast comes before the minus so that the negation is done in signed 64 bits. A power of
    // 1500 is written as -1,500 after the label and a colon.
    widget_show::SetText(_txtPower.get(), text::Format("{0}:{1:N0}", Localization::GetText("ui_slg_log_43"),
                                                       -static_cast<int64_t>(viewData.power)));
    widget_show::SetText(_txtAllUnit.get(), N0(viewData.unitNum));
    widget_show::SetText(_txtUnitDead.get(), N0(viewData.deadUnitNum));
    widget_show::SetText(_txtUnitHospital.get(), N0(viewData.hospitalUnitNum));
    widget_show::SetText(_txtUnitDamage.get(), N0(viewData.damageUnitNum));
    widget_show::SetText(_txtUnitLive.get(), N0(viewData.liveUnitNum));
    if (UICommonPos* pos = _comPos.get()) {
        pos->ShowPos(viewData.pos);
    }
    // The alliance name decides on the flag; icon 7 then gives the sprite name u_f7.
    const bool badge = !viewData.unionName.empty();
    widget_show::SetShown(_imgUnion.get(), badge);
    if (badge) {
        ImageRefHelperExt::SetSpriteDynamic(_imgUnion.get(), "u_f" + std::to_string(viewData.unionIcon));
    }
}

void UISLGBattleLogOverviewCom::OnAwake() {
    UILink* link = _uiLink;
    if (!link) {
        return;
    }
    _goWin = link->Get("goWin");
    _goFail = link->Get("goFail");
    _comSelf = link->Get<UISLGBattleLogOverviewItem>("goSelf");
    _comTarget = link->Get<UISLGBattleLogOverviewItem>("goTarget");
    for (UISLGBattleLogOverviewItem* card : {_comSelf.get(), _comTarget.get()}) {
        if (card) {
            card->InitBase();
        }
    }
}

void UISLGBattleLogOverviewCom::OnShow() {
    _showData = Arg<SlgReportOverviewData>(args, 0);
    if (!_showData) {
        return;
    }
    // Both are set each time, so exactly one of the two marks is on whatever the last report was.
    widget_show::SetShown(_goWin.get(), _showData->IsWin());
    widget_show::SetShown(_goFail.get(), !_showData->IsWin());
    if (UISLGBattleLogOverviewItem* card = _comSelf.get()) {
        card->Show(_showData->GetOverview(true));
    }
    if (UISLGBattleLogOverviewItem* card = _comTarget.get()) {
        card->Show(_showData->GetOverview(false));
    }
}

// ---- units ----

void UISLGBattleLogUnitCom::OnAwake() {
    UILink* link = _uiLink;
    if (!link) {
        return;
    }
    _imgSelfSoldierPer = RectOf(link->Get("imgSelf1"));
    _imgTargetSoldierPer = RectOf(link->Get("imgTarget1"));
    _imgSelfTankPer = RectOf(link->Get("imgSelf2"));
    _imgTargetTankPer = RectOf(link->Get("imgTarget2"));
    _imgSelfAirPlanePer = RectOf(link->Get("imgSelf3"));
    _imgTargetAirPlanePer = RectOf(link->Get("imgTarget3"));
    _selfUnitInfo = link->Get<UISLGBattleLogUnitItem>("goSelf");
    _targetUnitInfo = link->Get<UISLGBattleLogUnitItem>("goTarget");
}

// Kind 0 is the bar pair numbered 1 in the layout, 1 is pair 2 and 2 is pair 3; any other kind
// gives null.
eng::RectTransform* UISLGBattleLogUnitCom::Bar(size_t kind, bool self) const {
    switch (kind) {
        case 0:
            return self ? _imgSelfSoldierPer.get() : _imgTargetSoldierPer.get();
        case 1:
            return self ? _imgSelfTankPer.get() : _imgTargetTankPer.get();
        case 2:
            return self ? _imgSelfAirPlanePer.get() : _imgTargetAirPlanePer.get();
        default:
            return nullptr;
    }
}

void UISLGBattleLogUnitCom::OnShow() {
    _showData = Arg<SlgReportUnitData>(args, 0);
    if (!_showData) {
        return;
    }
    const std::map<ESlgUnitType, float>& shares = _showData->unitPower();
    const auto share = [&shares](ESlgUnitType type) {
        const auto it = shares.find(type);
        // A kind with no entry counts as an even split, so its two bars share the space instead of
        // one being empty.
        return it == shares.end() ? 0.5f : it->second;
    };
    SetUnitPerInfo(share(ESlgUnitType::Soldier), _imgSelfSoldierPer.get(), _imgTargetSoldierPer.get());
    SetUnitPerInfo(share(ESlgUnitType::Tank), _imgSelfTankPer.get(), _imgTargetTankPer.get());
    SetUnitPerInfo(share(ESlgUnitType::AirPlane), _imgSelfAirPlanePer.get(), _imgTargetAirPlanePer.get());
    if (UISLGBattleLogUnitItem* own = _selfUnitInfo.get()) {
        own->Show(_showData->selfUnit());
    }
    if (UISLGBattleLogUnitItem* enemy = _targetUnitInfo.get()) {
        enemy->Show(_showData->targetUnit());
    }
}

// Infinity and NaN become the even split before the clamp is reached, since clamp gives no useful
// result for NaN. A share of 1.2 is held to 1, which gives the own bar the full size and the
// target bar 0.
void UISLGBattleLogUnitCom::SetUnitPerInfo(float perInfo, eng::RectTransform* selfPro, eng::RectTransform* targetPro) {
    // A share that is not a number, or outside 0..1, is held to the bar's range so neither bar turns negative.
    const float held = std::isfinite(perInfo) ? std::clamp(perInfo, 0.0f, 1.0f) : 0.5f;
    // Rounded down, with the other bar taking the remainder so that the two widths add up to
    // _processSize: for a size of 301 and a share of 0.5 they are 150 and 151.
    const auto w = static_cast<int32_t>(std::floor(static_cast<float>(_processSize) * held));
    if (selfPro) {
        selfPro->SetSizeDelta({static_cast<float>(w), 10});
    }
    if (targetPro) {
        targetPro->SetSizeDelta({static_cast<float>(_processSize - w), 10});
    }
}

// ---- buffs ----

void UISLGBattleLogBuffItem::Show(const ReportBuffItemData& data) {
    // A side without the bonus gets an empty text, written out so an earlier value cannot stay in
    // the cell.
    widget_show::SetText(_txtBuffName.get(), data.selfBuff ? data.selfBuff->Name() : std::string());
    widget_show::SetText(_txtSelfValue.get(), data.selfBuff ? data.selfBuff->StrValue(false) : std::string());
    widget_show::SetText(_txtTargetValue.get(), data.targetBuff ? data.targetBuff->StrValue(false) : std::string());
}

void UISLGBattleLogBuffCom::OnAwake() {
    UILink* link = _uiLink;
    if (!link) {
        return;
    }
    _goContent = RectOf(link->Get("goAttrContent"));
    _goTemp = link->Get("goAttrTemp");
    widget_show::SetShown(_goTemp.get(), false);
}

void UISLGBattleLogBuffCom::OnShow() {
    _showData = Arg<SlgReportBuffData>(args, 0);
    InitBuff();
}

void UISLGBattleLogBuffCom::InitBuff() {
    // A negative count has to be stopped before the cast to size_t, where -1 would turn into a
    // huge number of rows.
    const int32_t rows = _showData ? std::max(0, _showData->BuffCount()) : 0;
    _listItem.Fill(_goTemp.get(), _goContent.get(), static_cast<size_t>(rows),
                   [this](UISLGBattleLogBuffItem& cell, size_t i) {
                       if (auto line = _showData->GetBuffData(static_cast<int32_t>(i))) {
                           cell.Show(*line);
                       }
                   });
}

// ---- kill statistics ----

void UISLGBattleLogKillCom::OnAwake() {
    if (UILink* link = _uiLink) {
        link->AddClickEvent("btnAction", [this] { OnClickKill(); });
    }
}

void UISLGBattleLogKillCom::OnShow() { _showData = Arg<SlgReportKillData>(args, 0); }

void UISLGBattleLogKillCom::OnClickKill() {
    if (CUIManager* ui = CUIManager::Current()) {
        // The record is passed inside the window's context, so the kill window has to read it from
        // there. A null record does not stop the window from being opened.
        ui->OpenUI("UISLGBattleLogKill", std::make_shared<UIContex>(std::any(_showData)), false);
    }
}

// ---- rewards ----

void UISLGBattleLogRewardCom::OnAwake() {
    UILink* link = _uiLink;
    if (!link) {
        return;
    }
    _goItem = link->Get("goPropItem");
    _goContent = RectOf(link->Get("goContent"));
    _txtTitle = link->Get<eng::Text>("txtTitle");
    _grayGraphics = link->Get<GrayGraphics>("btnAction");
    link->AddClickEvent("btnAction", [this] { OnClickGet(); });
    widget_show::SetShown(_goItem.get(), false);
}

void UISLGBattleLogRewardCom::OnShow() {
    _rewardData = Arg<SlgReportRewardData>(args, 0);
    // Argument 1 is the report that owns the reward; it supplies the id and the claimed state,
    // which the reward record is not asked for.
    const auto* tab = args.size() > 1 ? std::any_cast<std::shared_ptr<SlgBattleLogData>>(&args[1]) : nullptr;
    _tabData = tab ? *tab : nullptr;
    widget_show::SetText(_txtTitle.get(), Localization::GetText("nationalday_act_text_39"));
    InitProp();
    SetBtnState();
}

void UISLGBattleLogRewardCom::InitProp() {
    // A lasting empty list lets the reference below bind without copying the rewards or pointing
    // at a temporary.
    static const std::vector<JCItemData> kNone;
    const std::vector<JCItemData>& rewards = _rewardData ? _rewardData->Rewards() : kNone;
    _listItem.Fill(_goItem.get(), _goContent.get(), rewards.size(), [&rewards](UIPropItem& cell, size_t i) {
        // Worked on as a copy because ResetQuality changes the item and the record must stay as
        // received.
        JCItemData item = rewards[i];
        item.ResetQuality();
        cell.Show(item);
        cell.SetDescEnable(true);
    });
}

void UISLGBattleLogRewardCom::SetBtnState() {
    // No report counts as not claimed, so the button stays visible, but OnClickGet then sends
    // nothing.
    const bool claimed = _tabData && _tabData->IsGotReward();
    if (GrayGraphics* button = _grayGraphics.get()) {
        button->SetGray(claimed);
        widget_show::SetShown(button, !claimed);
    }
}

void UISLGBattleLogRewardCom::OnClickGet() {
    // Tested again on the click, since the shared report may have become claimed after the button
    // was drawn.
    if (!_tabData || _tabData->IsGotReward()) {
        return;
    }
    SlgBattleLogMgr::Instance()->ReqGetRewardLog(_tabData->UUID());
}

}  // namespace wendle
