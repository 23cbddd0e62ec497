// The input log of a recorded battle, the replay entry (download, reading, creation record), the
// restart of a replay and the battle-log list.
#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include "app/BattleState.h"
#include "app/ports/SessionMgrPorts.h"
#include "battle/session/BattleMgr.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/LogRecording.h"
#include "battle/world/PlaybackCodec.h"
#include "ecs/core/GlobalSetting.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/RecordMapper.h"
#include "engine/net/HttpClient.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {
namespace {

constexpr std::string_view kLoadErrorKey = "load_detail_error";
constexpr const char* kVersionMessage = "数据格式不兼容！不能回放";
// Spent twice by ReplaybackRoutine, so a restart takes at least 0.4 seconds from its Clear to its
// Restart.
constexpr double kRestartWaitSeconds = 0.2;

void Log(eng::LogType type, std::string_view text) { eng::Logger::Write(type, std::string("battle replay: ") += text); }

std::shared_ptr<CSTcpMsg> Envelope(std::shared_ptr<CSTcpMsgReq> req) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    return msg;
}

void ShowLoadError() { UIPopupTips::ShowColor(Localization::GetText(kLoadErrorKey), eng::Color{1, 0, 0, 1}); }

/// Files one input of its kind at `frameCount` in that kind's list of the log.
template <class Input>
void Record(std::vector<Input>& list, const typename Input::Data& data, int32_t frameCount) {
    // The frame count is stored next to the data because each kind has its own list; order across
    // kinds can only be recovered from these frame numbers.
    Input input;
    input.frameCount = frameCount;
    input.data = data;
    list.push_back(std::move(input));
}

}  // namespace

// ---- recording ----

void BattleMgr::PushCreateCmd(const BattleCreateInfo& info) {
    // Without a log the battle is not being recorded and the call does nothing, as in the
    // PushInput overloads. The mode and seed stored here are what EnterPlayback later puts into
    // subMode and randomSeed, so the replay draws from the same seed.
    if (__playInput) {
        __playInput->mode = static_cast<int32_t>(info.mode);
        __playInput->seed = info.randomSeed;
    }
}

void BattleMgr::PushInput(const PlaceUnitInput_Data& data, int32_t frameCount) {
    if (!__playInput) {
        return;
    }
    Record(__playInput->placeUnitInputs, data, frameCount);
    // The log keeps a count per unit type beside the list of inputs, so each recorded placement
    // must also raise the count by one or the two would disagree.
    AddPlaceUnitCount(*__playInput, data.unitType, 1);
}

void BattleMgr::PushInput(const PlaceWeaponInput_Data& data, int32_t frameCount) {
    if (__playInput) {
        Record(__playInput->placeWeaponInputs, data, frameCount);
    }
}

void BattleMgr::PushInput(const PlaceReinforceInput_Data& data, int32_t frameCount) {
    if (!__playInput) {
        return;
    }
    Record(__playInput->placeReinforceInputs, data, frameCount);
    // One reinforcement input stands for the attacker's whole reinforcement set, so the counts
    // rise by one for each non-null entry: three units, two of them of one type, add 2 to that
    // type and 1 to the other. The input itself is recorded even when there is no player record.
    if (__playerAttacker.PlayerData) {
        for (const auto& [id, unit] : __playerAttacker.PlayerData->reinforcements) {
            if (unit) {
                AddPlaceUnitCount(*__playInput, unit->type, 1);
            }
        }
    }
}

void BattleMgr::PushInput(const MoveToInput_Data& data, int32_t frameCount) {
    if (__playInput) {
        Record(__playInput->moveToInputs, data, frameCount);
    }
}

void BattleMgr::PushInput(const AttackToInput_Data& data, int32_t frameCount) {
    if (__playInput) {
        Record(__playInput->attackToInputs, data, frameCount);
    }
}

void BattleMgr::PushInput(const SwitchAutoInput_Data& data, int32_t frameCount) {
    if (__playInput) {
        Record(__playInput->switchAutoInputs, data, frameCount);
    }
}

namespace {

// Reads strictly: besides a failed parse, a parse that only gave warnings is refused too, because
// a half-read input in the log would replay differently from what was played. On refusal `why`
// holds the reason and `data` may be partly filled, so it must not be used.
template <class Data>
bool ReadInput(std::string_view json, Data& data, std::string& why) {
    eng::Result<eng::json::ReadReport> read = eng::json::FromJson(json, data);
    if (!read) {
        why = read.error();
        return false;
    }
    if (read->warningCount != 0) {
        // The count decides, not the list; a non-zero count with no texts still refuses and gets a
        // general reason.
        why = read->warnings.empty() ? std::string("a member of the wrong form") : read->warnings.front();
        return false;
    }
    return true;
}

}  // namespace

// Text form of the typed overloads: the kind picks the data type, the JSON is read into it and the
// matching overload files it, so the side counts are kept the same way. An input that cannot be
// read changes nothing in the log and is reported as an error.
void BattleMgr::PushInput(std::string_view kind, std::string_view data, int32_t frameCount) {
    if (!__playInput) {
        return;
    }
    // Starts as the reason for the case where no branch below matches; a reader that fails
    // overwrites it with its own reason.
    std::string why = "unknown input kind " + std::string(kind);
    // The type of `value` selects both the reader and the PushInput overload, so a new kind needs
    // only another branch below plus its typed overload.
    const auto take = [&](auto value) {
        if (ReadInput(data, value, why)) {
            PushInput(value, frameCount);
            return true;
        }
        return false;
    };
    bool taken = false;
    if (kind == InputKind::PlaceUnit) {
        taken = take(PlaceUnitInput_Data{});
    } else if (kind == InputKind::PlaceWeapon) {
        taken = take(PlaceWeaponInput_Data{});
    } else if (kind == InputKind::PlaceReinforce) {
        taken = take(PlaceReinforceInput_Data{});
    } else if (kind == InputKind::MoveTo) {
        taken = take(MoveToInput_Data{});
    } else if (kind == InputKind::AttackTo) {
        taken = take(AttackToInput_Data{});
    } else if (kind == InputKind::SwitchAuto) {
        taken = take(SwitchAutoInput_Data{});
    }
    if (!taken) {
        Log(eng::LogType::Error, "input not recorded: " + why);
    }
}

// Returns an empty string when playback is off or nothing is being recorded, so callers must treat
// empty as "no recording". Call it while the battle world still exists: the total frame count is
// taken from the world, and without one the log keeps the value it already had.
std::string BattleMgr::TrySavePlaybackToBytes() {
    if (!PlaybackEnable() || !__playInput) {
        return {};
    }
    if (const BattleWorld* world = BattleWorld::Instance()) {
        __playInput->frameTotal = world->FrameCount();
    }
    // Stamped just before encoding, since the encoder writes the log as it stands at that moment.
    __playInput->md5 = LogRecording::Md5();
    return EncodePlaybackInput(*__playInput);
}

// ---- entering a replay ----

void BattleMgr::ReqEnterPlayback(const std::string& url) {
    // One load at a time: a request made while another is running is dropped without a message.
    // LoadPlaybackRoutine lowers the flag at its end.
    if (__loadingPlaybackData) {
        return;
    }
    eng::Result<std::string> address = ReplayUrl(url, Settings::Current().replayAllowHttp);
    // The address is checked before the flag is raised, so a refused one shows the error and
    // leaves the next request free to start.
    if (!address) {
        Log(eng::LogType::Warning, address.error());
        ShowLoadError();
        return;
    }
    Scheduler* scheduler = Scheduler::Instance();
    scheduler->StopCoroutine(__loadingCor);
    // Raised before the start, so that a routine that reached its end within the start call would
    // not have its lowered flag raised again afterwards.
    __loadingPlaybackData = true;
    scheduler->StartCoroutine(LoadPlaybackRoutine(std::move(*address)), __loadingCor);
}

// Takes the address by value because the coroutine outlives the caller's string. Each path that
// runs to the end reaches the last line, which lowers the loading flag.
eng::Routine BattleMgr::LoadPlaybackRoutine(std::string url) {
    struct Fetch {
        bool done = false;
        eng::HttpResponse response;
    };
    // Owned by the coroutine alone. The download callback holds only a weak reference, so if the
    // coroutine is stopped first, a late response finds nothing to write to and is dropped.
    auto fetch = std::make_shared<Fetch>();
    if (eng::Engine* engine = eng::Engine::Current()) {
        // Created on first use and kept in the member for later downloads.
        if (!http_) {
            http_ = std::make_shared<eng::HttpClient>(*engine);
        }
        eng::HttpRequest request;
        request.url = url;
        // The time and size limits come from the settings at the moment of each download, so a
        // changed setting applies from the next request.
        request.timeoutSeconds = Settings::Current().replayTimeoutSeconds;
        request.maxMemoryBytes = Settings::Current().replayMaxBytes;
        std::weak_ptr<Fetch> weak = fetch;
        http_->Get(std::move(request), [weak](eng::HttpResponse response) {
            if (std::shared_ptr<Fetch> f = weak.lock()) {
                f->response = std::move(response);
                f->done = true;
            }
        });
        // A plain pointer in the condition, kept alive by `fetch`: GCC 12 mishandles awaited
        // temporaries that own resources.
        Fetch* state = fetch.get();
        co_await eng::Until{[state] { return state->done; }};
    } else {
        // Without an engine nothing can be downloaded; the error text sends this case through the
        // same failure branch below as a failed request.
        fetch->response.error = "no engine";
    }
    const eng::HttpResponse& response = fetch->response;
    // An empty body counts as a failure even when the status is good. With no error text the log
    // then names the status, for example "status 200".
    if (response.Ok() && !response.body.empty()) {
        // An exception leaving here would skip the last line, the loading flag would stay raised
        // and ReqEnterPlayback would ignore every later request.
        try {
            EnterPlayback(response.body);
        } catch (const std::exception& e) {
            Log(eng::LogType::Error, std::string("entering the replay failed: ") + e.what());
        }
    } else {
        Log(eng::LogType::Warning,
            "the replay download failed: " +
                (response.error.empty() ? "status " + std::to_string(response.status) : response.error));
        ShowLoadError();
    }
    __loadingPlaybackData = false;
}

// Turns a downloaded record into a creation record and starts the fight through GoFightEvent.
// Clearing and switching to Playback mode come before the reading, so a refused record also leaves
// the session cleared and in Playback mode, with no fight started.
void BattleMgr::EnterPlayback(std::string_view text) {
    Clear();
    __battleMode = EBattleGroupType::Playback;
    eng::Result<PlaybackEntry, PlaybackRefusal> entry = ReadPlayback(text);
    if (!entry) {
        Log(eng::LogType::Warning, entry.error().reason);
        // Only a version mismatch is shown to the player; other refusals go to the log alone.
        if (entry.error().kind == PlaybackRefusal::Kind::Version) {
            UIPopupMessage::Show(kVersionMessage, EMessageTipsStyle::ERROR);
        }
        return;
    }
    auto info = std::make_shared<BattleCreateInfo>();
    info->playerDefense.PlayerData = entry->defender;
    info->playerAttack.PlayerData = entry->attacker;
    // The battle runs as a playback, while the mode it was fought in travels in subMode. Code that
    // needs the original rules has to look at subMode, not at mode.
    info->mode = EBattleGroupType::Playback;
    info->randomSeed = entry->input->seed;
    info->subMode = static_cast<EBattleGroupType>(entry->input->mode);
    info->playbackData = entry->data;
    info->playbackInput = entry->input;
    info->ignoreProcessIsPlayback = GlobalSetting::IgnoreProcessIsPlayback;
    // Has to come before the event below, which takes over `info` and leaves the local pointer
    // empty.
    InitializeBattleInfo(*info);
    // The replay is fought on the ground its battle was: the placements it repeats are checked against the same
    // ground, so each comes down where it came down live.
    MapDefinePort::Current()->OpenBattleGround();
    CEvent::BattleEvt::GoFightEvent e;
    e.createInfo = std::move(info);
    CEventManager::FireEvent(EventSender(this), e);
}

// ---- restarting a replay ----

void BattleMgr::Replayback() {
    LogRecording::Init();
    BattleWorld* world = BattleWorld::Instance();
    if (!world) {
        Log(eng::LogType::Warning, "no replay to restart");
        return;
    }
    // A full copy, made before the world is destroyed, because the world's own creation record
    // cannot be relied on after Destroy. The copy is shared so that it lives through the waits of
    // the routine.
    auto info = std::make_shared<BattleCreateInfo>(world->CreateInfo());
    BattleWorld::Destroy();
    Scheduler::Instance()->StartCoroutine(ReplaybackRoutine(std::move(info)), replayCor_);
}

// Clears the session, waits, sets it up again from the saved record, waits once more and only then
// restarts the battle state. The set-up must follow Clear, which would otherwise wipe it.
eng::Routine BattleMgr::ReplaybackRoutine(std::shared_ptr<BattleCreateInfo> info) {
    Clear();
    __battleMode = EBattleGroupType::Playback;
    co_await eng::WaitSeconds{kRestartWaitSeconds};
    InitializeBattleInfo(*info);
    co_await eng::WaitSeconds{kRestartWaitSeconds};
    // Looked up only after both waits, since the battle state may have gone in the meantime; then
    // the restart ends with a warning.
    if (BattleState* battle = BattleState::Instance()) {
        auto fight = std::make_shared<CEvent::BattleEvt::GoFightEvent>();
        fight->createInfo = info;
        battle->Restart(AnyRef(fight));
    } else {
        Log(eng::LogType::Warning, "no battle state to restart the replay in");
    }
}

// ---- the battle-log list ----

void BattleMgr::RequseGetBattleLogHandler(int32_t group, int32_t type, CSTcpMsg::Callback handler) {
    // Nothing of the reply is kept here: the handler is passed on with the request.
    auto req = CSTcpMsgReq::Create<MsgReqGetBattleLogHandler>();
    req->group = group;
    req->type = type;
    GameConnector::SendMsg(Envelope(std::move(req)), std::move(handler), false, true, false);
}

}  // namespace wendle
