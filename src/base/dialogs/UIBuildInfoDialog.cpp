// The information dialog of one building, with its upgrade mode.
#include "base/dialogs/UIBuildInfoDialog.h"

#include <algorithm>
#include <any>
#include <limits>
#include <string>
#include <utility>

#include "app/Global.h"
#include "app/platform/PlatformBridge.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingAttrData.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/dialogs/UIBuildingAttrItem.h"
#include "base/dialogs/UIBuildUnlockItem.h"
#include "base/dialogs/UIBuildUpgradeCondItem.h"
#include "base/dialogs/UIQueueBusyDialog.h"
#include "base/research/AcademyData.h"
#include "base/weapons/SuperWeaponMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/legacy/Data.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPopupBuyResource.h"
#include "ui/shared/UIPopupCost.h"
#include "ui/shared/WidgetShow.h"
#include "util/game/UtilityGeneric.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// The cost rows of r1, r2, r5, r6 and the item, under the upgrade block.
constexpr const char* kCostRows[5] = {"goR1/txtR1Cnt", "goR2/txtR2Cnt", "goR5/txtR5Cnt", "goR6/txtR6Cnt",
                                      "goR88/txtR88Cnt"};
// Same order as the first four entries of kCostRows. The fifth row, the item, has no kind here
// because RefreshState fills it with a call of its own.
constexpr EType kCostKinds[4] = {EType::TYPE_R1, EType::TYPE_R2, EType::TYPE_R5, EType::TYPE_R6};
// The layout's own image plus four clones. Five are enough because RefreshMoreLv lights a
// remainder of 6, which is 0 to 5.
constexpr int kPips = 5;

// Registers the dialog while static objects are initialised; the variable exists only for that
// effect.
[[maybe_unused]] const bool kRegistered = [] {
    UIBuildInfoDialog::RegisterClass();
    return true;
}();

using widget_show::SetShown;
// Hiding the parent takes the whole cost row away, not just its number. An unbound text gives
// null.
eng::SceneObject* RowOf(eng::Text* t) { return t ? t->GameObject().parent() : nullptr; }

// A missing result and one without an "error" entry both read as 0, which none of the handlers'
// error cases matches.
int32_t ErrorOf(const Data* result) {
    const Data* e = result ? result->getItem("error") : nullptr;
    return e ? e->getInteger() : 0;
}
std::string ErrorMsgOf(const Data* result) {
    const Data* e = result ? result->getItem("errorMsg") : nullptr;
    return e ? e->getString() : std::string();
}

}  // namespace

// The dialog's widgets, each named once: the title, picture and description, the upgrade block with its price, time,
// five cost rows and two buttons, the tips, the further-levels line, the five attribute bars, the two conditions, the
// unlock block with its hidden cell template, and the close button.
const BindTable<UIBuildInfoDialog>& UIBuildInfoDialog::Bindings() {
    // Built on first use and then shared: the rows hold member pointers, indices and paths but no
    // dialog, so one table serves any instance.
    static const BindTable<UIBuildInfoDialog> table = [] {
        using U = UIBuildInfoDialog;
        using K = eng::WidgetKind;
        const std::string upgrade = "goUpgrade";
        const std::string moreLv = "goMoreLv";
        const std::string cond = "goCond";
        const std::string unlock = "goUnlock";
        BindTable<U> t{
            Bind::Text("txtTitle", &U::txtTitle),
            Bind::Image("imgBuild", &U::imgBuild),
            Bind::Text("txtBuildDesc", &U::txtBuildDesc),
            Bind::Object(upgrade, &U::goUpgrade),
            Bind::Text(upgrade + "/txtQuickFeeCnt", &U::txtQuickFeeCnt),
            Bind::Text(upgrade + "/txtNeedTime", &U::txtNeedTime),
            Bind::Text("txtTips", &U::txtTips),
            Bind::Object(moreLv, &U::goMoreLv),
            Bind::Text(moreLv + "/txtMoreLv", &U::txtMoreLv),
            Bind::Image(moreLv + "/imgProcItem", &U::imgProcItem),
            Bind::Object(cond, &U::goCond),
            Bind::Object(unlock, &U::goUnlock),
            Bind::Text(unlock + "/txtUnlock", &U::txtUnlock),
            Bind::OnClick("btnClose", &U::OnClickClose),
        };
        // These names count from 1 (goProgressBar1 is attrItems[0]), while the condition items
        // below count from 0. The lambdas copy the index and the name because they run after the
        // loop has ended.
        for (size_t i = 0; i < std::tuple_size_v<decltype(U::attrItems)>; ++i) {
            const std::string name = "goProgressBar" + std::to_string(i + 1);
            t.emplace_back(eng::WidgetRow{name, K::Registered, "UIBuildingAttrItem"},
                           [i, name](U& u, UILink& link) { u.attrItems[i] = link.Get<UIBuildingAttrItem>(name); });
        }
        // For i = 0 the path is goUpgrade/goR1/txtR1Cnt. kCostRows needs an entry for each element
        // of costTexts, as the index is not checked.
        for (size_t i = 0; i < std::tuple_size_v<decltype(U::costTexts)>; ++i) {
            const std::string path = upgrade + "/" + kCostRows[i];
            t.emplace_back(eng::WidgetRow{path, K::Txt, {}},
                           [i, path](U& u, UILink& link) { u.costTexts[i] = link.Get<eng::Text>(path); });
        }
        for (size_t i = 0; i < std::tuple_size_v<decltype(U::condItems)>; ++i) {
            const std::string path = cond + "/UIBuildUpgradeCondItem" + std::to_string(i);
            t.emplace_back(eng::WidgetRow{path, K::Registered, "UIBuildUpgradeCondItem"},
                           [i, path](U& u, UILink& link) { u.condItems[i] = link.Get<UIBuildUpgradeCondItem>(path); });
        }
        t.push_back(Bind::Part(unlock + "/UIBuildUnlockItem", &U::unlockTemplate));
        t.push_back(Bind::OnClick(upgrade + "/btnInstant", &U::OnClickQuick));
        t.push_back(Bind::OnClick(upgrade + "/btnUpgrade", &U::OnClickUpgrade));
        return t;
    }();
    return table;
}

void UIBuildInfoDialog::RegisterClass() {
    DialogRegistry::RegisterBound<UIBuildInfoDialog, CGameUI>(kResKey, true, Bindings());
}

void UIBuildInfoDialog::Awake() {
    CGameUI::Awake();
    if (txtTips) {
        txtTips->SetText("");
        SetShown(txtTips, false);
    }
    // The template is only a source for clones and is never filled itself; the unlock methods show
    // each cell they use.
    SetShown(unlockTemplate, false);
}

void UIBuildInfoDialog::OnUIEnable() {
    ShowContent();
    CEventManager::UnregEventHandler(this);  // an open request reaching the shown dialog runs this again
    RegEventHandler<CEvent::UpdateMapBuffEnd>(
        [this](const EventSender&, const CEvent::UpdateMapBuffEnd&) { OnBuffUpdateEnd(); });
}

void UIBuildInfoDialog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// Any last function other than Common_Info counts as upgrade mode, and no building counts as
// information mode. It is worked out at each call, so a refresh follows a change on the building.
bool UIBuildInfoDialog::UpgradeMode() const { return data_ && data_->LastFunType() != EBuildingFunType::Common_Info; }

void UIBuildInfoDialog::ShowContent() {
    if (!uicontext) {
        return;
    }
    // The pointer form of any_cast gives null instead of throwing when the context holds another
    // type. In that case, or for an empty pointer, the dialog keeps the building it had.
    const auto* b = std::any_cast<std::shared_ptr<BuildingData>>(&uicontext->customContex);
    if (!b || !*b) {
        return;
    }
    data_ = *b;
    RefreshContent();
}

void UIBuildInfoDialog::RefreshContent() {
    // RefreshState and RefreshMoreLv use data_ without a test of their own and rely on this one.
    if (!data_) {
        return;
    }
    RefreshState();
    ImageRefHelperExt::SetSpriteDynamic(imgBuild, UpgradeMode() ? data_->IconNextLv() : data_->Icon(),
                                        std::string(BuildingData::RootPath), true, 1);
}

// Both the price on the button and the one asked for in OnClickQuick come from here, so they
// follow the same formula.
int32_t UIBuildInfoDialog::InstantFee(int32_t time, int64_t r1, int64_t r2, int64_t r5, int64_t r6) {
    // In 64 bits and held: the time's and the resources' credits of a top level can pass the 32-bit range together.
    const int64_t fee = static_cast<int64_t>(Global::TimeToCredits(time)) + Global::R1R2R5ToCredits(r1, r2, r5, r6);
    // For example, 2000000000 credits for time and 500000000 for resources are held to 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(fee, 0, std::numeric_limits<int32_t>::max()));
}

// Redraws all but the picture. Title, attributes and description are drawn in both modes;
// everything after the mode test belongs to the upgrade. The order matters: the condition and
// unlock blocks are first switched by mode and type, and later steps hide them again when they
// have nothing to list.
void UIBuildInfoDialog::RefreshState() {
    BuildingData& b = *data_;
    const bool upgrade = UpgradeMode();
    if (txtTitle) {
        txtTitle->SetText(upgrade ? Localization::GetText("upgrade_tip", b.Name(), b.ShowLevel() + 1)
                                  : b.GetSelfNameLv());
    }
    RefreshMoreLv();
    const std::vector<BuildingAttrData>& attrs = b.GetAttrDatas();
    // Bars without an attribute are hidden; attributes beyond the number of bars are not shown.
    for (size_t i = 0; i < attrItems.size(); ++i) {
        UIBuildingAttrItem* row = attrItems[i];
        if (!row) {
            continue;
        }
        const bool on = i < attrs.size();
        SetShown(row, on);
        if (on) {
            row->SetShowData(const_cast<BuildingAttrData*>(&attrs[i]), upgrade);
        }
    }
    std::string desc;
    if (b.IsNeedPower() && b.LocCfg()) {
        const auto& power = b.LocCfg()->costPower;
        // The current usage is looked up one below the building's level and the next usage at the
        // level itself: at level 5 these are 4 and 5.
        const int32_t cur = Utility::GetValueByLv(power, b.Level() - 1);
        const int32_t next = Utility::GetValueByLv(power, b.Level());
        desc = Localization::GetText("bdg_power_usage", cur, cur, next);
    }
    const BUILDING_TYPE type = b.IDType();
    if (type == BUILDING_TYPE::BUILDING_BASE_CENTER) {
        desc += "\n\n" + Localization::GetText("bdg_uranium_usage", 10000, 10000, 100);
    }
    // The description is built by appending, so the general text comes last, after the usage
    // lines, and only in information mode.
    if (!upgrade) {
        desc += "\n\n" + b.Des();
    }
    if (txtBuildDesc) {
        txtBuildDesc->SetText(desc);
    }
    SetShown(goCond, upgrade);
    SetShown(goUpgrade, upgrade);
    // These two types are the ones with an unlock list. The block is shown before the list is
    // known; the unlock methods hide it again if the list is empty.
    SetShown(goUnlock, upgrade && (type == BUILDING_TYPE::BUILDING_BASE_CENTER ||
                                   type == BUILDING_TYPE::BUILDING_SUPERWEAPON_FACTORY));
    if (!upgrade) {
        return;
    }
    const std::shared_ptr<JCBuildingCost> cost = b.GetUpgradeCost();
    if (!cost) {
        return;
    }
    // Without conditions the whole block goes. Otherwise each row past the list is hidden, and an
    // entry is drawn only if it has exactly three values, of which the first and the third are
    // passed on.
    if (cost->re.empty()) {
        SetShown(goCond, false);
    } else {
        for (size_t i = 0; i < condItems.size(); ++i) {
            SetShown(condItems[i], cost->re.size() > i);
            if (cost->re.size() > i && cost->re[i].size() == 3 && condItems[i]) {
                condItems[i]->SetShowData(cost->re[i][0], cost->re[i][2]);
            }
        }
    }
    if (type == BUILDING_TYPE::BUILDING_BASE_CENTER) {
        ShowCenterUnlockContent();
    } else if (type == BUILDING_TYPE::BUILDING_SUPERWEAPON_FACTORY) {
        ShowSuperFactoryUnlock();
    }
    if (txtNeedTime) {
        txtNeedTime->SetText(Utility::ToSampleDayHourMin(cost->time));
    }
    // The order has to match kCostRows and kCostKinds, since one index is used for all three. An
    // amount of 0 hides its row.
    const int64_t amounts[4] = {cost->r1, cost->r2, cost->r5, cost->r6};
    for (size_t i = 0; i < 4; ++i) {
        const bool on = amounts[i] > 0;
        SetShown(RowOf(costTexts[i]), on);
        if (on) {
            Global::SetTextContent(costTexts[i], kCostKinds[i], amounts[i], true, "N0");
        }
    }
    // The item entry is read only when IsNeedProp allows it: its first value is used as the item's
    // id, its second as the count needed.
    const bool item = cost->IsNeedProp();
    SetShown(RowOf(costTexts[4]), item);
    if (item) {
        const int64_t owned = BagMgr::Instance()->GetGoodsCount(1, cost->items[0][0]);
        Global::SetTextContent(costTexts[4], static_cast<int64_t>(cost->items[0][1]), true, owned, "N0");
    }
    const int32_t fee = InstantFee(cost->time, cost->r1, cost->r2, cost->r5, cost->r6);
    if (txtQuickFeeCnt) {
        txtQuickFeeCnt->SetText(text::ToText(fee, "N0"));
        // White when the player's credits cover the fee, red when they do not. The button still
        // works in red, as OnClickQuick then offers to buy credits.
        txtQuickFeeCnt->SetColor(BagMgr::Instance()->CheckResEnough(EType::TYPE_CREDIT, fee, 0)
                                     ? eng::Color(1, 1, 1, 1)
                                     : eng::Color(1, 0, 0, 1));
    }
    // Nothing returned by this call is used here; the click handlers ask the building for
    // UpgradeResult instead.
    b.UpgradeCheck(b.Level());
}

void UIBuildInfoDialog::RefreshMoreLv() {
    BuildingData& b = *data_;
    const bool on = b.CanShowMoreLv() && b.CheckCanUpgrade();
    SetShown(goMoreLv, on);
    if (!on) {
        return;
    }
    if (txtMoreLv) {
        // At shown level 7 this reads "7 > 8" in upgrade mode and "7" in information mode.
        const std::string levels =
            UpgradeMode() ? text::Format("{0} > {1}", b.ShowLevel(), b.ShowLevel() + 1) : std::to_string(b.ShowLevel());
        txtMoreLv->SetText(Localization::GetText("level_label") + levels);
    }
    // The pips are made once, the first time this line is shown, and reused by later refreshes.
    // The layout's image is the first, so cloning starts at 1. A failed clone only shortens the
    // row, because the colouring below goes by its real size.
    if (stages_.empty() && imgProcItem) {
        stages_.push_back(imgProcItem);
        for (int i = 1; i < kPips; ++i) {
            eng::SceneObject* clone =
                eng::Instantiate(imgProcItem->GameObject(), &imgProcItem->GameObject().parent()->transform());
            if (auto* img = clone ? clone->GetComponent<eng::Image>() : nullptr) {
                stages_.push_back(img);
            }
        }
    }
    // Each level past OriginMaxLv lights one pip, starting over after every sixth: 4 levels past
    // light 4, 6 light none, 7 light 1. The remainder takes the sign of the difference, so a
    // building 2 levels below gives -2, which is raised to 0.
    int32_t c = (b.Level() - b.OriginMaxLv()) % 6;
    if (c < 0) {
        c = 0;
    }
    for (size_t i = 0; i < stages_.size(); ++i) {
        stages_[i]->SetColor(static_cast<int32_t>(i) < c ? _colorOn : _colorOff);
    }
}

// Returns cell i, first cloning the template until the pool is long enough. The cells are kept for
// later refreshes, and both unlock lists draw on the same pool. The result is null without a
// template or when cloning fails, so callers test it.
UIBuildUnlockItem* UIBuildInfoDialog::UnlockCell(size_t i) {
    while (unlockItems_.size() < i + 1) {
        if (!unlockTemplate) {
            return nullptr;
        }
        eng::SceneObject& t = unlockTemplate->GameObject();
        // A clone goes under the template's own parent, next to the other cells.
        eng::SceneObject* clone = eng::Instantiate(t, t.parent() ? &t.parent()->transform() : nullptr);
        auto* cell = clone ? clone->GetComponent<UIBuildUnlockItem>() : nullptr;
        if (!cell) {
            return nullptr;
        }
        clone->SetName("UIBuildUnlockItem" + std::to_string(unlockItems_.size()));
        unlockItems_.push_back(cell);
    }
    return unlockItems_[i];
}

// Hides what an earlier, longer list left behind: after five entries, a list of three hides cells
// 3 and 4.
void UIBuildInfoDialog::HideUnlockCells(size_t from) {
    for (size_t i = from; i < unlockItems_.size(); ++i) {
        SetShown(unlockItems_[i], false);
    }
}

void UIBuildInfoDialog::ShowCenterUnlockContent() {
    if (txtUnlock) {
        txtUnlock->SetText(Localization::GetText("build_text_2"));
    }
    std::vector<BuildUnlockData>* list = BuildingMgr::Instance()->GetUnlockDatas(data_->Level());
    // A null list and an empty one both take back the block that RefreshState has just shown.
    if (!list || list->empty()) {
        SetShown(goUnlock, false);
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        if (UIBuildUnlockItem* cell = UnlockCell(i)) {
            SetShown(cell, true);
            cell->SetShowData(&(*list)[i]);
        }
    }
    HideUnlockCells(list->size());
}

void UIBuildInfoDialog::ShowSuperFactoryUnlock() {
    if (txtUnlock) {
        txtUnlock->SetText(Localization::GetText("sp_tips50"));
    }
    // The next level is taken as a shown level and converted by ShowLv2LogLv before the lookup,
    // whereas the centre's list is asked for with Level() directly.
    const std::vector<std::shared_ptr<AcademyData>> list =
        SuperWeaponMgr::Instance()->GetCanUnlockInfo(data_->ShowLv2LogLv(data_->ShowLevel() + 1));
    if (list.empty()) {
        SetShown(goUnlock, false);
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        if (UIBuildUnlockItem* cell = UnlockCell(i)) {
            SetShown(cell, true);
            cell->SetShowUnlockAcademyData(list[i].get());
        }
    }
    HideUnlockCells(list.size());
}

// Starts the instant upgrade. Missing resources do not stop it, because InstantFee already
// includes their price in credits; the item is tested separately because the fee does not cover
// it. Nothing is sent before the player confirms the price.
void UIBuildInfoDialog::OnClickQuick() {
    if (!data_) {
        return;
    }
    const Data* result = data_->UpgradeResult();
    // Only error 5 blocks this way. The resource shortage that OnClickUpgrade handles as error 6
    // passes, as does a missing result.
    if (result && ErrorOf(result) == 5) {
        UIPopupTips::Show(ErrorMsgOf(result));
        return;
    }
    const std::shared_ptr<JCBuildingCost> cost = data_->GetUpgradeCost();
    if (!cost) {
        return;
    }
    if (cost->IsNeedProp() &&
        !BagMgr::Instance()->CheckResEnough(EType::TYPE_ITEM, cost->items[0][1], cost->items[0][0])) {
        UIPopupMessage::Show(Localization::GetText("not_enough_silicon"), EMessageTipsStyle::ERROR);
        return;
    }
    const int32_t fee = InstantFee(cost->time, cost->r1, cost->r2, cost->r5, cost->r6);
    if (!BagMgr::Instance()->CheckResEnough(EType::TYPE_CREDIT, fee, 0)) {
        // Too few credits end the attempt: OnQuickByCredits leads to the shop, and the player has
        // to press the button again afterwards.
        UIPopupDialog::ShowBuyCredits([this](EButtonType b) { OnQuickByCredits(b); }, nullptr);
        return;
    }
    UIPopupCost::Show(Localization::GetText("instant_mine_label"),
                      Localization::GetText("instant_desc", fee, data_->Name()), fee,
                      [this](bool ok) { OnQuickUpgradeCallback(ok); });
}

// Answer of the price pop-up. A refusal leaves the dialog open and sends nothing.
void UIBuildInfoDialog::OnQuickUpgradeCallback(bool ok) {
    if (!ok || !data_) {
        return;
    }
    ReportCenterUpgrade();
    // The second argument is 1 for the instant upgrade and 0 for the timed one sent by
    // OnClickUpgrade and OnResBuyResult.
    BuildingMgr::Instance()->ReqUpgradeBuilding({data_->BuildingId()}, 1);
    Close();
}

void UIBuildInfoDialog::OnQuickByCredits(EButtonType button) {
    if (button == EButtonType::None) {
        return;
    }
    Close();
    Global::ShowPay(false, false);
}

// Starts the timed upgrade. The tests run in a fixed order, first the building queue and then the
// building's own upgrade result, and each one that fails tells the player its own reason or offers
// a way on.
void UIBuildInfoDialog::OnClickUpgrade() {
    if (!data_) {
        return;
    }
    BuildingMgr& mgr = *BuildingMgr::Instance();
    // The next level's build time after the buffs' reduction. The queue lookup takes it into
    // account and fills queue and reason.
    const int32_t t = BuildingData::BuffTotalTimeReduce(data_->GetCostTime(data_->Level() + 1));
    std::vector<std::shared_ptr<BuildingData>>* queue = nullptr;
    int32_t reason = 0;
    const bool ok = mgr.GetBuildingFreeQueueCnt2(queue, t, reason);
    // Tested before ok, so this reason stops a wall as well.
    if (reason == 2) {
        UIPopupTips::ShowLocalized("newvip_desc27");
        return;
    }
    // A wall goes on without a free queue. For other types the busy queue is shown if it has
    // entries, and the upgrade ends here either way.
    if (!ok && data_->IDType() != BUILDING_TYPE::BUILDING_WALL) {
        if (queue && !queue->empty()) {
            UIQueueBusyDialog::Show(*queue, nullptr);
        }
        return;
    }
    const Data* result = data_->UpgradeResult();
    if (!result) {
        return;
    }
    // Error 8 and error 5 end with a message. Error 6 opens the purchase pop-up, but only when the
    // total of the missing resources is above 0. Any other value, 0 included, goes on to the
    // request.
    switch (ErrorOf(result)) {
        case 8:
            UIPopupMessage::Show(Localization::GetText("not_enough_silicon"), EMessageTipsStyle::ERROR);
            return;
        case 6: {
            const Data* resource = result->getItem("resource");
            const Data* total = resource ? resource->getItem("total") : nullptr;
            if (total && total->getLongLong() > 0) {
                // The upgrade pauses here: the pop-up's answer reaches OnResBuyResult, which sends
                // the request itself.
                UIPopupBuyResource::Show(
                    *resource, [this](bool bought) { OnResBuyResult(bought); }, false);
                return;
            }
            break;
        }
        case 5:
            UIPopupTips::Show(ErrorMsgOf(result));
            return;
        default:
            break;
    }
    ReportCenterUpgrade();
    mgr.ReqUpgradeBuilding({data_->BuildingId()}, 0);
    Close();
}

// Continues the upgrade that OnClickUpgrade left at the resource shortage, without repeating the
// queue and result tests. If nothing was bought, the dialog stays open.
void UIBuildInfoDialog::OnResBuyResult(bool ok) {
    if (!ok || !data_) {
        return;
    }
    BuildingMgr::Instance()->ReqUpgradeBuilding({data_->BuildingId()}, 0);
    Close();
}

// Reports base centre upgrades started from level 3 or below. The level is the one before the
// upgrade: from level 2 the event is baseCenterUpgrade2 with curLv 2.
void UIBuildInfoDialog::ReportCenterUpgrade() {
    if (!data_ || data_->IDType() != BUILDING_TYPE::BUILDING_BASE_CENTER || data_->Level() > 3) {
        return;
    }
    const std::string lv = std::to_string(data_->Level());
    try {
        PlatformBridge::Instance()->SetEvent("baseCenterUpgrade" + lv,
                                             std::vector<std::pair<std::string, std::string>>{{"curLv", lv}});
    } catch (const std::exception& e) {
        // Analytics only: a host that does not take the event must not keep the upgrade from being sent.
        eng::Logger::Write(eng::LogType::Warning, std::string("UIBuildInfoDialog: upgrade not reported: ") + e.what());
    }
}

void UIBuildInfoDialog::OnClickClose() { Close(); }

void UIBuildInfoDialog::OnBuffUpdateEnd() {
    // Information mode shows no upgrade time, price or conditions, so a buff change redraws
    // upgrade mode only.
    if (UpgradeMode()) {
        RefreshContent();
    }
}

}  // namespace wendle
