// One position of the alliance war's battle grid.
#include "alliance/ui/war/UIAllianceLayouPlayerItem.h"

#include <any>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/AllianceWarRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(
        [](eng::UiTypeTable& table) { table.Register<UIAllianceLayouPlayerItem>("UIAllianceLayouPlayerItem"); });
    return true;
}();

constexpr int kStars = 3;

}  // namespace

void UIAllianceLayouPlayerItem::InitBase() {
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    _txtLv = _uiLink->Get<eng::Text>("txtLv");
    _txtPos = _uiLink->Get<eng::Text>("txtPos");
    _txtName = _uiLink->Get<eng::Text>("txtName");
    _txtUnionName = _uiLink->Get<eng::Text>("txtUnionName");
    _goTarget = _uiLink->Get("imgTarget");
    _stars.clear();
    for (int i = 1; i <= kStars; ++i) {
        _stars.emplace_back(_uiLink->Get<GrayGraphics>("imgStar" + std::to_string(i)));
    }
    _uiLink->AddClickEvent("btnItem", UILink::ClickHandler([this] { OnClickItem(); }));
}

void UIAllianceLayouPlayerItem::Show(std::shared_ptr<CJsonAllianceBattleState> player, int32_t index) {
    _mapData = std::move(player);
    if (_txtPos) {
        _txtPos->SetText(std::to_string(index));
    }
    if (!_mapData) {
        GameObject().SetActive(false);
        return;
    }
    AllianceWarMgr* mgr = AllianceWarMgr::Instance();
    _isSelf = _mapData->union_id == AllianceMgr::Instance()->GetAllianceID();
    _member = mgr->GetMember(_mapData->player_id, _isSelf);
    if (_goTarget) {
        _goTarget->SetActive(!_isSelf && mgr->IsSelectPlayer(_mapData->player_id));
    }
    if (!_member) {
        GameObject().SetActive(false);
        return;
    }
    if (_txtName) {
        _txtName->SetText(_member->Name());
    }
    if (_txtUnionName) {
        std::string unionName;
        if (_isSelf) {
            if (const auto info = AllianceMgr::Instance()->GetAllianceInfo()) {
                unionName = info->union_name;
            }
        } else if (const auto target = mgr->GetTargetUnionInfo()) {
            unionName = target->name;
        }
        _txtUnionName->SetText(unionName);
    }
    if (_txtLv) {
        _txtLv->SetText(std::to_string(_member->Lv()));
    }
    for (size_t i = 0; i < _stars.size(); ++i) {
        if (_stars[i]) {
            _stars[i]->SetGray(static_cast<int32_t>(i) >= _mapData->star);
        }
    }
}

void UIAllianceLayouPlayerItem::OnClickItem() {
    if (!_mapData || SelfPlayerInfo::Instance()->IsSelfWithPlayerID(_mapData->player_id)) {
        return;
    }
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI("UIAllianceWarBattleTip", std::make_shared<UIContex>(std::any(_mapData)), true);
    }
}

}  // namespace wendle
