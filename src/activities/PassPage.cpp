// The pass pages' shared rules: level rows, expected claim rewards, track prices and their purchase.
#include "activities/PassPage.h"

#include <string>
#include <utility>

#include "activities/BasePassMgr.h"
#include "activities/CurPassInfoData.h"
#include "activities/OperationYRPassDataItemInfo.h"
#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/PassTables.gen.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/design/AnyRef.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/IScrollViewFillItem.h"
#include "ui/shared/ResItem.h"

namespace wendle::pass_page {
namespace {

/// The confirmation of track `level`'s purchase; the purchase goes out on its first button.
void ConfirmBuy(int32_t level, const eng::Text* title) {
    // The sell row is looked up again here instead of being carried over from Buy, because a
    // charge may have run in between. The level is therefore resolved against the group that is
    // current when the dialog opens, and nothing opens if that group has no row or price.
    const auto sell = BasePassMgr::Instance()->GetPassSellDataByLev(level);
    if (!sell || sell->cost.empty()) {
        return;
    }
    // The level only serves to find the row; what goes out in the purchase request is the row's
    // own id. A null title gives an empty pass name in the text.
    ConfirmPurchase(sell->cost.front(), sell->id, title ? title->text() : std::string(),
                    [](int32_t id) { BasePassMgr::Instance()->BuyMsgSend(id); });
}

}  // namespace

std::shared_ptr<CurPassInfoData> LoadRows(int32_t group, Rows& rows) {
    // InitCfgByID has to come before the lookup, since it is what makes the group current and its
    // rows available.
    BasePassMgr* mgr = BasePassMgr::Instance();
    mgr->InitCfgByID(group);
    const auto& lists = mgr->passDataItemInfoListDic();
    const auto it = lists.find(group);
    // Cleared before the result of the lookup is tested, so an unknown group leaves the page with
    // no rows rather than those of the group before.
    rows.clear();
    if (it != lists.end()) {
        for (const OperationYRPassDataItemInfo& row : it->second) {
            // Each row becomes a separate const object, so a page sees a changed award status only
            // after it calls LoadRows again.
            rows.push_back(std::make_shared<const OperationYRPassDataItemInfo>(row));
        }
    }
    return mgr->GetCurPassInfoData();
}

void ShowLastRow(eng::SceneObject* row, const Rows& rows) {
    if (rows.empty() || !row) {
        return;
    }
    if (auto* last = row->GetComponent<IScrollViewFillItem>()) {
        // The index passed along is zero-based: with 30 rows the fixed row is filled as index 29.
        last->SetFillParam(AnyRef(rows.back()), static_cast<int32_t>(rows.size()) - 1);
    }
}

void CollectClaimable(const Rows& rows, std::vector<JCItemData>& out, bool firstItemOnly) {
    out.clear();
    for (const auto& row : rows) {
        if (!row || !row->jCCampaignBattlePassData) {
            continue;
        }
        const auto& tracks = row->jCCampaignBattlePassData->pay_award;
        // Status t belongs to track t, and the shorter of the two lists ends the loop: three
        // statuses over two tracks check only tracks 0 and 1.
        for (size_t t = 0; t < row->statusList.size() && t < tracks.size(); ++t) {
            if (row->statusList[t] != OperationYRPassDataItemInfo::AwardStatus::Signed || tracks[t].empty()) {
                continue;
            }
            // The empty check above is what allows front() here. For one row with two signed
            // tracks of 2 and 3 items, the full list gets 5 entries and the short one 2; equal
            // items are not merged.
            if (firstItemOnly) {
                out.push_back(tracks[t].front());
            } else {
                out.insert(out.end(), tracks[t].begin(), tracks[t].end());
            }
        }
    }
}

// Fills the manager's list in place. CollectClaimable empties it first, so a new expectation
// replaces the former one instead of adding to it.
void ExpectClaimable(const Rows& rows) { CollectClaimable(rows, BasePassMgr::Instance()->JCItemDatasAward, false); }

void SetGray(eng::Button* button, bool gray) {
    if (!button) {
        return;
    }
    std::vector<GrayGraphics*> grays;
    button->GameObject().GetComponentsInChildren<GrayGraphics>(grays, true);
    for (GrayGraphics* g : grays) {
        g->SetGray(gray);
    }
}

bool IsGray(const eng::Button* button) {
    // Looks at the button's own object only, while SetGray also reaches the children. A button
    // needs a GrayGraphics on itself for its grey state to be seen here.
    const GrayGraphics* g = button ? button->GameObject().GetComponent<GrayGraphics>() : nullptr;
    return g && g->IsGray();
}

const JCItemData* SellCost(int32_t level) {
    const auto sell = BasePassMgr::Instance()->GetPassSellDataByLev(level);
    // The result points into the sell row and is not a copy, so it must not be kept longer than
    // that row; PayThen copies the item before it waits for a charge.
    return sell && !sell->cost.empty() ? &sell->cost.front() : nullptr;
}

void ShowPrice(const JCItemData* cost, ResItem* cell) {
    if (cost && cell) {
        JCItemData item = *cost;
        cell->SetData(item, true);
    }
}

// Without a price the cell keeps whatever it showed before, as ShowPrice does not clear it.
void ShowSellPrice(int32_t level, ResItem* cell) { ShowPrice(SellCost(level), cell); }

void PayThen(const JCItemData* cost, eng::Ref<eng::Component> page, std::function<void()> confirm) {
    if (!cost) {
        return;
    }
    // When the player can pay, confirm runs before PayThen returns and page is not looked at.
    if (BagMgrPort::Current()->CheckResEnough(cost->BigType(), cost->number, 0)) {
        confirm();
        return;
    }
    // The recommended purchase calls back only when the charge succeeded; closing it ends the flow.
    const JCItemData need = *cost;
    // The page may be closed while the charge is pending, so it is tested when the callback runs,
    // not when it is made.
    Global::ShowPayRec(&need, false, [page = std::move(page), confirm = std::move(confirm)] {
        if (page) {
            confirm();
        }
    });
}

void ConfirmPurchase(const JCItemData& cost, int32_t sellId, const std::string& passName,
                     std::function<void(int32_t)> send) {
    // When no item can be created for the cost, the text is still built, with an empty item name.
    std::shared_ptr<CItemData> item = CItemData::Create(&cost);
    const std::string content =
        Localization::GetText("limit_purchase_tip12", cost.number, item ? item->Name() : std::string(), passName);
    // The dialog answers after this call has returned, so the callback owns its copies of sellId
    // and send. Any button other than Button1 sends nothing.
    DialogsPort::Current()->Open1(Localization::GetText("limit_purchase_tip4"), content,
                                  Localization::GetText("btn_ok"), [sellId, send = std::move(send)](int32_t button) {
                                      if (button == DialogsPort::Button1) {
                                          send(sellId);
                                      }
                                  });
}

void Buy(int32_t level, eng::Ref<eng::Component> page, eng::Ref<eng::Text> title) {
    PayThen(SellCost(level), std::move(page), [title = std::move(title), level] { ConfirmBuy(level, title.get()); });
}

}  // namespace wendle::pass_page
