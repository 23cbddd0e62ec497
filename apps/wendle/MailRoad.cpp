// The mail road: the hall's mail button opens the mailbox on the attack reports, the defence tab shows the defence
// reports, the mail tab pages through the mailbox, and a mail's rewards are claimed, then a claim the server refuses
// makes the mailbox come again; back on the attack reports, a report is shared into the alliance with a typed
// message.
#include <cstddef>
#include <cstdint>
#include <string>

#include "alliance/MailMgr.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/ChatRecords.gen.h"
#include "player/ui/mail/UIHallMail.h"
#include "player/ui/mail/UILogsItem.h"
#include "player/ui/mail/UIMailItem.h"
#include "player/ui/mail/UIShareLogDialog.h"
#include "RoadFrames.h"
#include "Roads.h"
#include "RoadSteps.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace wendle::app {
namespace {

constexpr const char* kLogs = "game.getBattleLogHandler";
constexpr const char* kClaim = "mail.ReceiveMail";
constexpr const char* kMailbox = "mail.GetPlayerMail";
constexpr const char* kShare = "game.shareBattleLog";

void Print(const std::string& line) { RoadSteps::PrintLine("mail", line); }

UIHallMail* Dialog() { return RoadSteps::Dialog<UIHallMail>(); }

/// "kind 21 x10, kind 22 x1": the kinds and amounts of the reward list of `reply`.
std::string Rewards(const std::string& reply) {
    std::string out;
    for (const RoadSteps::RewardEntry& r : RoadSteps::RewardEntries(reply, "rewards")) {
        out += (out.empty() ? "" : ", ") + ("kind " + r.type) + " x" + r.number;
    }
    return out.empty() ? "none" : out;
}

/// "attack reports: 3 (a1, a3, a2)": the open report tab's reports in the list's order.
std::string ReportsLine(const UIHallMail& dialog, const std::string& tab) {
    std::string ids;
    for (const auto& log : dialog.Logs()) {
        ids += (ids.empty() ? "" : ", ") + log->id;
    }
    return tab + " reports: " + std::to_string(dialog.Logs().size()) + " (" + ids + ")";
}

/// "mail page 1/2: 30 mails, 101 to 130": the page shown, its mail count and its first and last mail.
std::string PageLine(const UIHallMail& dialog) {
    const auto& mails = dialog.ShownMails();
    std::string line = "mail page " + std::to_string(dialog.CurPage() + 1) + "/" + std::to_string(dialog.PageCount()) +
                       ": " + std::to_string(mails.size()) + (mails.size() == 1 ? " mail" : " mails");
    if (!mails.empty()) {
        line += ", " + std::to_string(mails.front()->id);
        if (mails.size() > 1) {
            line += " to " + std::to_string(mails.back()->id);
        }
    }
    return line;
}

/// Waits for the report requests to reach `sent` and for every one to be answered, then prints them and the tab's
/// reports; false when a step did not come.
bool PrintReports(RoadSteps& steps, size_t sent, const std::string& tab) {
    if (!steps.Wait([&] { return steps.Sent(kLogs) >= sent && steps.frames.Answered(kLogs); },
                    tab + " report replies")) {
        return false;
    }
    steps.PrintSent(kLogs);
    if (!Dialog()) {
        Print("no mail dialog");
        return false;
    }
    Print(ReportsLine(*Dialog(), tab));
    return true;
}

/// The shown row of the first mail on the page whose rewards are still to take, or null.
UIMailItem* Claimable(const UIHallMail& dialog) {
    for (const auto& row : dialog.MailItems()) {
        if (row && Shown(row.get()) && row->Mail() && !row->Mail()->reward.empty() && !row->Mail()->is_award &&
            Shown(row->btnGet.get())) {
            return row.get();
        }
    }
    return nullptr;
}

/// The first shown report row whose share button shows, or null.
UILogsItem* Shareable(const UIHallMail& dialog) {
    ScrollViewFiller* list = dialog.LogList();
    for (size_t i = 0; list && i < list->ActiveItems.size(); ++i) {
        UILogsItem* row = list->ActiveItems[i].As<UILogsItem>();
        if (row && row->Config() && Shown(row) && Shown(row->_btnShare.get())) {
            return row;
        }
    }
    return nullptr;
}

/// Claims the first claimable mail of the page by its claim button and prints the answer; false when a step did not
/// come.
bool Claim(RoadSteps& steps) {
    UIMailItem* row = Dialog() ? Claimable(*Dialog()) : nullptr;
    if (!row) {
        Print("no claimable mail");
        return false;
    }
    const int64_t id = row->Mail()->id;
    const size_t before = steps.Sent(kClaim);
    if (!steps.Press(*row->btnGet) ||
        !steps.Wait([&] { return steps.Sent(kClaim) > before && steps.frames.Answered(kClaim); },
                    std::string(kClaim) + " reply")) {
        return false;
    }
    steps.PrintSent(kClaim);
    const std::string code = steps.frames.LastCode(kClaim);
    Print(std::string(kClaim) + " " + std::to_string(id) + " -> code " + code +
          (code == "0" ? ", rewards " + Rewards(steps.frames.replies[kClaim].back()) : ""));
    return true;
}

}  // namespace

int MailRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, Print);

    if (!steps.Wait([] { return MailMgr::Instance()->GetMailList().size() > 0; }, "mailbox") ||
        !steps.Press("btnEmail") || !steps.Wait([] { return Dialog() != nullptr; }, "mail dialog")) {
        return 1;
    }
    // The attack reports come first, the cross-server event's merged in; then the defence reports.
    if (!PrintReports(steps, 2, "attack") || !steps.Press("UIHallMail/goTabs/Tab0") ||
        !PrintReports(steps, 4, "defence")) {
        return 1;
    }

    // The mailbox, thirty mails a page: forward to the last page and back.
    if (!steps.Press("UIHallMail/goTabs/Tab2") ||
        !steps.Wait([] { return Dialog() && Dialog()->Tab() == UIHallMail::kMailTab; }, "mail tab")) {
        return 1;
    }
    Print(PageLine(*Dialog()));
    for (const char* button : {"UIHallMail/btnPageAdd", "UIHallMail/btnPageDec"}) {
        const int32_t page = Dialog()->CurPage();
        if (!steps.Press(button) || !steps.Wait([&] { return Dialog()->CurPage() != page; }, "another mail page")) {
            return 1;
        }
        Print(PageLine(*Dialog()));
    }

    // A claim: its rewards, and the mail behind every unclaimed one on the page shown anew.
    if (!Claim(steps)) {
        return 1;
    }
    if (!steps.Wait([] { return Dialog() && Dialog()->ShownMails().size() > 0 && Claimable(*Dialog()) != nullptr; },
                    "mail page after the claim")) {
        return 1;
    }
    Print(PageLine(*Dialog()));
    // A claim the server refuses: the mailbox is fetched again.
    const size_t fetched = steps.Sent(kMailbox);
    if (!Claim(steps) || !steps.Wait([&] { return steps.Sent(kMailbox) > fetched && steps.frames.Answered(kMailbox); },
                                     "mailbox again")) {
        return 1;
    }
    Print(std::string(kMailbox) + " again -> code " + steps.frames.LastCode(kMailbox) + ", " +
          std::to_string(MailMgr::Instance()->GetMailList().size()) + " mails");

    // A report with a replay shared into the alliance with a typed message.
    if (!steps.Press("UIHallMail/goTabs/Tab1") || !PrintReports(steps, 6, "attack")) {
        return 1;
    }
    UILogsItem* row = Dialog() ? Shareable(*Dialog()) : nullptr;
    if (!row) {
        Print("no report to share");
        return 1;
    }
    const std::string report = row->Config()->id;
    if (!steps.Press(*row->_btnShare) ||
        !steps.Wait([] { return RoadSteps::Dialog<UIShareLogDialog>() != nullptr; }, "share dialog") ||
        !steps.Press("UIShareLogDialog/inputField")) {
        return 1;
    }
    steps.Type("well played");
    if (!steps.Press("UIShareLogDialog/btnSend") || !steps.Request(kShare) ||
        !steps.Wait([&] { return steps.frames.Answered(kShare); }, std::string(kShare) + " reply")) {
        return 1;
    }
    Print(std::string(kShare) + " " + report + " -> code " + steps.frames.LastCode(kShare));
    return 0;
}

}  // namespace wendle::app
