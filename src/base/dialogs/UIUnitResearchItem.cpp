// A cell of a research building's list.
#include "base/dialogs/UIUnitResearchItem.h"

#include <any>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "alliance/AllianceMgr.h"
#include "app/Global.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/dialogs/UIUnitInfoDialog.h"
#include "base/research/AcademyData.h"
#include "base/research/AcademyMgr.h"
#include "base/units/UnitData.h"
#include "config/items/JCItemData.gen.h"
#include "config/legacy/Data.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/UIPopupBuyResource.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Fills one row of the research list and carries out its buttons. SetFillParam stores the research
// and runs RefreshContent for icons, name and costs, which ends in RefreshState for stars, buttons
// and conditions. While the research runs, RefreshState starts a repeating RefreshTime that
// updates the countdown, slider and finishing fee until the research ends or the cell is hidden.
// Upgrade, Done and Cancel work on the research passed to them and use no cell state; the click
// handlers just pass data_ on. Requests go out through AcademyMgr.
constexpr eng::Color kRed{1, 0, 0, 1};

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIUnitResearchItem;
    using eng::Button;
    using eng::Image;
    using eng::SceneObject;
    using eng::Text;
    // The buttons first: a made-up layout stacks the fields from the cell's top, where a press reaches them.
    std::vector<eng::UiField> f = {MemberComponentRef<Button, &T::btnUnlock>("btnUnlock", "Button"),
                                   MemberComponentRef<Button, &T::btnUpgrade>("btnUpgrade", "Button"),
                                   MemberComponentRef<Button, &T::btnDone>("btnDone", "Button"),
                                   MemberComponentRef<Button, &T::btnCancel>("btnCancel", "Button"),
                                   MemberComponentRef<Button, &T::btnHelp>("btnHelp", "Button"),
                                   MemberComponentRef<Button, &T::btnInfo>("btnInfo", "Button"),
                                   MemberComponentRef<Image, &T::imgUnitIcon>("imgUnitIcon", "Image"),
                                   MemberComponentRef<Text, &T::txtUnitName>("txtUnitName", "Text"),
                                   MemberComponentRef<Text, &T::txtTips>("txtTips", "Text"),
                                   MemberObjectRef<&T::goInfo>("goInfo"),
                                   MemberComponentRef<Text, &T::txtNeedTime>("txtNeedTime", "Text"),
                                   MemberObjectRef<&T::goR1>("goR1"),
                                   MemberComponentRef<Text, &T::txtR1Cnt>("txtR1Cnt", "Text"),
                                   MemberObjectRef<&T::goR2>("goR2"),
                                   MemberComponentRef<Text, &T::txtR2Cnt>("txtR2Cnt", "Text"),
                                   MemberObjectRef<&T::goR5>("goR5"),
                                   MemberComponentRef<Text, &T::txtR5Cnt>("txtR5Cnt", "Text"),
                                   MemberObjectRef<&T::goR6>("goR6"),
                                   MemberComponentRef<Text, &T::txtR6Cnt>("txtR6Cnt", "Text"),
                                   MemberObjectRef<&T::goR88>("goR88"),
                                   MemberComponentRef<Text, &T::txtR88Cnt>("txtR88Cnt", "Text"),
                                   MemberComponentRef<Image, &T::imgBuildIcon>("imgBuildIcon", "Image"),
                                   MemberComponentRef<Text, &T::txtBuildLv>("txtBuildLv", "Text"),
                                   MemberObjectRef<&T::goCondUnit>("goCondUnit"),
                                   MemberComponentRef<Image, &T::imgUnitIcon2>("imgUnitIcon2", "Image"),
                                   MemberComponentRef<Text, &T::txtUnitLv>("txtUnitLv", "Text"),
                                   MemberObjectRef<&T::goCondProp>("goCondProp"),
                                   MemberComponentRef<Image, &T::imgPropIcon>("imgPropIcon", "Image"),
                                   MemberComponentRef<Text, &T::txtPropCnt>("txtPropCnt", "Text"),
                                   MemberObjectRef<&T::goResearching>("goResearching"),
                                   MemberComponentRef<eng::Slider, &T::sliderPec>("sliderPec", "Slider"),
                                   MemberComponentRef<Text, &T::txtRemainTime>("txtRemainTime", "Text"),
                                   MemberComponentRef<Text, &T::txtDoneFee>("txtDoneFee", "Text")};
    // Each star is a field of its own, named by its index from "imgStars0" on. The index is
    // captured by value, since the accessors run after the loop has ended.
    for (size_t i = 0; i < UIUnitResearchItem::kStarCount; ++i) {
        f.push_back(ComponentRef<T, Image>(
            "imgStars" + std::to_string(i), "Image", [i](const T& t) { return t.imgStars[i].get(); },
            [i](T& t, Image* img) { t.imgStars[i] = img; }));
    }
    for (size_t i = 0; i < UIUnitResearchItem::kStarSprites; ++i) {
        f.push_back(SpriteName<T>(
            "sprStars" + std::to_string(i), [i](const T& t) { return t.sprStars[i]; },
            [i](T& t, eng::SpritePtr s) { t.sprStars[i] = std::move(s); }));
    }
    // The fields are moved in, so f must be complete by now; anything added to it later would not
    // reach the table.
    table.Register<T>("UIUnitResearchItem", std::move(f));
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;
void SetColour(eng::Text* t, bool red) {
    if (t) {
        t->SetColor(red ? kRed : eng::Color::White());
    }
}

void Bind(eng::Button* b, UIUnitResearchItem* self, void (UIUnitResearchItem::*method)()) {
    if (b) {
        // Clearing first means that binding a button again replaces its action, so one press never
        // runs the method twice. It also drops listeners added elsewhere.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(self, method));
    }
}

/// The player's level of a building kind; 1 when the player owns none.
int32_t OwnedLevel(int32_t kind) {
    const auto owned = BuildingMgr::Instance()->GetBuildingData(kind);
    return owned ? owned->Level() : 1;
}

/// The item need of a cost against the owned count.
void SetItemText(eng::Text* t, const JCBuildingCost& cost) {
    if (!t || !cost.IsNeedProp()) {
        return;
    }
    // The first item entry holds the item id at index 0 and the amount at index 1. Only this first
    // entry is shown, and IsNeedProp above must hold before it is read.
    const int32_t id = cost.items[0][0];
    const int64_t owned = BagMgr::Instance()->GetGoodsCount(EType::TYPE_ITEM, id);
    Global::SetTextContent(t, static_cast<int64_t>(cost.items[0][1]), true, owned, "N0");
}

}  // namespace

// ---- the shared actions ----

UIUnitResearchItem::Stars UIUnitResearchItem::StarsOf(int32_t level) {
    // Ten levels fill one tier: level 7 gives {1, 7}, 10 gives {1, 10}, 11 gives {2, 1}, 20 gives
    // {2, 10} and 25 gives {3, 5}. Level 0 gives {1, 0}, a first tier with nothing filled.
    if (level > 20) {
        return {3, level - 20};
    }
    if (level >= 11) {
        return {2, level - 10};
    }
    return {1, level};
}

// Runs the checks in order and stops at the first that fails, so the player meets one obstacle at
// a time: busy building, building condition, unlock conditions, item, then resources. The request
// is sent at once when no resource is short, or after the purchase popup reports success. `done`
// is only handed on to the request, so it is not called when a check stops the upgrade.
void UIUnitResearchItem::Upgrade(const std::shared_ptr<AcademyData>& data, const char* itemKey,
                                 const std::function<void()>& done) {
    if (!data || data->CheckBuildingBusy(true) || !data->CheckCondBuilding(true)) {
        return;
    }
    // The prior research and the unlock item matter only for the first unlock; from level 1 on
    // neither is checked.
    if (data->Level() == 0 && (!data->CheckCondAcademy(true) || !data->CheckCondProp(true))) {
        return;
    }
    const std::shared_ptr<JCBuildingCost> cost = data->Cost();
    if (!cost) {
        return;
    }
    // The item is checked by itself because the resource calculation below gets only r1, r2, r5
    // and r6. A missing item therefore ends here with a message and never reaches the purchase
    // popup.
    if (cost->IsNeedProp() &&
        !BagMgr::Instance()->CheckResEnough(EType::TYPE_ITEM, cost->items[0][1], cost->items[0][0])) {
        UIPopupMessage::Show(Localization::GetText(itemKey), EMessageTipsStyle::ERROR);
        return;
    }
    ::wendle::Data costs(DATA_TYPE::Type_Dictionary);
    costs.set("r1", cost->r1);
    costs.set("r2", cost->r2);
    costs.set("r5", cost->r5);
    costs.set("r6", cost->r6);
    ::wendle::Data need(DATA_TYPE::Type_Dictionary);
    BagMgr::Instance()->CalcResourceNeed(costs, need);
    const int32_t typeId = data->TypeId();
    // A total of 0 means no resource has to be bought, so the popup is skipped.
    if (need.getLongLong("total") == 0) {
        AcademyMgr::Instance()->ReqUpgradeAcademy(typeId, done);
        return;
    }
    // The popup answers later, when the cell may already show another research. The callback
    // therefore holds its own copies of the id and `done` and touches neither the cell nor `data`.
    UIPopupBuyResource::Show(
        need,
        [typeId, done](bool bought) {
            if (bought) {
                AcademyMgr::Instance()->ReqUpgradeAcademy(typeId, done);
            }
        },
        false);
}

void UIUnitResearchItem::Done(const std::shared_ptr<AcademyData>& data) {
    // The research may have finished since the row was drawn, so the state is read again at the
    // press.
    if (!data || !data->IsUpgrading()) {
        return;
    }
    // Priced from the time left at this moment, which can be less than the fee last drawn on the
    // cell.
    const int32_t credits = Global::TimeToCredits(data->GetResearchRemainTime());
    if (BagMgr::Instance()->CheckResEnough(EType::TYPE_CREDIT, credits, 0)) {
        AcademyMgr::Instance()->ReqCompletedUpgradeAcademy(data->TypeId());
        return;
    }
    UIPopupDialog::ShowBuyCredits(
        [](EButtonType b) {
            // None is the answer that chose nothing; any other button leads to the payment screen.
            if (b != EButtonType::None) {
                Global::ShowPay(false, false);
            }
        },
        nullptr);
}

void UIUnitResearchItem::Cancel(const std::shared_ptr<AcademyData>& data) {
    if (!data || !data->IsUpgrading()) {
        return;
    }
    // The same word goes into the question and onto the confirm button. A level above 0 means an
    // upgrade is being cancelled, level 0 an unlock.
    const std::string action =
        Localization::GetText(data->Level() > 0 ? "upgrading_action_label" : "unlocking_action_label");
    // Copied out so that the answer cancels the research the question was about, even if the row
    // has been refilled by then.
    const int32_t typeId = data->TypeId();
    UIPopupDialog::Open1(Localization::GetText("tip"), Localization::GetText("system_tips_47", action, data->Name()),
                         Localization::GetText("mh_cancel_btn") + action, [typeId](EButtonType b) {
                             if (b != EButtonType::None) {
                                 AcademyMgr::Instance()->ReqCancelUpgradeAcademy(typeId);
                             }
                         });
}

// ---- the cell ----

void UIUnitResearchItem::Awake() {
    Bind(btnInfo.get(), this, &UIUnitResearchItem::OnClickInfo);
    // Unlock and upgrade share one handler, because Upgrade itself tells them apart by the level.
    Bind(btnUnlock.get(), this, &UIUnitResearchItem::OnClickUpgrade);
    Bind(btnUpgrade.get(), this, &UIUnitResearchItem::OnClickUpgrade);
    Bind(btnDone.get(), this, &UIUnitResearchItem::OnClickDone);
    Bind(btnCancel.get(), this, &UIUnitResearchItem::OnClickCancel);
    Bind(btnHelp.get(), this, &UIUnitResearchItem::OnClickHelp);
}

// A hidden cell shows no countdown; its next fill starts it again when the research still runs.
void UIUnitResearchItem::OnDisable() { CancelInvoke(&UIUnitResearchItem::RefreshTime); }

// Asks the scheduler instead of keeping a flag, so it cannot disagree with the ticks that are
// really running.
bool UIUnitResearchItem::Ticking() const { return IsInvoking(&UIUnitResearchItem::RefreshTime); }

void UIUnitResearchItem::SetFillParam(const AnyRef& param, int32_t) {
    std::shared_ptr<AcademyData> data = param.Shared<AcademyData>();
    // A parameter of another type or an empty one leaves the row with its former research and
    // display.
    if (!data) {
        return;
    }
    data_ = std::move(data);
    RefreshContent();
}

// Draws what belongs to the research itself and then leaves the rest to RefreshState. The state
// comes last, since it decides which of the groups filled here are visible.
void UIUnitResearchItem::RefreshContent() {
    if (!data_) {
        return;
    }
    AcademyData& d = *data_;
    ImageRefHelperExt::SetSpriteDynamic(imgUnitIcon.get(), d.Icon(), std::string(AcademyData::IconRoot), true);
    if (eng::Image* icon = imgUnitIcon.get()) {
        // The grey component is optional; an icon without it keeps its normal colours even when
        // the unit is still locked.
        if (auto* gray = icon->GameObject().GetComponent<GrayGraphics>()) {
            gray->SetGray(d.Level() == 0);
        }
    }
    std::string name = d.Name();
    // An elite unit also names the unit it replaces, when that one is found.
    if (d.IsEliteUnit()) {
        if (const std::shared_ptr<UnitData> replaced = d.GetEliteReplaceUnitData()) {
            name += Localization::GetText("elitelbl", replaced->Name());
        }
    }
    SetText(txtUnitName.get(), name);
    const std::shared_ptr<JCBuildingCost> cost = d.Cost();
    // At the top level, or without a cost row, these texts keep their old content; RefreshState
    // hides the info group at the top level.
    if (d.Level() < d.MaxLvel() && cost) {
        SetText(txtNeedTime.get(), Utility::ToSampleDayHourMin(cost->time));
        Global::SetTextContent(txtR1Cnt.get(), EType::TYPE_R1, cost->r1, true, "N0");
        Global::SetTextContent(txtR2Cnt.get(), EType::TYPE_R2, cost->r2, true, "N0");
        Global::SetTextContent(txtR5Cnt.get(), EType::TYPE_R5, cost->r5, true, "N0");
        Global::SetTextContent(txtR6Cnt.get(), EType::TYPE_R6, cost->r6, true, "N0");
        SetItemText(txtR88Cnt.get(), *cost);
    }
    if (const std::shared_ptr<BuildingData> building = d.GetCondBuilding()) {
        ImageRefHelperExt::SetSpriteDynamic(imgBuildIcon.get(), building->Icon(), std::string(BuildingData::RootPath),
                                            true);
    }
    // The prior research and the item card are unlock conditions, so their icons are needed only
    // at level 0.
    if (d.Level() == 0) {
        if (const std::shared_ptr<AcademyData> prior = d.GetCondAcademy()) {
            ImageRefHelperExt::SetSpriteDynamic(imgUnitIcon2.get(), prior->Icon(), std::string(AcademyData::IconRoot),
                                                true);
        }
        if (const std::shared_ptr<PropData> card = d.GetCondProp()) {
            ImageRefHelperExt::SetSpriteDynamic(imgPropIcon.get(), card->Icon(), card->IconRoot(), true);
        }
    }
    RefreshState();
}

// Sets what depends on level and progress. The two cases part early: a running research shows the
// countdown group and returns, while the rest of the method handles buttons, costs and conditions
// of an idle one.
void UIUnitResearchItem::RefreshState() {
    if (!data_) {
        return;
    }
    AcademyData& d = *data_;
    const bool running = d.IsUpgrading();
    const int32_t level = d.Level(), maxLevel = d.MaxLvel();
    SetShown(txtTips.get(), running);
    const Stars stars = StarsOf(level);
    for (int32_t i = 0; i < kStarCount; ++i) {
        eng::Image* star = imgStars[static_cast<size_t>(i)].get();
        if (!star) {
            continue;
        }
        // Filled stars take the sprite of their tier and the others that of the tier below. At
        // level 13 the tier is 2 with 3 filled, so stars 0 to 2 use sprite 2 and the rest sprite
        // 1; at level 0 every star uses sprite 0. Tiers run from 1 to 3, so sprStars needs indices
        // 0 to 3.
        star->SetSprite(sprStars[static_cast<size_t>(i < stars.filled ? stars.tier : stars.tier - 1)]);
        // Stars past the maximum level are hidden: with a maximum of 5 only the first five show.
        SetShown(star, i < maxLevel);
    }
    // Costs and conditions have no meaning while the research runs or once the top level is
    // reached.
    SetShown(goInfo.get(), !running && level != maxLevel);
    SetShown(goResearching.get(), running);
    if (running) {
        const bool asked = AllianceMgr::Instance()->IsSendHelp(kHelpTech);
        // Asking for help needs a union, and the button goes away once a request of this kind has
        // been sent.
        SetShown(btnHelp.get(), SelfPlayerInfo::Instance()->GetPlayerInfo().IsInUnion() && !asked);
        SetText(txtTips.get(), Localization::GetText(level > 0 ? "upgrading_txt" : "unlocking_txt"));
        // A refill can find the ticks already running; cancelling first keeps a second series from
        // starting beside them.
        CancelInvoke(&UIUnitResearchItem::RefreshTime);
        InvokeRepeating(&UIUnitResearchItem::RefreshTime, kTickRate, kTickRate);
        // The first scheduled tick comes only after kTickRate, so the time is drawn once right
        // away. Otherwise a reused row would briefly show the countdown of its former research.
        RefreshTime();
        return;
    }
    SetShown(btnUnlock.get(), level == 0);
    SetShown(btnUpgrade.get(), level >= 1 && level < maxLevel);
    const std::shared_ptr<JCBuildingCost> cost = d.Cost();
    // A resource that costs nothing hides its whole row. A missing cost is passed as 0 below, so
    // it hides all four.
    const auto row = [](eng::SceneObject* r, eng::Text* t, EType kind, int64_t amount) {
        SetShown(r, amount > 0);
        if (amount > 0) {
            Global::SetTextContent(t, kind, amount, true, "N0");
        }
    };
    row(goR1.get(), txtR1Cnt.get(), EType::TYPE_R1, cost ? cost->r1 : 0);
    row(goR2.get(), txtR2Cnt.get(), EType::TYPE_R2, cost ? cost->r2 : 0);
    row(goR5.get(), txtR5Cnt.get(), EType::TYPE_R5, cost ? cost->r5 : 0);
    row(goR6.get(), txtR6Cnt.get(), EType::TYPE_R6, cost ? cost->r6 : 0);
    const bool needItem = cost && cost->IsNeedProp();
    SetShown(goR88.get(), needItem);
    if (needItem) {
        SetItemText(txtR88Cnt.get(), *cost);
    }
    if (const std::shared_ptr<BuildingData> building = d.GetCondBuilding()) {
        const int32_t need = building->Level();
        // Only the text uses the converted level; the colour below compares the unconverted ones.
        SetText(txtBuildLv.get(), "Lv." + std::to_string(building->LogLevel2ShowLevel(need)));
        // Red while the player's building is too low: a need of 8 with level 7 owned is red, with
        // level 8 it is white.
        SetColour(txtBuildLv.get(), OwnedLevel(building->ModelID()) < need);
    }
    // Hidden explicitly, because a reused row may still show the conditions of a locked research.
    if (level > 0) {
        SetShown(goCondUnit.get(), false);
        SetShown(goCondProp.get(), false);
        return;
    }
    const std::shared_ptr<AcademyData> prior = d.GetCondAcademy();
    SetShown(goCondUnit.get(), prior != nullptr);
    if (prior) {
        SetText(txtUnitLv.get(), "Lv." + std::to_string(prior->Level()));
        // Here prior->Level() is the level asked for, and the level the player has reached comes
        // from AcademyMgr.
        SetColour(txtUnitLv.get(), AcademyMgr::Instance()->GetAcademyLevel(prior->TypeID()) < prior->Level());
    }
    const std::shared_ptr<PropData> card = d.GetCondProp();
    SetShown(goCondProp.get(), card != nullptr);
    if (card) {
        SetText(txtPropCnt.get(), "1");
        // One card is enough, so the text is fixed and only owning none turns it red.
        SetColour(txtPropCnt.get(), PropMgr::Instance()->GetPropsCountById(card->PropID()) < 1);
    }
}

void UIUnitResearchItem::RefreshTime() {
    if (!data_) {
        return;
    }
    // RefreshState does not stop the ticks when a research has ended; the next tick notices it
    // here and ends the series.
    if (!data_->IsUpgrading()) {
        CancelInvoke(&UIUnitResearchItem::RefreshTime);
        return;
    }
    int32_t total = 0;
    // This overload also fills `total`, the full length that the slider needs.
    const int32_t remaining = data_->GetResearchRemainTime(total);
    SetText(txtRemainTime.get(), Utility::ToAllDayHourMin(remaining));
    // With a total of 300 and 100 remaining, 200 * 100 / 300 is 66.67, floored to 66, and the
    // slider gets 0.66. Rounding down keeps it below full until no time remains.
    if (eng::Slider* s = sliderPec.get()) {
        // Whole percent steps; a step without time shows no progress rather than dividing by zero.
        const double pec =
            total >= 1 ? std::floor((static_cast<double>(total) - remaining) * 100.0 / total) / 100.0 : 0;
        s->SetValue(static_cast<float>(pec));
    }
    // Uses the same conversion as Done, so the fee shown falls along with the remaining time.
    SetText(txtDoneFee.get(), std::to_string(Global::TimeToCredits(remaining)));
}

void UIUnitResearchItem::OnClickInfo() {
    if (!data_) {
        return;
    }
    const int32_t level = data_->Level();
    // Tab 1 opens for a unit that is unlocked but can still rise; locked units and those at the
    // top level get tab 0. With a maximum of 10, levels 1 to 9 give tab 1.
    const int32_t tab = level >= 1 && level < data_->MaxLvel() ? 1 : 0;
    if (CUIManager* mgr = CUIManager::Current()) {
        UIUnitInfoDialog::RegisterClass();
        mgr->OpenUI<UIUnitInfoDialog>(std::make_shared<UIContex>(tab, std::any(data_->AboutUnit())));
    }
}

// The null becomes an empty function, so a press on the cell asks for no follow-up. The key names
// the message shown when the item is short.
void UIUnitResearchItem::OnClickUpgrade() { Upgrade(data_, "not_enough_silicon_2", nullptr); }

void UIUnitResearchItem::OnClickDone() { Done(data_); }

void UIUnitResearchItem::OnClickCancel() { Cancel(data_); }

void UIUnitResearchItem::OnClickHelp() {
    if (data_) {
        AllianceMgr::Instance()->ReqSendHelp(kHelpTech, data_->TypeID());
    }
}

}  // namespace wendle
