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
#include "engine/ui/Text.h"
#include "foundation/design/AnyRef.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/IScrollViewFillItem.h"
#include "ui/shared/ResItem.h"

namespace wendle::pass_page {
namespace {

/// The confirmation of track `level`'s purchase; the purchase goes out on its first button.
void ConfirmBuy(int32_t level, const eng::Text* title) {
    const auto sell = BasePassMgr::Instance()->GetPassSellDataByLev(level);
    if (!sell || sell->cost.empty()) {
        return;
    }
    const JCItemData& cost = sell->cost.front();
    std::shared_ptr<CItemData> item = CItemData::Create(&cost);
    const std::string content =
        Localization::GetText("limit_purchase_tip12", cost.number, item ? item->Name() : std::string(),
                              title ? title->text() : std::string());
    const int32_t id = sell->id;
    DialogsPort::Current()->Open1(Localization::GetText("limit_purchase_tip4"), content,
                                  Localization::GetText("btn_ok"), [id](int32_t button) {
                                      if (button == DialogsPort::Button1) {
                                          BasePassMgr::Instance()->BuyMsgSend(id);
                                      }
                                  });
}

}  // namespace

std::shared_ptr<CurPassInfoData> LoadRows(int32_t group, Rows& rows) {
    BasePassMgr* mgr = BasePassMgr::Instance();
    mgr->InitCfgByID(group);
    const auto& lists = mgr->passDataItemInfoListDic();
    const auto it = lists.find(group);
    rows.clear();
    if (it != lists.end()) {
        for (const OperationYRPassDataItemInfo& row : it->second) {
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
        last->SetFillParam(AnyRef(rows.back()), static_cast<int32_t>(rows.size()) - 1);
    }
}

void ExpectClaimable(const Rows& rows) {
    std::vector<JCItemData>& expected = BasePassMgr::Instance()->JCItemDatasAward;
    expected.clear();
    for (const auto& row : rows) {
        if (!row || !row->jCCampaignBattlePassData) {
            continue;
        }
        const auto& tracks = row->jCCampaignBattlePassData->pay_award;
        for (size_t t = 0; t < row->statusList.size() && t < tracks.size(); ++t) {
            if (row->statusList[t] == OperationYRPassDataItemInfo::AwardStatus::Signed) {
                expected.insert(expected.end(), tracks[t].begin(), tracks[t].end());
            }
        }
    }
}

const JCItemData* SellCost(int32_t level) {
    const auto sell = BasePassMgr::Instance()->GetPassSellDataByLev(level);
    return sell && !sell->cost.empty() ? &sell->cost.front() : nullptr;
}

void ShowSellPrice(int32_t level, ResItem* cell) {
    const JCItemData* cost = SellCost(level);
    if (cost && cell) {
        JCItemData item = *cost;
        cell->SetData(item, true);
    }
}

void Buy(int32_t level, eng::Ref<eng::Component> page, eng::Ref<eng::Text> title) {
    const JCItemData* cost = SellCost(level);
    if (!cost) {
        return;
    }
    if (BagMgrPort::Current()->CheckResEnough(cost->BigType(), cost->number, 0)) {
        ConfirmBuy(level, title.get());
        return;
    }
    // The recommended purchase calls back only when the charge succeeded; closing it ends the flow.
    const JCItemData need = *cost;
    Global::ShowPayRec(&need, false, [page = std::move(page), title = std::move(title), level] {
        if (page) {
            ConfirmBuy(level, title.get());
        }
    });
}

}  // namespace wendle::pass_page
