// The account road: the dialogs are opened by the dialog manager and pressed through the engine's presser, so what
// is printed is what the dialogs themselves send, store and show.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/platform/GameSettings.h"
#include "base/dialogs/account/UIAccountDialog.h"
#include "base/dialogs/account/UISettingDialog.h"
#include "base/dialogs/vip/UIVIPNewDialog.h"
#include "BaseEditRoad.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/PeerText.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiPresser.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/VipMgr.h"
#include "RealTimeFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIScreenLock.h"

namespace wendle::app {
namespace {

void Print(const std::string& line) {
    std::printf("road account: %s\n", line.c_str());
    std::fflush(stdout);
}

/// Keeps the requests of the watched commands (without sequence numbers) and which of them were answered.
class Watch {
public:
    explicit Watch(std::vector<std::string_view> commands)
        : commands_(std::move(commands)), net_(GameConnector::Instance()->Network()), previous_(net_.FrameObserver) {
        net_.FrameObserver = [this](const TcpNetwork::FrameTrace& t) {
            if (previous_) {
                previous_(t);
            }
            if (!t.msg || std::find(commands_.begin(), commands_.end(), t.command) == commands_.end()) {
                return;
            }
            if (t.kind == TcpNetwork::FrameTrace::Kind::Sent && t.msg->Req) {
                sent.emplace_back(std::string(t.command) + " " + BaseEditRoad::WithoutSequence(t.msg->Req->ToJson()));
            } else if (t.kind == TcpNetwork::FrameTrace::Kind::Received && t.msg->Rsp) {
                answered.emplace_back(t.command);
            }
        };
    }
    ~Watch() { net_.FrameObserver = std::move(previous_); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    [[nodiscard]] bool Answered(std::string_view command) const {
        return std::find(answered.begin(), answered.end(), command) != answered.end();
    }

    std::vector<std::string> sent;      ///< "command {body}" of each request sent
    std::vector<std::string> answered;  ///< the commands whose reply came

private:
    std::vector<std::string_view> commands_;
    TcpNetwork& net_;
    std::function<void(const TcpNetwork::FrameTrace&)> previous_;
};

/// Opens `T` and waits until it shows; the dialog, or null.
template <class T>
T* OpenShown(eng::Engine& engine) {
    CUIManager* mgr = CUIManager::Current();
    if (!mgr) {
        return nullptr;
    }
    T::RegisterClass();
    mgr->OpenUI<T>(nullptr);
    // Shown, and no screen lock (the opening's waiting screen) over it any more.
    RunRealTimeFrames(engine, AccountRoad::kStepSeconds,
                      [&] { return mgr->Get<T>() && mgr->Get<T>()->IsShow() && !UIScreenLock::IsLocked(); });
    T* dlg = mgr->Get<T>();
    return dlg && dlg->IsShow() ? dlg : nullptr;
}

bool Pressed(const eng::PressResult& result) {
    if (!result) {
        Print("press refused: " + result.error().Message());
        return false;
    }
    return true;
}

}  // namespace

int AccountRoad::Run(eng::Engine& engine) {
    eng::UiPresser presser([&engine] { RunRealTimeFrames(engine, kFrameStep, [] { return false; }); },
                           [&engine](double seconds) { RunRealTimeFrames(engine, seconds, [] { return false; }); });
    Watch watch({"game.changeName", "game.receiveDailyExperience"});

    // The rename: the typed spaces go, and the name sent is the one stored.
    UIAccountDialog* account = OpenShown<UIAccountDialog>(engine);
    if (!account) {
        Print("the account dialog did not open");
        return 1;
    }
    if (!Pressed(presser.Click("btnChangeName")) || !Pressed(presser.Click("inputField"))) {
        return 1;
    }
    presser.Type(" New Name ");
    if (!Pressed(presser.Click("btnMoney"))) {
        return 1;
    }
    RunRealTimeFrames(engine, kStepSeconds, [&] { return watch.Answered("game.changeName"); });
    for (const std::string& line : watch.sent) {
        Print("-> " + line);
    }
    if (!watch.Answered("game.changeName")) {
        Print("no answer to the rename within " + std::to_string(static_cast<int>(kStepSeconds)) + " s");
        return 1;
    }
    RunRealTimeFrames(engine, 0.1, [] { return false; });  // the reply's handler runs after its frame is seen
    Print("name " + eng::PeerText(SelfPlayerInfo::Instance()->GetPlayerInfo().UserName()));
    account->Dispose();

    // The music: off, whatever the last run left.
    UISettingDialog* settings = OpenShown<UISettingDialog>(engine);
    if (!settings) {
        Print("the settings dialog did not open");
        return 1;
    }
    eng::SceneObject* music = eng::UiPresser::Find("toggleMusic");
    eng::Toggle* toggle = music ? music->GetComponent<eng::Toggle>() : nullptr;
    if (toggle && toggle->isOn() && !Pressed(presser.Click("toggleMusic"))) {
        return 1;
    }
    Print(std::string(GameSettings::BgmOnKey) + " " +
          std::to_string(eng::LocalSettings::Get().GetInt(GameSettings::BgmOnKey, -1)));
    settings->Dispose();

    // The rank's daily experience.
    watch.sent.clear();
    UIPopupMessage::Clear(true);
    UIVIPNewDialog* rank = OpenShown<UIVIPNewDialog>(engine);
    if (!rank) {
        Print("the rank dialog did not open");
        return 1;
    }
    if (!Pressed(presser.Click("btnDailyGet"))) {
        return 1;
    }
    RunRealTimeFrames(engine, kStepSeconds, [&] { return watch.Answered("game.receiveDailyExperience"); });
    RunRealTimeFrames(engine, 0.1, [] { return false; });  // the reply's handler shows the message
    for (const std::string& line : watch.sent) {
        Print("-> " + line);
    }
    if (!watch.Answered("game.receiveDailyExperience")) {
        Print("no answer to the claim within " + std::to_string(static_cast<int>(kStepSeconds)) + " s");
        return 1;
    }
    // The message is the claim's text with the day and the count filled in: its text before the first argument.
    const std::string want = Localization::GetText("newvip_desc17");
    const std::string head = want.substr(0, want.find('{'));
    std::optional<std::string> claimed;
    for (const auto& [text, style] : RoadSteps::Messages()) {
        if (!claimed && !text.empty() && text.rfind(head, 0) == 0) {
            claimed = text;
        }
    }
    Print(claimed ? "message \"" + eng::PeerText(*claimed) + "\"" : std::string("no message of the claim"));
    rank->Dispose();
    return claimed ? 0 : 1;
}

}  // namespace wendle::app
