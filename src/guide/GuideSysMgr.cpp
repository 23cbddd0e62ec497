// The feature-guide manager: the step table, the guides of a login, their queries and the progress request.
#include "guide/GuideSysMgr.h"

#include <algorithm>

#include "config/JCManager.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "guide/ui/UIGuide.h"
#include "net/CSTcpMsg.h"
#include "net/GameConnector.h"
#include "net/LoginFanOut.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/SelfPlayerInfo.h"

namespace wendle {
namespace {

// Keeps two sets of objects built from config tables: guide steps by id, which survive a logout,
// and guides, which are rebuilt at login. The login supplies the list of guides already shown, and
// the player id has to be stored before the guides are built, since their device keys contain it.
// Queries hand out raw pointers that the manager owns, valid until the next rebuild. Progress
// requests go straight to the connection, and their replies arrive as an event.
template <class T>
std::shared_ptr<T> RegistryTable() {
    JCManager* manager = JCManager::Instance();
    return manager ? manager->GetConfig<T>() : nullptr;
}

}  // namespace

int64_t GuideSysMgr::PlayerID = 0;

GuideSysMgr::GuideSysMgr() = default;

GuideSysMgr::~GuideSysMgr() {
    _allGuideData.clear();
    CEventManager::UnregEventHandler(this);
}

void GuideSysMgr::Initialize() {
    // The hall opens these guides' overlay by its class: it is registered wherever the guides exist.
    UIGuide::RegisterClass();
    InitCfg();
    // Both handlers capture `this` and are registered under it as owner, so the single
    // UnregEventHandler(this) call removes them together.
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { OnLogoutEvent(); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventSetFeatureNavProgress>(
        this,
        [this](const EventSender&, const CMessageEvent::MsgEventSetFeatureNavProgress& e) { RspGuideProcess(e.msg); });
}

void GuideSysMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void GuideSysMgr::SetTableSources(GuideSource guides, PathSource paths) {
    guideSource_ = std::move(guides);
    pathSource_ = std::move(paths);
    // Rebuilds the steps at once but also empties the guides; those come back from the new source
    // at the next InitData.
    InitCfg();
}

void GuideSysMgr::InitCfg() {
    _allGuidePathData.clear();
    _allGuideData.clear();
    // An installed source replaces the registry entirely: if it returns null, the steps stay empty
    // with no fallback.
    const std::shared_ptr<JCGuidePath> table = pathSource_ ? pathSource_() : RegistryTable<JCGuidePath>();
    if (!table) {
        return;
    }
    for (const auto& [key, row] : table->guidestep) {
        // Keyed by the row's own id rather than the table key; of several rows with one id, the
        // first is kept.
        if (!_allGuidePathData.contains(row.id)) {
            _allGuidePathData.emplace(row.id, std::make_unique<GuideSysPathData>(row));
        }
    }
}

void GuideSysMgr::OnLogoutEvent() { _allGuideData.clear(); }

void GuideSysMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    // An incomplete login message leaves the current id and guides as they were.
    if (!login || !login->data || !login->data->player) {
        return;
    }
    // The id is read from SelfPlayerInfo, not from the message, so that must already hold this
    // login's player.
    PlayerID = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    const std::shared_ptr<CJsonUser>& user = login->data->player->user;
    InitData(user ? &user->feature_nav : nullptr);
}

void GuideSysMgr::InitData(const std::vector<int32_t>* showedGuide) {
    // The old guides go first, and their triggers with them, before the new ones subscribe.
    _allGuideData.clear();
    const std::shared_ptr<JCGuide> table = guideSource_ ? guideSource_() : RegistryTable<JCGuide>();
    if (!table) {
        return;
    }
    for (const auto& [key, row] : table->guide) {
        auto guide = std::make_unique<GuideSysData>(row);
        if (showedGuide && std::find(showedGuide->begin(), showedGuide->end(), row.id) != showedGuide->end()) {
            // Marked after construction, so a guide may already be armed; the shown test then
            // holds back its ordinary announcements.
            guide->SetShowed();
        }
        _allGuideData.push_back(std::move(guide));
    }
}

std::vector<GuideSysData*> GuideSysMgr::GetTriggerGuide() {
    std::vector<GuideSysData*> due;
    for (const auto& guide : _allGuideData) {
        if (!guide->IsShowed() && guide->CheckTrigger()) {
            due.push_back(guide.get());
        }
    }
    // Orders 20, 10, 20 give the second guide, then the first, then the third.
    std::stable_sort(due.begin(), due.end(),
                     [](const GuideSysData* a, const GuideSysData* b) { return a->Order() < b->Order(); });
    return due;
}

GuideSysData* GuideSysMgr::GetGuideData(int32_t guideID) {
    for (const auto& guide : _allGuideData) {
        // Compares the row's id, despite the parameter's name; GuideSysData::guideID() is a
        // different column.
        if (guide->ID() == guideID) {
            return guide.get();
        }
    }
    return nullptr;
}

GuideSysPathData* GuideSysMgr::GetGuidePathData(int32_t guideID) {
    // Uses find because operator[] would insert a null step for an unknown id.
    auto it = _allGuidePathData.find(guideID);
    return it == _allGuidePathData.end() ? nullptr : it->second.get();
}

void GuideSysMgr::ReqGuideProcess(int32_t id) {
    auto req = CSTcpMsgReq::Create<MsgReqSetFeatureNavProgress>();
    req->id = id;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    // Straight to the connection: the reply comes back as the broadcast only.
    GameConnector::Instance()->Network().Send(std::move(msg), {}, 5, true);
}

void GuideSysMgr::RspGuideProcess(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg) {
        eng::Logger::Write(eng::LogType::Error, "Req GuideProcess Out");
        return;
    }
    // A failed reply is only logged; the guide's shown record on the device is not touched.
    if (!msg->Rsp) {
        eng::Logger::Write(eng::LogType::Error, "Req GuideProcess Error");
    }
}

eng::Subscription GuideSysMgr::PlugInto(LoginFanOut& steps) {
    // Looks the manager up when the login step runs instead of capturing this object.
    return steps.Plug("GuideSysMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { GuideSysMgr::Instance()->InitByLogin(login); });
}

}  // namespace wendle
