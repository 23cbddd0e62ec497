// The member row of a city service: its content, the grey own row, and the three services with their daily checks.
#include "alliance/ui/city/UIAllianceDoActionItem.h"

#include <any>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "app/ports/DialogsPort.h"
#include "base/buildings/AllianceBuildingData.h"
#include "battle/session/BattleMgr.h"
#include "config/JCManager.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerManager.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {
namespace {

using T = UIAllianceDoActionItem;
using F = EBuildingFunType;

// Draws one member's row and runs the service chosen for the whole list. The list sets the shared
// ShowType before it fills the rows; SetContent then loads the member and picks the matching entry
// of the map built in Awake, and a click runs that entry's handler. The warship and supply
// handlers check counters kept as alliance variables and open a dialog with the member, while PK
// asks for the player's data and enters the battle from the reply.
constexpr const char* kAllianceAtlas = "Assets/ArtResources/Textures/Atlas/Alliance/";
constexpr int32_t kUraniumStoreType = 154;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceDoActionItem",
                      {MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtBtnTitle>("_txtBtnTitle", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnClick>("_btnClick", "Button"),
                       MemberComponentRef<GrayGraphics, &T::_btnGray>("_btnGray", "GrayGraphics")});
}

// Initialising this constant hands RegisterFields to the type table, so nothing here has to call
// it; the value itself is not read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

struct DoActionState {
    F showType = F::Alliance_Warship;
};

int64_t SelfId() { return SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId(); }

// The member record is shared with the row, so refilling the row with another member replaces the
// row's pointer and not the record passed here.
void Open(const char* name, std::shared_ptr<CJsonAllianceMember> member) {
    DialogContext context;
    context.customContex = std::move(member);
    DialogsPort::Current()->OpenUI(name, &context, true);
}

}  // namespace

// Returns a reference into the global state: the list writes the service through it, and a write
// after the rows are filled reaches them only at their next SetContent.
F& UIAllianceDoActionItem::ShowType() { return eng::Global<DoActionState>().showType; }

// SetContent keeps a pointer to one of these entries, which stays valid because a std::map does
// not move its nodes. A service other than these three finds no entry and leaves the button
// without text or action.
void UIAllianceDoActionItem::Awake() {
    _actionData[F::Alliance_Warship] = {"union_city_warship", [this] { Warship(); }};
    _actionData[F::Alliance_PK] = {"union_city_mem_battle", [this] { PK(); }};
    _actionData[F::Alliance_Supply] = {"union_city_res_help", [this] { Supply(); }};
}

void UIAllianceDoActionItem::OnEnable() {
    if (_btnClick) {
        // OnEnable runs again each time the row is enabled; without the removal the listeners
        // would pile up and one click would run the handler several times.
        _btnClick->onClick.RemoveAllListeners();
        _btnClick->onClick.AddListener([this] { OnClick(); });
    }
}

// The list boxes its ids as int64_t, and the type must match here: a parameter that yields no
// int64_t leaves the row as it was.
void UIAllianceDoActionItem::SetFillParam(const AnyRef& param, int32_t) {
    if (const int64_t* id = param.Get<int64_t>()) {
        SetContent(*id);
    }
}

void UIAllianceDoActionItem::SetContent(int64_t playerId) {
    _showData = AllianceMgr::Instance()->GetMembers(playerId);
    const auto entry = _actionData.find(ShowType());
    _curActionData = entry == _actionData.end() ? nullptr : &entry->second;
    // For an unknown member the widgets keep their former content, but the handlers do nothing
    // because each of them tests _showData first.
    if (!_showData) {
        return;
    }
    if (_imgIcon) {
        // The rank is appended to a fixed "0", so rank 4 gives "union_rank_04".
        ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), "union_rank_0" + std::to_string(_showData->u_rank),
                                            kAllianceAtlas);
    }
    if (_txtName) {
        _txtName->SetText(_showData->name);
    }
    if (_txtLevel) {
        _txtLevel->SetText(std::to_string(_showData->lev));
    }
    if (_txtBtnTitle) {
        _txtBtnTitle->SetText(_curActionData ? Localization::GetText(_curActionData->btnTitle) : std::string());
    }
    _isGray = SelfPlayerInfo::Instance()->IsSelfWithPlayerID(_showData->player_id);
    if (_btnGray) {
        _btnGray->SetGray(_isGray);
    }
}

void UIAllianceDoActionItem::OnClick() {
    // Calling an empty std::function would throw, so the handler is tested as well as the entry.
    if (_curActionData && _curActionData->action) {
        _curActionData->action();
    }
}

void UIAllianceDoActionItem::Warship() {
    if (!_showData) {
        return;
    }
    if (_isGray) {
        UIPopupTips::ShowLocalized("union_worship9");
        return;
    }
    if (CheckWarshipCount()) {
        Open("UIAllianceWarShip", _showData);
    }
}

bool UIAllianceDoActionItem::CheckWarshipCount() {
    const auto centre = AllianceMgr::Instance()->GetAllianceCenterCfg();
    const int32_t times = centre ? centre->worship_times : 0;
    // With 3 times a day and 2 used, 1 is left and the dialog may open; with 3 used the result is
    // 0 and the tip appears. Without a centre the allowance is 0.
    if (times - AllianceMgr::Instance()->GetVar("worship_t_" + std::to_string(SelfId())) > 0) {
        return true;
    }
    UIPopupTips::ShowLocalized("union_worship6");
    return false;
}

void UIAllianceDoActionItem::Supply() {
    // The own row does nothing, not even a tip.
    if (!_showData || _isGray) {
        return;
    }
    if (CheckSupplyCount()) {
        Open("UIAllianceSupply", _showData);
    }
}

// Needs a loaded _showData, which Supply tests before the call. The player's own allowance is
// checked before the target, so only one tip appears when both fail.
bool UIAllianceDoActionItem::CheckSupplyCount() {
    const auto store = AllianceMgr::Instance()->GetBuildingData(kUraniumStoreType);
    const auto table = JCManager::Instance()->GetConfig<JCAllianceStore>();
    const JCAllianceStoreData* storeCfg = store && table ? table->GetStoreCfg(store->Level()) : nullptr;
    // Without the store's row no supply is allowed: as if none were left.
    const int32_t daily = storeCfg ? storeCfg->daily_funded : 0;
    if (daily - AllianceMgr::Instance()->GetVar("funded_" + std::to_string(SelfId())) < 1) {
        UIPopupTips::ShowLocalized("union_aid8");
        return false;
    }
    // This list belongs to the target and holds the ids of its givers, whereas the counter above
    // belongs to the giver.
    if (AllianceMgr::Instance()->GetVars("be_funded_" + std::to_string(_showData->player_id)).Find(SelfId())) {
        UIPopupTips::ShowLocalized("error_tips_4007");
        return false;
    }
    return true;
}

// The reply arrives through a callback that captures nothing of the row, so it can close the list
// that holds the row and still go on.
void UIAllianceDoActionItem::PK() {
    if (!_showData) {
        return;
    }
    // The manager refuses the own id and ids below 1 without a request.
    PlayerManager::Instance()->ReqPlayerData(
        EPlayerDataType::PLAYER_DATA_VISIT, _showData->player_id,
        [](const std::shared_ptr<CJsonPlayer>& record) {
            if (!record) {
                return;
            }
            if (CUIManager* mgr = CUIManager::Current()) {
                // The list is looked up by name when the reply comes, since it may have been
                // closed in the meantime. An empty reply has already returned and leaves it open.
                if (CGameUI* list = mgr->Get("UIAllianceDoAction")) {
                    list->Dispose();
                }
            }
            BattleMgr::Instance()->ReqEnterAlliancePK(*record);
        },
        true);
}

}  // namespace wendle
