// The equipment requests, normal and exclusive, with their reply handlers and callbacks.
#include <memory>
#include <string>
#include <utility>

#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/messages/HeroMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/framework/ReplyCheck.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {

namespace {

/// Sends one request; none takes a screen lock. With `canRepeat` false a request whose command
/// still waits for its answer is not sent again.
void Send(std::shared_ptr<CSTcpMsgReq> req, bool canRepeat, CSTcpMsg::Callback callback = {}) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), std::move(callback), canRepeat, /*checkTimeout=*/true,
                           /*autoDiscernError=*/false);
}

/// The reply of the expected class after the checks every handler makes: a missing message or
/// reply is logged with the handler's texts, an error code is shown. Null otherwise.
template <class Rsp>
std::shared_ptr<Rsp> Checked(const std::shared_ptr<CSTcpMsg>& msg, const char* outText, const char* errorText) {
    return ReplyCheck{outText, errorText, ReplyLog::DebugError}.Reply<Rsp>(msg);
}

/// A callback's reply was a success: a message with a reply of code 0.
bool Succeeded(const std::shared_ptr<CSTcpMsg>& msg) { return msg && msg->Rsp && msg->Rsp->code == 0; }

CEvent::HeroEquipWear Wear(CEvent::HeroEquipWear::eType type) {
    CEvent::HeroEquipWear e;
    e.type = type;
    return e;
}

}  // namespace

// ---- normal equipment

void HeroEquipMgr::ReqWearEquip(int64_t heroID, int64_t equipID) {
    auto req = CSTcpMsgReq::Create<MsgReqHeroEquipWear>();
    req->hero_id = heroID;
    req->id = equipID;
    Send(std::move(req), /*canRepeat=*/true);
}

void HeroEquipMgr::ReqTakeOffEquip(int64_t heroID, int64_t equipID) {
    auto req = CSTcpMsgReq::Create<MsgReqHeroEquipTakeOff>();
    req->hero_id = heroID;
    req->id = equipID;
    Send(std::move(req), /*canRepeat=*/true);
}

void HeroEquipMgr::ReqLevelUpEquip(int64_t equipID) {
    auto req = CSTcpMsgReq::Create<MsgReqHeroEquipLevelUp>();
    req->id = equipID;
    Send(std::move(req), /*canRepeat=*/false);
}

void HeroEquipMgr::ReqStarUpEquip(int64_t equipID) {
    auto req = CSTcpMsgReq::Create<MsgReqHeroEquipStarUp>();
    req->id = equipID;
    Send(std::move(req), /*canRepeat=*/false);
}

void HeroEquipMgr::MsgEventHeroEquipWear(const std::shared_ptr<CSTcpMsg>& msg) {
    if (Checked<MsgRspHeroEquipWear>(msg, "Req HeroEquipWear Out", "Req HeroEquipWear Error")) {
        CEventManager::FireEvent(EventSender(this), Wear(CEvent::HeroEquipWear::eType::Wear));
    }
}

void HeroEquipMgr::MsgEventHeroEquipTakeOff(const std::shared_ptr<CSTcpMsg>& msg) {
    if (Checked<MsgRspHeroEquipTakeOff>(msg, "Req HeroEquipTakeOff Out", "Req HeroEquipTakeOff Error")) {
        CEventManager::FireEvent(EventSender(this), Wear(CEvent::HeroEquipWear::eType::Unload));
    }
}

void HeroEquipMgr::MsgEventHeroEquipLevelUp(const std::shared_ptr<CSTcpMsg>& msg) {
    if (Checked<MsgRspHeroEquipLevelUp>(msg, "Req HeroEquipLevelUp Out", "Req HeroEquipLevelUp Error")) {
        CEvent::HeroEquipStrengthenChange e;
        e.type = CEvent::HeroEquipStrengthenChange::eType::Level;
        CEventManager::FireEvent(EventSender(this), e);
    }
}

void HeroEquipMgr::MsgEventHeroEquipStarUp(const std::shared_ptr<CSTcpMsg>& msg) {
    if (const auto rsp = Checked<MsgRspHeroEquipStarUp>(msg, "Req HeroEquipStarUp Out", "Req HeroEquipStarUp Error")) {
        CEvent::HeroEquipStrengthenChange e;
        e.type = CEvent::HeroEquipStrengthenChange::eType::Star;
        e.result = std::make_shared<std::vector<int64_t>>(rsp->data ? rsp->data->result : std::vector<int64_t>{});
        CEventManager::FireEvent(EventSender(this), e);
    }
}

// ---- exclusive equipment: the pieces change only through the equipment push

void HeroEquipMgr::ReqActiveSpecialEquip(int32_t heroId) {
    auto req = CSTcpMsgReq::Create<MsgReqEquipSpActivate>();
    req->id = heroId;
    Send(std::move(req), /*canRepeat=*/true, [](const std::shared_ptr<CSTcpMsg>& msg) {
        // A reply after the manager is gone finds no instance and changes nothing.
        if (HasInstance()) {
            Instance()->_OnRspActiveSpecialEquip(msg);
        }
    });
}

void HeroEquipMgr::ReqEquipSpUpgradeStar(int32_t heroId, bool bUp) {
    _bLastSPUp = bUp;
    auto req = CSTcpMsgReq::Create<MsgReqEquipSpUpgradeStar>();
    req->id = heroId;
    Send(std::move(req), /*canRepeat=*/true, [](const std::shared_ptr<CSTcpMsg>& msg) {
        // A reply after the manager is gone finds no instance and changes nothing.
        if (HasInstance()) {
            Instance()->_OnRspEquipSpUpgradeStar(msg);
        }
    });
}

void HeroEquipMgr::ReqEquipSpSwitchSkill(int32_t heroId, int32_t idx) {
    auto req = CSTcpMsgReq::Create<MsgReqEquipSpSwitchSkill>();
    req->id = heroId;
    req->idx = idx;
    Send(std::move(req), /*canRepeat=*/true, [](const std::shared_ptr<CSTcpMsg>& msg) {
        // A reply after the manager is gone finds no instance and changes nothing.
        if (HasInstance()) {
            Instance()->_OnRspEquipSpSwitchSkill(msg);
        }
    });
}

void HeroEquipMgr::_OnRspActiveSpecialEquip(const std::shared_ptr<CSTcpMsg>& msg) {
    if (Succeeded(msg) && msg->RspAs<MsgRspEquipSpActivate>()) {
        UIPopupTips::ShowLocalized("equip_activate_06", 0);
    }
}

void HeroEquipMgr::_OnRspEquipSpUpgradeStar(const std::shared_ptr<CSTcpMsg>& msg) {
    if (Succeeded(msg)) {
        UIPopupTips::ShowLocalized(_bLastSPUp ? "equip_activate_14" : "equip_activate_09", 0);
    }
}

void HeroEquipMgr::_OnRspEquipSpSwitchSkill(const std::shared_ptr<CSTcpMsg>& msg) {
    if (Succeeded(msg)) {
        UIPopupTips::ShowLocalized("equip_activate_11", 0);
    }
}

}  // namespace wendle
