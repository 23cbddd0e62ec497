// The account road: the dialogs are opened from the hall's head pop-up and pressed through the road's presser, so
// what is printed is what the dialogs themselves send, store and show.
#include <optional>
#include <string>
#include <utility>

#include "app/platform/GameSettings.h"
#include "base/dialogs/account/UIAccountDialog.h"
#include "base/dialogs/account/UISettingDialog.h"
#include "base/dialogs/vip/UIVIPNewDialog.h"
#include "engine/app/LocalSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiPresser.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "RealTimeFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupMessage.h"

namespace wendle::app {
namespace {

constexpr const char* kRename = "game.changeName";
constexpr const char* kClaim = "game.receiveDailyExperience";

/// Waits until the dialog of class `T` has gone; says that `what` did not close when it stays.
template <class T>
RoadStep Closed(std::string what) {
    return road::Wait([] { return RoadSteps::Dialog<T>() == nullptr; }, what + " closed");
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
    constexpr const char* kHead = "goRoot/goTopLeft/goPlayerInfo/imgCircleBg";
    const std::string pop = "goRoot/goTopLeft/goPlayerInfo/goPopInfo/";
    return steps.Run({
        // The rename, from the head's pop-up: the typed spaces go, and the name sent is the one stored.
        Press(kHead),
        Press(pop + "btnModifyName"),
        Opened("UIAccountDialog"),
        Press("UIAccountDialog/btnChangeName"),
        Press("UIAccountDialog/inputField"),
        Type(" New Name "),
        Press("UIAccountDialog/btnMoney"),
        Answer(engine, kRename, "the rename"),
        Line([] { return "name " + SelfPlayerInfo::Instance()->GetPlayerInfo().UserName(); }),
        Press("UIAccountDialog/btnClose"),
        Closed<UIAccountDialog>("the account dialog"),
        // The music: off, whatever the last run left.
        Press(kHead),
        Press(pop + "btnSetting"),
        Opened("UISettingDialog"),
        [](RoadSteps& s) {
            eng::SceneObject* music = eng::UiPresser::Find("UISettingDialog/toggleMusic");
            eng::Toggle* toggle = music ? music->GetComponent<eng::Toggle>() : nullptr;
            return !toggle || !toggle->isOn() || s.Press(*music);
        },
        Line([] {
            // What the dialog shows, and what the device keeps of it.
            const eng::SceneObject* music = eng::UiPresser::Find("UISettingDialog/toggleMusic");
            const eng::Toggle* toggle = music ? music->GetComponent<eng::Toggle>() : nullptr;
            const int saved = eng::LocalSettings::Get().GetInt(GameSettings::BgmOnKey, -1);
            return std::string("music toggle ") +
                   (!toggle          ? "missing"
                    : toggle->isOn() ? "on"
                                     : "off") +
                   ", saved " +
                   (saved == 1   ? "on"
                    : saved == 0 ? "off"
                                 : "nothing");
        }),
        Press("UISettingDialog/btnClose"),
        Closed<UISettingDialog>("the settings dialog"),
        // The rank's daily experience.
        Do([] { UIPopupMessage::Clear(true); }),
        Press(kHead),
        Press(pop + "btnJX"),
        Opened("UIVIPNewDialog"),
        Press("UIVIPNewDialog/btnDailyGet"),
        Answer(engine, kClaim, "the claim"),
        [](RoadSteps& s) {
            const std::optional<std::string> claimed = ClaimMessage();
            s.Say(claimed ? "message \"" + *claimed + "\"" : std::string("no message of the claim"));
            return claimed.has_value();
        },
        Press("UIVIPNewDialog/btnClose"),
        Closed<UIVIPNewDialog>("the rank dialog"),
    });
}

}  // namespace wendle::app
