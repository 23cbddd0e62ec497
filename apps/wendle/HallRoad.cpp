// The hall road: presses on the hall main screen and what they open, send and show.
#include "HallRoad.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "activities/ui/seven/UISevenSignDialog.h"
#include "alliance/AllianceMgr.h"
#include "alliance/MailMgr.h"
#include "app/HallState.h"
#include "app/ports/DialogsPort.h"
#include "engine/scene/FindObjects.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "ForwardingDialogs.h"
#include "guide/FuncID.h"
#include "hall/UIHallMain.h"
#include "hall/UIHallMainBox.h"
#include "hall/UIHallMainBtn.h"
#include "hall/UIHallMainFunc.h"
#include "hall/UIHallMainGVGBox.h"
#include "hall/UIHallMainResItem.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "player/ui/rank/UIRank.h"
#include "RealTimeFrames.h"
#include "RoadFrames.h"
#include "RoadLines.h"
#include "RoadSteps.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIHallMainRedItem.h"

namespace wendle::app {
namespace {

/// The month card's arrival pop-up, one of the hall's arrival pop-ups.
constexpr const char* kMonthCardFace = "UIFaceMonthCard";

/// The program's dialogs, with the dialogs opened by name, the questions asked and the messages
/// shown noted as they pass.
class NotingDialogs final : public ForwardingDialogs {
public:
    using ForwardingDialogs::ForwardingDialogs;

    std::vector<std::string> opened;    ///< names opened, oldest first
    std::vector<std::string> asked;     ///< the contents of the two-button questions
    std::vector<std::string> messages;  ///< "(style S) TEXT" of the messages

    void ShowMessage(const std::string& text, int32_t style) override {
        messages.push_back("(style " + std::to_string(style) + ") " + text);
        ForwardingDialogs::ShowMessage(text, style);
    }
    void Open2(const std::string& title, const std::string& content, const std::string& btnTxt1,
               const std::string& btnTxt2, ButtonCallback callback) override {
        asked.push_back(content);
        ForwardingDialogs::Open2(title, content, btnTxt1, btnTxt2, std::move(callback));
    }
    void OpenUI(std::string_view name, const DialogContext* context, bool needwait) override {
        opened.emplace_back(name);
        ForwardingDialogs::OpenUI(name, context, needwait);
    }
};

/// Puts the noting dialogs in front of the program's for as long as it lives.
class DialogsInFront {
public:
    DialogsInFront() : inner_(DialogsPort::Current()), noting(std::make_shared<NotingDialogs>(inner_)) {
        DialogsPort::Install(noting);
    }
    ~DialogsInFront() { DialogsPort::Install(inner_); }
    DialogsInFront(const DialogsInFront&) = delete;
    DialogsInFront& operator=(const DialogsInFront&) = delete;

private:
    std::shared_ptr<DialogsPort> inner_;

public:
    std::shared_ptr<NotingDialogs> noting;
};

/// The alliance war box among the corner groups' activity boxes; null without a screen or a box.
/// The seven-day event's dialog: its day tabs with the selected one, its task tabs and its points text.
std::string SevenLine() {
    const std::vector<UISevenSignDialog*> dialogs = eng::FindObjectsOfType<UISevenSignDialog>();
    if (dialogs.empty()) {
        return "seven-day: no dialog";
    }
    const UISevenSignDialog* dialog = dialogs.front();
    const eng::Text* points = dialog->Points();
    // The selected day as the tabs show it: the unlocked tab that takes no press.
    std::string selected = "no day";
    for (const eng::Ref<eng::Button>& tab : dialog->DayTabs()) {
        const eng::SceneObject* lock = tab ? tab->GameObject().FindChild(UISevenSignDialog::kDayLock) : nullptr;
        if (tab && Shown(tab.get()) && !tab->interactable() && !Shown(lock)) {
            selected = "day \"" + FirstShownText(tab->GameObject()) + "\"";
            break;
        }
    }
    return "seven-day: " + std::to_string(dialog->DayTabs().size()) + " day tabs, " + selected + " selected, " +
           std::to_string(dialog->TaskTabs().size()) + " task tabs, points \"" +
           (points ? points->text() : std::string()) + "\"";
}

/// The shown ranking dialog, or null.
const UIRank* Ranking() {
    const std::vector<UIRank*> dialogs = eng::FindObjectsOfType<UIRank>();
    return dialogs.empty() ? nullptr : dialogs.front();
}

/// The rows of the ranking's shown list.
size_t RankingRows() {
    const UIRank* rank = Ranking();
    const ScrollViewFiller* list = rank ? rank->List(0) : nullptr;
    return list ? list->ActiveItems.size() : 0;
}

/// The ranking dialog: its type and the rows of its list.
std::string RankingLine() {
    const UIRank* rank = Ranking();
    if (!rank) {
        return "ranking: no dialog";
    }
    return "ranking: type " + std::to_string(static_cast<int32_t>(rank->CurType())) + ", " +
           std::to_string(RankingRows()) + " rows";
}

const UIHallMainGVGBox* WarBox() {
    UIHallMain* s = UIHallMain::Instance();
    if (!s) {
        return nullptr;
    }
    for (UIHallMainComBase* com : s->AllComUI()) {
        if (const auto* group = dynamic_cast<const UIHallMainFunc*>(com)) {
            for (const eng::Ref<UIHallMainBox>& box : group->ActivityBoxes()) {
                if (const auto* war = dynamic_cast<const UIHallMainGVGBox*>(box.get())) {
                    return war;
                }
            }
        }
    }
    return nullptr;
}

/// Presses `path` with `presser` at once and says so; stops with the refusal's line when the press could not be made.
RoadStep PressAtOnce(eng::UiPresser& presser, std::string path) {
    return [&presser, path = std::move(path)](RoadSteps& s) {
        const eng::PressResult result = PressAndTell(presser, path, [&s](const std::string& line) { s.Say(line); });
        if (!result) {
            s.Say("press " + path + " refused: " + result.error().Message());
            return false;
        }
        return true;
    };
}

/// Prints the line of each dialog of `d` asked for by name since the last time (`told` of them told so far): "open
/// X" once it shows, "asked for X (not built)" when no class has the name; stops when one that has a class did not
/// show.
RoadStep PrintOpened(const NotingDialogs& d, size_t& told) {
    return [&d, &told](RoadSteps& s) {
        bool shown = true;
        for (; told < d.opened.size(); ++told) {
            shown = s.Opened(d.opened[told]) && shown;
        }
        return shown;
    };
}

/// Prints the lines of the corner groups.
bool PrintCorners(RoadSteps& s) {
    for (const std::string& line : HallRoad::CornerLines()) {
        s.Say(line);
    }
    return true;
}

/// "view NAME" of the hall's view.
std::string ViewLine() { return std::string("view ") + ViewName(HallState::Instance()->CurState); }

}  // namespace

std::string HallRoad::Line() {
    UIHallMain* s = UIHallMain::Instance();
    if (!s) {
        return {};
    }
    auto text = [](const eng::Text* t) { return t ? t->text() : std::string("-"); };
    auto badge = [](const UIHallMainRedItem* b) { return Shown(b) ? std::to_string(b->RedCnt()) : std::string("0"); };
    auto shown = [](const UIHallMainResItem* r) { return Shown(r) ? "1" : "0"; };
    return "hall: lv " + text(s->TxtUserLv()) + " " + text(s->TxtVipLv()) + ", res R1/R2/R5/R6 shown " +
           shown(s->ResR1()) + "/" + shown(s->ResR2()) + "/" + shown(s->ResR5()) + "/" + shown(s->ResR6()) +
           ", badges mail " + badge(s->MailTips()) + " shop " + badge(s->ShopRedItem());
}

std::string HallRoad::EntriesLine() {
    UIHallMain* s = UIHallMain::Instance();
    if (!s) {
        return {};
    }
    auto shown = [](const auto* w) { return Shown(w) ? "shown" : "hidden"; };
    auto text = [](const eng::Text* t) { return Shown(t) ? "\"" + t->text() + "\"" : std::string("-"); };
    return std::string("entries: gift ") + shown(s->BtnBomb()) + " timer " + text(s->TxtBombTimer()) +
           (s->BombTween() ? " shaking" : "") + ", dig " + shown(s->BtnShovel()) + ", bandit " + shown(s->BtnBandit()) +
           " tokens " + text(s->TxtTokenDropCount()) + ", seven " + shown(s->BtnSeven()) + ", limited hero " +
           shown(s->GoLimitHero()) + ", festival " + shown(s->BtnFestival()) + " timer " + text(s->TxtFestivalTimer()) +
           ", ranking " + shown(s->BtnSlgOnRank());
}

std::vector<std::string> HallRoad::CornerLines() {
    std::vector<std::string> lines;
    UIHallMain* s = UIHallMain::Instance();
    if (!s) {
        return lines;
    }
    for (UIHallMainComBase* com : s->AllComUI()) {
        const auto* group = dynamic_cast<const UIHallMainFunc*>(com);
        if (!group || group->ShowFunc().empty()) {
            continue;
        }
        std::string line = "corner " + std::to_string(static_cast<int32_t>(group->funcListPosType)) + ":";
        bool shown = false;
        for (const int32_t id : group->ShowFunc()) {
            const auto* button = dynamic_cast<const eng::Component*>(group->ItemOf(id));
            if (button && button->GameObject().ActiveSelf()) {
                const auto* function = dynamic_cast<const UIHallMainBtn*>(button);
                line += " " + std::to_string(id) + (function && Shown(function->LockMark()) ? " (locked)" : "");
                shown = true;
            }
        }
        // A group whose functions are all locked out of sight shows nothing a player could see.
        if (!shown) {
            continue;
        }
        const eng::Button* toggle = group->ToggleButton();
        line += std::string(", toggle ") + (Shown(toggle) ? "shown" : "hidden") + ", " +
                (group->IsOut() ? "expanded" : "collapsed");
        lines.push_back(std::move(line));
    }
    return lines;
}

namespace {

/// The corner group that lists function `funcId`, or null.
UIHallMainFunc* GroupListing(UIHallMain& screen, int32_t funcId) {
    for (UIHallMainComBase* com : screen.AllComUI()) {
        auto* group = dynamic_cast<UIHallMainFunc*>(com);
        if (group && std::find(group->ShowFunc().begin(), group->ShowFunc().end(), funcId) != group->ShowFunc().end()) {
            return group;
        }
    }
    return nullptr;
}

/// The press path of function `funcId`'s shown button ("goRoot/goTopLeft/_goActivityContent/#2"): its place among
/// the shown buttons of its row; empty while it is not shown.
std::string FunctionButtonPath(UIHallMain& screen, const UIHallMainFunc& group, int32_t funcId) {
    const auto* button = dynamic_cast<const eng::Component*>(group.ItemOf(funcId));
    const eng::SceneObject* row = button ? button->GameObject().parent() : nullptr;
    if (!row || !button->GameObject().ActiveInHierarchy()) {
        return {};
    }
    int index = 0;
    for (size_t i = 0; i < row->ChildCount(); ++i) {
        const eng::SceneObject* c = row->GetChild(i);
        if (c == &button->GameObject()) {
            // The function's cell takes presses on its clickable area, a child of the cell.
            const eng::Button* area = c->GetComponentInChildren<eng::Button>();
            const std::string rowPath = RoadSteps::PathBelow(*row, &screen.GameObject());
            const std::string areaPath = area ? RoadSteps::PathBelow(area->GameObject(), c) : std::string();
            if (rowPath.empty() || (area && &area->GameObject() != c && areaPath.empty())) {
                return {};
            }
            return rowPath + "/#" + std::to_string(index) + (areaPath.empty() ? "" : "/" + areaPath);
        }
        if (c->IsAlive() && c->ActiveSelf()) {
            ++index;
        }
    }
    return {};
}

}  // namespace

bool HallRoad::PressFunction(RoadSteps& steps, int32_t funcId) {
    const std::string what = "function " + std::to_string(funcId);
    UIHallMain* screen = nullptr;
    UIHallMainFunc* group = nullptr;
    if (!steps.Wait(
            [&] {
                screen = UIHallMain::Instance();
                group = screen && screen->IsShow() ? GroupListing(*screen, funcId) : nullptr;
                return group != nullptr;
            },
            "corner group listing " + what)) {
        return false;
    }
    if (FunctionButtonPath(*screen, *group, funcId).empty() && !group->IsOut()) {
        // Past the first few, a collapsed group shows its functions only once its toggle expands it.
        const std::string toggle = RoadSteps::PathBelow(group->GameObject(), &screen->GameObject()) + "/btnFuncOut";
        if (!steps.Press(toggle)) {
            return false;
        }
    }
    std::string path;
    if (!steps.Wait(
            [&] {
                path = FunctionButtonPath(*screen, *group, funcId);
                return !path.empty() && !group->IsInAnim();
            },
            what + "'s button")) {
        return false;
    }
    return steps.Press(path);
}

std::string HallRoad::WarBoxLine() {
    const UIHallMainGVGBox* war = WarBox();
    if (!war) {
        return "war box none";
    }
    auto text = [](const eng::Text* t) { return t ? "\"" + t->text() + "\"" : std::string("-"); };
    return std::string("war box ") + (Shown(war) ? "shown " + text(war->NameText()) : std::string("hidden"));
}

int HallRoad::Run(eng::Engine& engine) {
    using namespace road;
    RoadSteps steps(engine, kStepSeconds, "hall");
    // The hall's own buttons are pressed at once, a click stepping one frame on the real-time clock.
    const auto frames = [&engine](double seconds) { RunRealTimeFrames(engine, seconds, [] { return false; }); };
    eng::UiPresser presser([frames] { frames(kFrameStep); }, frames);
    const auto pressAtOnce = [&presser](std::string path) { return PressAtOnce(presser, std::move(path)); };
    DialogsInFront dialogs;
    NotingDialogs& noting = *dialogs.noting;
    size_t told = 0;
    const RoadStep opened = PrintOpened(noting, told);
    UIHallMain* screen = nullptr;
    // The alliance's record brings its war in the sign-up stage: the top-right box shows it, and its pop-up waits
    // for the hall's arrival pop-ups, of which the month card's is still up.
    // A month card's pop-up already shown today (a second run on the same settings) holds nothing back, and the
    // war pop-up may be up before the road looks.
    const auto warPopUpOpened = [&noting] {
        return std::find(noting.opened.begin(), noting.opened.end(), UIHallMainGVGBox::kPopUp) != noting.opened.end() ||
               noting.IsUIOpen(UIHallMainGVGBox::kPopUp);
    };
    const auto topLeftExpanded = [&] {
        for (UIHallMainComBase* com : screen->AllComUI()) {
            const auto* group = dynamic_cast<const UIHallMainFunc*>(com);
            if (group && group->funcListPosType == EMainFuncPos::TopLeft) {
                return group->IsOut() && !group->IsInAnim();
            }
        }
        return false;
    };
    TcpNetwork& network = GameConnector::Instance()->Network();
    // Says "-> COMMAND" when a request of `command` waits for its answer.
    const auto sentNow = [&network](std::string command) {
        return [&network, command = std::move(command)](RoadSteps& s) {
            if (network.IsWaittingMsg(command)) {
                s.Say("-> " + command);
            }
            return true;
        };
    };
    std::string tipBefore;
    return steps.Run({
        // The hall asks for the own alliance and the mail as it opens.
        Wait(
            [] {
                return UIHallMain::Instance() && AllianceMgr::Instance()->GetMineAllianceRank() > 0 &&
                       MailMgr::Instance()->GetMailRedCnt() > 0;
            },
            "hall screen with the alliance and the mail"),
        Do([&] { screen = UIHallMain::Instance(); }),
        road::Line(Line),

        // The activity entries follow the activity configuration's arrival; the due online gift shakes.
        Wait([&] { return Shown(screen->BtnSeven()) && screen->BombTween(); }, "activity entries"),
        road::Line(EntriesLine),

        Wait([] { return Shown(WarBox()); }, "war box"),
        road::Line([&] { return WarBoxLine() + ", pop-up " + (warPopUpOpened() ? "open" : "waiting"); }),
        // The month card's pop-up holds back the war box's: the road closes it as a player would.
        [&](RoadSteps& s) {
            return !noting.IsUIOpen(kMonthCardFace) || s.Go({Press(std::string(kMonthCardFace) + "/btnClose"),
                                                             Say(std::string("close ") + kMonthCardFace)});
        },
        Wait(warPopUpOpened, "war pop-up"),
        opened,

        // The corner groups: a collapsed one shows four of its functions and the toggle, which expands it.
        PrintCorners,
        Press("goRoot/goTopLeft/btnFuncOut"),
        Wait(topLeftExpanded, "expanded corner"),
        PrintCorners,

        // The seven-day entry opens its event as a player opens it; the road closes it again.
        pressAtOnce("btnSeven"),
        opened,
        road::Line(SevenLine),
        Press("UISevenSignDialog/btnClose"),
        // The ranking button opens the rankings on their first tab; the rows follow the server's reply.
        pressAtOnce("btnRank"),
        opened,
        Wait([] { return RankingRows() > 0; }, "ranking rows"),
        road::Line(RankingLine),
        Press("UIRank/btnClose"),

        pressAtOnce("imgCircleBg"),
        road::Line([&] {
            return std::string("head pop-up ") + (Shown(screen->GoPopInfo()) ? "shown" : "hidden") + ", leave button " +
                   (Shown(screen->GoUnionExit()) ? "shown" : "hidden");
        }),

        // The mail button opens the mailbox; the road closes it again before it goes on.
        pressAtOnce("btnEmail"),
        opened,
        Press("UIHallMail/btnClose"),
        Wait([&] { return !noting.IsUIOpen("UIHallMail"); }, "closed mailbox"),

        pressAtOnce("btnFight"),
        road::Line(ViewLine),
        pressAtOnce("btnRefresh"),
        sentNow("game.getBattlePlayerList"),
        Wait([&] { return !network.IsWaittingMsg("game.getBattlePlayerList"); }, "player list"),

        pressAtOnce("btnHome"),
        road::Line(ViewLine),

        pressAtOnce("btnExitUnion"),
        [&](RoadSteps& s) {
            for (const std::string& content : noting.asked) {
                s.Say("confirm \"" + content + "\"");
            }
            return true;
        },
        Wait([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }, "confirmation"),
        Do([&] { tipBefore = UIPopupTips::tips(); }),
        pressAtOnce("UIPopupDialog/btn1"),
        sentNow("union.Leave"),
        Wait([&] { return UIPopupTips::tips() != tipBefore; }, "leave reply"),
        road::Line([] { return "tip \"" + UIPopupTips::tips() + "\""; }),

        // The server's reward notice comes while the screen is shown, and is shown at once.
        Wait([&] { return !noting.messages.empty(); }, "reward notice"),
        road::Line([&] { return "message " + noting.messages.front(); }),
    });
}

}  // namespace wendle::app
