// The account road: the dialogs are opened by the dialog manager and pressed through the engine's presser, so what
// is printed is what the dialogs themselves send, store and show.
#include <optional>
#include <string>
#include <utility>

#include "app/platform/GameSettings.h"
#include "base/dialogs/account/UIAccountDialog.h"
#include "base/dialogs/account/UISettingDialog.h"
#include "base/dialogs/vip/UIVIPNewDialog.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/PeerText.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiPresser.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "RealTimeFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIScreenLock.h"

namespace wendle::app {
namespace {

constexpr const char* kRename = "game.changeName";
constexpr const char* kClaim = "game.receiveDailyExperience";

/// Opens `T` and waits until it shows with no screen lock (the opening's waiting screen) over it; says that `what`
/// did not open when it does not show.
template <class T>
RoadStep Open(std::string what) {
    return [what = std::move(what)](RoadSteps& s) {
        CUIManager* mgr = CUIManager::Current();
        const auto shown = [mgr] { return mgr && mgr->Get<T>() && mgr->Get<T>()->IsShow(); };
        if (mgr) {
            T::RegisterClass();
            mgr->OpenUI<T>(nullptr);
            (void)s.Wait([&] { return shown() && !UIScreenLock::IsLocked(); });
        }
        if (!shown()) {
            s.Say(what + " did not open");
            return false;
        }
        return true;
    };
}

/// Closes the dialog of class `T`.
template <class T>
RoadStep Dispose() {
    return [](RoadSteps&) {
        if (T* dlg = CUIManager::Current()->Get<T>()) {
            dlg->Dispose();
        }
        return true;
    };
}

/// Clicks `path` with `presser`, printing nothing unless it is refused.
RoadStep Click(eng::UiPresser& presser, std::string path) {
    return [&presser, path = std::move(path)](RoadSteps& s) {
        const eng::PressResult result = presser.Click(path);
        if (!result) {
            s.Say("press refused: " + result.error().Message());
            return false;
        }
        return true;
    };
}

/// Waits for the answer to `command`, prints its requests and runs the frames its reply's handler needs; says that
/// no answer to `what` came when none did.
RoadStep Answer(eng::Engine& engine, std::string command, std::string what) {
    return [&engine, command = std::move(command), what = std::move(what)](RoadSteps& s) {
        (void)s.Wait([&] { return s.frames.Answered(command); });
        RunRealTimeFrames(engine, 0.1, [] { return false; });  // the reply's handler runs after its frame is seen
        s.PrintSent(command);
        if (!s.frames.Answered(command)) {
            s.Say("no answer to " + what + " within " + std::to_string(static_cast<int>(AccountRoad::kStepSeconds)) +
                  " s");
            return false;
        }
        return true;
    };
}

/// The message of the rank's daily claim on show: the claim's text with the day and the count filled in, told by
/// its text before the first argument.
std::optional<std::string> ClaimMessage() {
    const std::string want = Localization::GetText("newvip_desc17");
    const std::string head = want.substr(0, want.find('{'));
    for (const auto& [text, style] : RoadSteps::Messages()) {
        if (!text.empty() && text.rfind(head, 0) == 0) {
            return text;
        }
    }
    return std::nullopt;
}

}  // namespace

int AccountRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "account");
    eng::UiPresser presser([&engine] { RunRealTimeFrames(engine, kFrameStep, [] { return false; }); },
                           [&engine](double seconds) { RunRealTimeFrames(engine, seconds, [] { return false; }); });
    return steps.Run({
        // The rename: the typed spaces go, and the name sent is the one stored.
        Open<UIAccountDialog>("the account dialog"),
        Click(presser, "btnChangeName"),
        Click(presser, "inputField"),
        [&](RoadSteps&) {
            presser.Type(" New Name ");
            return true;
        },
        Click(presser, "btnMoney"),
        Answer(engine, kRename, "the rename"),
        Line([] { return "name " + eng::PeerText(SelfPlayerInfo::Instance()->GetPlayerInfo().UserName()); }),
        Dispose<UIAccountDialog>(),
        // The music: off, whatever the last run left.
        Open<UISettingDialog>("the settings dialog"),
        [&](RoadSteps& s) {
            eng::SceneObject* music = eng::UiPresser::Find("toggleMusic");
            eng::Toggle* toggle = music ? music->GetComponent<eng::Toggle>() : nullptr;
            return !toggle || !toggle->isOn() || Click(presser, "toggleMusic")(s);
        },
        Line([] {
            return std::string(GameSettings::BgmOnKey) + " " +
                   std::to_string(eng::LocalSettings::Get().GetInt(GameSettings::BgmOnKey, -1));
        }),
        Dispose<UISettingDialog>(),
        // The rank's daily experience.
        [](RoadSteps&) {
            UIPopupMessage::Clear(true);
            return true;
        },
        Open<UIVIPNewDialog>("the rank dialog"),
        Click(presser, "btnDailyGet"),
        Answer(engine, kClaim, "the claim"),
        [](RoadSteps& s) {
            const std::optional<std::string> claimed = ClaimMessage();
            s.Say(claimed ? "message \"" + eng::PeerText(*claimed) + "\"" : std::string("no message of the claim"));
            if (UIVIPNewDialog* rank = CUIManager::Current()->Get<UIVIPNewDialog>()) {
                rank->Dispose();
            }
            return claimed.has_value();
        },
    });
}

}  // namespace wendle::app
