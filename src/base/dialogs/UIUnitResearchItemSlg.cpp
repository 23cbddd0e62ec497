// A list cell of one world-map soldier unlock.
#include "base/dialogs/UIUnitResearchItemSlg.h"

#include <cmath>
#include <string>

#include "alliance/AllianceMgr.h"
#include "app/Global.h"
#include "app/ports/AlliancePort.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/dialogs/UISlgUnitDetail.h"
#include "base/research/AcademyMgr.h"
#include "base/soldiers/SlgUnitData.h"
#include "config/items/JCItemData.gen.h"
#include "config/legacy/Data.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/math/Color.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/UIPopupBuyResource.h"
#include "ui/shared/UIPopupSlgUseAccelerate.h"
#include "ui/shared/UseAccContex.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "worldmap/research/SlgAcademyData.h"
#include "worldmap/research/SlgAcademyMgr.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Ties each layout name to a member of the cell and to the component type expected there. The
// strings are looked up by text, so renaming a member here leaves the layout name as it is, while
// changing a string breaks the link without a compile error.
void RegisterType(eng::UiTypeTable& table) {
    using T = UIUnitResearchItemSlg;
    using eng::fields::MemberComponentRef;
    using eng::fields::MemberObjectRef;
    table.Register<T>("UIUnitResearchItemSlg",
                      {MemberComponentRef<eng::Image, &T::imgUnitIcon>("imgUnitIcon", "Image"),
                       MemberComponentRef<eng::Text, &T::txtUnitName>("txtUnitName", "Text"),
                       MemberComponentRef<eng::Text, &T::txtTips>("txtTips", "Text"),
                       MemberObjectRef<&T::goInfo>("goInfo"),
                       MemberComponentRef<eng::Text, &T::txtNeedTime>("txtNeedTime", "Text"),
                       MemberComponentRef<eng::Text, &T::txtR1Cnt>("txtR1Cnt", "Text"),
                       MemberComponentRef<eng::Text, &T::txtR2Cnt>("txtR2Cnt", "Text"),
                       MemberComponentRef<eng::Text, &T::txtR5Cnt>("txtR5Cnt", "Text"),
                       MemberComponentRef<eng::Text, &T::txtR6Cnt>("txtR6Cnt", "Text"),
                       MemberComponentRef<eng::Text, &T::txtR88Cnt>("txtR88Cnt", "Text"),
                       MemberComponentRef<eng::Image, &T::imgBuildIcon>("imgBuildIcon", "Image"),
                       MemberComponentRef<eng::Text, &T::txtBuildLv>("txtBuildLv", "Text"),
                       MemberComponentRef<eng::Image, &T::imgUnitIcon2>("imgUnitIcon2", "Image"),
                       MemberComponentRef<eng::Text, &T::txtUnitLv>("txtUnitLv", "Text"),
                       MemberObjectRef<&T::goCondProp>("goCondProp"),
                       MemberComponentRef<eng::Image, &T::imgPropIcon>("imgPropIcon", "Image"),
                       MemberComponentRef<eng::Text, &T::txtPropCnt>("txtPropCnt", "Text"),
                       MemberObjectRef<&T::goResearching>("goResearching"),
                       MemberComponentRef<eng::Slider, &T::sliderPec>("sliderPec", "Slider"),
                       MemberComponentRef<eng::Text, &T::txtRemainTime>("txtRemainTime", "Text"),
                       MemberComponentRef<eng::Text, &T::txtDoneFee>("txtDoneFee", "Text"),
                       MemberObjectRef<&T::goUnlock>("goUnlock"),
                       MemberComponentRef<eng::Button, &T::btnInfo>("btnInfo", "Button"),
                       MemberComponentRef<eng::Button, &T::btnUnlock>("btnUnlock", "Button"),
                       MemberComponentRef<eng::Button, &T::btnUpgrade>("btnUpgrade", "Button"),
                       MemberComponentRef<eng::Button, &T::btnDone>("btnDone", "Button"),
                       MemberComponentRef<eng::Button, &T::btnCancel>("btnCancel", "Button"),
                       MemberComponentRef<eng::Button, &T::btnHelp>("btnHelp", "Button"),
                       MemberComponentRef<eng::Button, &T::btnAcc>("btnAcc", "Button")});
}

// The lambda exists to run `Ship` during static initialisation, before any code here is called.
// The bool only gives that call something to initialise, and nothing reads it.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

constexpr eng::Color kRed{1, 0, 0, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};

/// The picture of a research-group condition; empty for a group outside 1 to 3.
const char* GroupPicture(int32_t group) {
    switch (group) {
        case 1:
            return "shengxingtiaojian_01.png";
        case 2:
            return "shengxingtiaojian_02.png";
        case 3:
            return "shengxingtiaojian_03.png";
        default:
            return "";
    }
}

/// The pop text key of a research-group condition; a group outside 1 to 3 takes the first group's.
const char* GroupTipKey(int32_t group) {
    // The key numbers do not follow the group order: group 1 falls to the default and gets 23,
    // group 2 gets 22 and group 3 gets 24. The suffix therefore can't be computed from the group.
    switch (group) {
        case 2:
            return "slg_soldier_text_22";
        case 3:
            return "slg_soldier_text_24";
        default:
            return "slg_soldier_text_23";
    }
}

// Sets white as well as red because a cell is filled again with other rows; a red left by an unmet
// condition has to be undone when the next row meets its own.
void SetColour(eng::Text* t, bool ok) {
    if (t) {
        t->SetColor(ok ? kWhite : kRed);
    }
}

/// A cost row: the text shown only for an amount above 0, with the have/need check.
void ShowCost(eng::Text* t, EType type, int64_t amount) {
    SetShown(t, amount > 0);
    if (amount > 0) {
        Global::SetTextContent(t, type, amount, true, "N0");
    }
}

}  // namespace

void UIUnitResearchItemSlg::Awake() {
    using Handler = void (UIUnitResearchItemSlg::*)();
    // Unlock and upgrade share one handler; `OnUpgrade` tells the two cases apart by
    // `HasServer()`, not by the button pressed.
    const std::pair<eng::Button*, Handler> clicks[] = {
        {btnInfo.get(), &UIUnitResearchItemSlg::OnInfo},       {btnUnlock.get(), &UIUnitResearchItemSlg::OnUpgrade},
        {btnUpgrade.get(), &UIUnitResearchItemSlg::OnUpgrade}, {btnCancel.get(), &UIUnitResearchItemSlg::OnCancel},
        {btnDone.get(), &UIUnitResearchItemSlg::OnDone},       {btnHelp.get(), &UIUnitResearchItemSlg::OnHelp},
        {btnAcc.get(), &UIUnitResearchItemSlg::OnAcc}};
    for (const auto& [button, handler] : clicks) {
        if (button) {
            // Clearing first keeps a press from running a handler twice if the button already had
            // listeners.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(eng::Delegate<void()>(this, handler));
        }
    }
    // Whether the group picture takes presses is the layout's choice: without a button it only shows.
    if (eng::Image* picture = imgUnitIcon2.get()) {
        if (auto* button = picture->GameObject().GetComponent<eng::Button>()) {
            button->onClick.AddListener(eng::Delegate<void()>(this, &UIUnitResearchItemSlg::OnGroupTip));
        }
    }
}

// Builds its text from the data held at the time of the press, so it follows the latest fill even
// though the listener is attached once in `Awake`.
void UIUnitResearchItemSlg::OnGroupTip() {
    eng::Image* picture = imgUnitIcon2.get();
    if (!data || !picture) {
        return;
    }
    eng::Vector3 at = picture->transform().position();
    if (const eng::RectTransform* rect = picture->rectTransform()) {
        // Lifts the pop by half the picture's height: a picture 80 high puts it 40 above the
        // picture's position. Without a rect the position is used as it is.
        at.y += rect->rect().height * 0.5f;
    }
    UIPopItem::Show(
        at, Localization::GetText(GroupTipKey(data->ConditionAcademyGroup()), data->ConditionAcademyGroupLevel()));
}

// Stops the countdown with the cell, so no tick runs on hidden widgets. `RefreshState_` starts it
// again at the next fill whose step is running.
void UIUnitResearchItemSlg::OnDisable() { CancelInvoke(&UIUnitResearchItemSlg::RefreshTime_); }

// Reports the timer, not the data: after a step ends this can stay true until the next tick
// notices and cancels itself.
bool UIUnitResearchItemSlg::Counting() const { return IsInvoking(&UIUnitResearchItemSlg::RefreshTime_); }

// A parameter of another type, or an empty one, leaves the previous data and the drawn cell
// untouched. The row index plays no part.
void UIUnitResearchItemSlg::SetFillParam(const AnyRef& param, int32_t) {
    auto d = param.Shared<SlgAcademyData>();
    if (!d) {
        return;
    }
    // Must be stored before the redraw, because `RefreshContent_` and `RefreshState_` dereference
    // `data` without a check.
    data = std::move(d);
    RefreshContent_();
}

// Draws the pictures and the name, which don't depend on whether a step is running, then hands
// over to `RefreshState_` for everything that does. Needs `data` to be set.
void UIUnitResearchItemSlg::RefreshContent_() {
    SlgAcademyData& d = *data;
    if (const auto unit = d.AboutUnit()) {
        ImageRefHelperExt::SetSpriteDynamic(imgUnitIcon.get(), unit->Icon(), std::string(SlgUnitData::IconRoot));
    }
    if (eng::Image* icon = imgUnitIcon.get()) {
        if (auto* gray = icon->GameObject().GetComponent<GrayGraphics>()) {
            // Grey stands for a soldier without a server record, the same test that makes
            // `RefreshState_` show the unlock conditions.
            gray->SetGray(!d.HasServer());
        }
    }
    SetText(txtUnitName.get(), d.Name());
    if (const auto cond = d.GetCondBuilding()) {
        ImageRefHelperExt::SetSpriteDynamic(imgBuildIcon.get(), cond->Icon(), std::string(BuildingData::RootPath));
    }
    ImageRefHelperExt::SetSpriteDynamic(imgUnitIcon2.get(), GroupPicture(d.ConditionAcademyGroup()), kGroupRoot);
    // An id of 0 means no earlier soldier is required. Otherwise the id leads to that soldier's
    // research data, then to its unit, whose icon is drawn; either lookup may come back empty.
    if (const int32_t pre = d.CondPreSlgSoldierID(); pre != 0) {
        if (const auto before = SlgAcademyMgr::Instance()->GetOnceAcademyData(pre)) {
            if (const auto unit = before->AboutUnit()) {
                ImageRefHelperExt::SetSpriteDynamic(imgPropIcon.get(), unit->Icon(),
                                                    std::string(SlgUnitData::IconRoot));
            }
        }
    }
    RefreshState_();
}

// Picks one of three views: no server record shows cost and conditions, a running step shows
// progress, and anything else hides both blocks. The first two return early, so their order
// decides which wins.
void UIUnitResearchItemSlg::RefreshState_() {
    SlgAcademyData& d = *data;
    // Comes before any branch because the cell may have been counting for another row. Without it
    // an idle row would keep the old timer, and a running one would start a second.
    CancelInvoke(&UIUnitResearchItemSlg::RefreshTime_);
    // Hidden for every state and shown by no branch below, so in this view `btnUnlock` is the way
    // into `OnUpgrade`.
    SetShown(btnUpgrade.get(), false);
    SetShown(txtTips.get(), d.IsUpgrading());
    SetShown(goUnlock.get(), d.IsUnlocked());
    if (!d.HasServer()) {
        SetShown(goInfo.get(), true);
        SetShown(goResearching.get(), false);
        SetShown(btnUnlock.get(), true);
        if (const JCBuildingCost* cost = d.Cost()) {
            SetText(txtNeedTime.get(), Utility::ToSampleDayHourMin(cost->time));
            ShowCost(txtR1Cnt.get(), EType::TYPE_R1, cost->r1);
            ShowCost(txtR2Cnt.get(), EType::TYPE_R2, cost->r2);
            ShowCost(txtR5Cnt.get(), EType::TYPE_R5, cost->r5);
            ShowCost(txtR6Cnt.get(), EType::TYPE_R6, cost->r6);
            const bool item = cost->IsNeedProp();
            SetShown(txtR88Cnt.get(), item);
            if (item) {
                // The first entry of `items` holds the item id and then the amount, and only that
                // entry is read. `{7, 3}` would ask for 3 of item 7.
                const int32_t id = cost->items[0][0], need = cost->items[0][1];
                Global::SetTextContent(txtR88Cnt.get(), static_cast<int64_t>(need), true,
                                       BagMgr::Instance()->GetGoodsCount(EType::TYPE_ITEM, id), "N0");
            }
        }
        if (const auto cond = d.GetCondBuilding()) {
            const int32_t need = d.ConditionBuildingLevel();
            // The shown level is converted for display, while the comparison below uses the
            // unconverted `need`. Mixing the two would colour the text wrongly.
            SetText(txtBuildLv.get(), "Lv." + std::to_string(cond->LogLevel2ShowLevel(need)));
            const auto own = BuildingMgr::Instance()->GetBuildingData(d.ConditionBuildingType());
            // A building the player doesn't have counts as level 1, so a need of 1 shows white and
            // a need of 2 shows red.
            SetColour(txtBuildLv.get(), (own ? own->Level() : 1) >= need);
        }
        if (const int32_t group = d.ConditionAcademyGroup(); group != 0) {
            const std::string have = std::to_string(AcademyMgr::Instance()->GetOwnAcademyGroupLevel(group));
            // Only the owned number turns red, not the needed one: if the check fails at 3 of 5,
            // the 3 is red and "/5" keeps the text's own colour.
            SetText(txtUnitLv.get(),
                    text::Format("{0}/{1}",
                                 d.CheckCondAcademyGroupLevel(false) ? have : "<color=#ff0000>" + have + "</color>",
                                 d.ConditionAcademyGroupLevel()));
        }
        const int32_t pre = d.CondPreSlgSoldierID();
        SetShown(goCondProp.get(), pre != 0);
        if (pre != 0) {
            const auto row = SlgAcademyMgr::Instance()->GetSoldierConfig(pre);
            // Despite its name, this text shows the required soldier's name here, white once
            // academy data for that soldier is found.
            SetText(txtPropCnt.get(), row ? row->Name() : std::string());
            SetColour(txtPropCnt.get(), SlgAcademyMgr::Instance()->GetAcademyData(pre, false) != nullptr);
        }
        return;
    }
    if (d.IsUpgrading()) {
        SetShown(goInfo.get(), false);
        SetShown(goResearching.get(), true);
        const bool inUnion = SelfPlayerInfo::Instance()->PlayerInfoCache().IsInUnion();
        // Offers help only to an alliance member for whom no request of this kind is marked as
        // sent.
        SetShown(btnHelp.get(),
                 inUnion && !AlliancePort::Current()->IsSendHelp(static_cast<EAllianceHelpType>(kHelpType)));
        // Level 0 means the first step is running, which reads as unlocking; from level 1 on it
        // reads as upgrading.
        SetText(txtTips.get(), Localization::GetText(d.Level() > 0 ? "upgrading_txt" : "unlocking_txt"));
        // The delay of 0 fills time, bar and price without waiting a full period first.
        InvokeRepeating(&UIUnitResearchItemSlg::RefreshTime_, 0, kTimeRate);
        return;
    }
    SetShown(goInfo.get(), false);
    SetShown(goResearching.get(), false);
}

void UIUnitResearchItemSlg::RefreshTime_() {
    if (!data) {
        return;
    }
    // The tick ends its own timer once the step is over. It doesn't switch blocks; that is left to
    // `RefreshState_`.
    if (!data->IsUpgrading()) {
        CancelInvoke(&UIUnitResearchItemSlg::RefreshTime_);
        return;
    }
    int32_t total = 0;
    const int32_t remaining = data->GetResearchRemainTime(total);
    SetText(txtRemainTime.get(), Utility::ToAllDayHourMin(remaining));
    if (eng::Slider* s = sliderPec.get()) {
        // Rounds down to whole percents: with 300 in total and 100 left, 66.67 becomes 66 and the
        // bar stands at 0.66. The bar reads full only when nothing is left, and a total below 1
        // gives 0 instead of a division by zero.
        s->SetValueWithoutNotify(
            total >= 1 ? static_cast<float>(std::floor((total - remaining) * 100.0 / total) / 100.0) : 0.0f);
    }
    // The price falls with the time left, so it is worked out again on each tick, by the same
    // function `OnDone` uses.
    SetText(txtDoneFee.get(), std::to_string(Global::SlgTime2Credits(remaining)));
}

void UIUnitResearchItemSlg::OnInfo() {
    if (!data) {
        return;
    }
    if (CUIManager* mgr = CUIManager::Current()) {
        // Runs before `OpenUI` so that the dialog's type is registered when it is asked for.
        UISlgUnitDetail::RegisterClass();
        mgr->OpenUI<UISlgUnitDetail>(std::make_shared<UIContex>(std::any(data->AboutBuild())));
    }
}

// Checks go from conditions to item to resources, and the first failure ends the press with
// nothing sent. Resources come last because a shortage there can still be bought.
void UIUnitResearchItemSlg::OnUpgrade() {
    if (!data) {
        return;
    }
    SlgAcademyData& d = *data;
    if (d.CheckBuildingBusy(true) || !d.CheckCondBuilding(true)) {
        return;
    }
    // The group and earlier-soldier conditions apply to the unlock alone; once a server record
    // exists they are skipped.
    if (!d.HasServer() && (!d.CheckCondAcademyGroupLevel(true) || !d.CheckCondPreSlgSoldierID(true))) {
        return;
    }
    const JCBuildingCost* cost = d.Cost();
    if (!cost) {
        return;
    }
    // The item is tested apart from the resources, since the purchase popup below is given only
    // r1, r2, r5 and r6. Note the argument order: amount first, then id, the reverse of the
    // `items` entry.
    if (cost->IsNeedProp() &&
        !BagMgr::Instance()->CheckResEnough(EType::TYPE_ITEM, cost->items[0][1], cost->items[0][0])) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("not_enough_silicon"),
                                            static_cast<int32_t>(EMessageTipsStyle::ERROR));
        return;
    }
    wendle::Data costs(DATA_TYPE::Type_Dictionary);
    costs.add("r1", cost->r1);
    costs.add("r2", cost->r2);
    costs.add("r5", cost->r5);
    costs.add("r6", cost->r6);
    wendle::Data need(DATA_TYPE::Type_Dictionary);
    BagMgrPort::Current()->CalcResourceNeed(costs, need);
    // Copied out so the popup's callback holds a plain id. By the time the player answers, the
    // cell may be showing another row or be gone.
    const int32_t id = d.TypeId();
    // A total below 1 means nothing is short, so the request goes out at once; otherwise it waits
    // for the popup to report success.
    if (need.getLongLong("total") < 1) {
        SlgAcademyMgr::Instance()->ReqUpgradeAcademy(id, nullptr);
        return;
    }
    UIPopupBuyResource::Show(
        need,
        [id](bool ok) {
            if (ok) {
                SlgAcademyMgr::Instance()->ReqUpgradeAcademy(id, nullptr);
            }
        },
        false);
}

void UIUnitResearchItemSlg::OnDone() {
    if (!data || !data->IsUpgrading()) {
        return;
    }
    int32_t total = 0;
    // Priced afresh at the press, so it can be lower than the last drawn fee if time has passed
    // since that tick.
    const int32_t credits = Global::SlgTime2Credits(data->GetResearchRemainTime(total));
    if (BagMgr::Instance()->CheckResEnough(EType::TYPE_CREDIT, credits, 0)) {
        SlgAcademyMgr::Instance()->ReqCompletedUpgradeAcademy(data->TypeId(), nullptr);
        return;
    }
    DialogsPort::Current()->ShowBuyCredits(
        [](int32_t button) {
            if (button != 0) {
                Global::ShowPay(false, false);
            }
        },
        nullptr);
}

void UIUnitResearchItemSlg::OnCancel() {
    if (!data || !data->IsUpgrading()) {
        return;
    }
    const std::string label = Localization::GetText("unlocking_action_label");
    // The id is taken now, so confirming cancels the soldier named in the question even if the
    // cell has been refilled meanwhile.
    const int32_t id = data->TypeId();
    DialogsPort::Current()->Open1(Localization::GetText("tip"),
                                  Localization::GetText("system_tips_47", label, data->Name()),
                                  Localization::GetText("mh_cancel_btn") + label, [id](int32_t button) {
                                      if (button != 0) {
                                          SlgAcademyMgr::Instance()->ReqCancelUpgradeAcademy(id);
                                      }
                                  });
}

void UIUnitResearchItemSlg::OnHelp() {
    if (data) {
        // Sends the same help kind that `RefreshState_` tests when deciding whether to show the
        // button.
        AllianceMgr::Instance()->ReqSendHelp(kHelpType, data->TypeId());
    }
}

void UIUnitResearchItemSlg::OnAcc() {
    if (!data || !data->IsUpgrading()) {
        return;
    }
    int32_t total = 0;
    // `total` is filled by this call, so it has to be a statement of its own: inside the argument
    // list below, `total` might be read before it is set.
    const int32_t remaining = data->GetResearchRemainTime(total);
    UIPopupSlgUseAccelerate::Show(remaining, total, data->TypeId(), static_cast<ESlgAccGroup>(kAccGroup));
}

}  // namespace wendle
