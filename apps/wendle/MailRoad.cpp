// The mail road: the hall's mail button opens the mailbox on the attack reports, the defence tab shows the defence
// reports, the mail tab pages through the mailbox, and a mail's rewards are claimed, then a claim the server refuses
// makes the mailbox come again; back on the attack reports, a report is shared into the alliance with a typed
// message.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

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

using namespace road;

constexpr const char* kLogs = "game.getBattleLogHandler";
constexpr const char* kClaim = "mail.ReceiveMail";
constexpr const char* kMailbox = "mail.GetPlayerMail";
constexpr const char* kShare = "game.shareBattleLog";

UIHallMail* Dialog() { return RoadSteps::Dialog<UIHallMail>(); }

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
/// reports.
RoadStep Reports(size_t sent, std::string tab) {
    return [sent, tab = std::move(tab)](RoadSteps& s) {
        return s.Go({
            Wait([&s, sent] { return s.Sent(kLogs) >= sent && s.frames.Answered(kLogs); }, tab + " report replies"),
            PrintSent(kLogs),
            Check([] { return Dialog() != nullptr; }, "no mail dialog"),
            Line([&tab] { return ReportsLine(*Dialog(), tab); }),
        });
    };
}

/// Presses `button` and waits for the dialog's mail page to change from the one shown before.
RoadStep TurnPage(std::string button) {
    return [button = std::move(button)](RoadSteps& s) {
        const int32_t page = Dialog()->CurPage();
        return s.Press(button) && s.Wait([page] { return Dialog()->CurPage() != page; }, "another mail page");
    };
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
        if (row && row->Config() && Shown(row) && Shown(row->ShareButton())) {
            return row;
        }
    }
    return nullptr;
}

/// Claims the first claimable mail of the page by its claim button and prints the answer.
RoadStep Claim() {
    return [](RoadSteps& s) {
        UIMailItem* row = Dialog() ? Claimable(*Dialog()) : nullptr;
        if (!row) {
            s.Say("no claimable mail");
            return false;
        }
        const int64_t id = row->Mail()->id;
        const size_t before = s.Sent(kClaim);
        return s.Go({
            Press([row] { return &row->btnGet->GameObject(); }, "claim button"),
            Wait([&s, before] { return s.Sent(kClaim) > before && s.frames.Answered(kClaim); },
                 std::string(kClaim) + " reply"),
            PrintSent(kClaim),
            Line([&s, id] {
                const std::string code = s.frames.LastCode(kClaim);
                return std::string(kClaim) + " " + std::to_string(id) + " -> " + s.Outcome(kClaim) +
                       (code == "0" ? ", rewards " + RoadSteps::Rewards(s.frames.replies[kClaim].back(), "rewards")
                                    : "");
            }),
        });
    };
}

}  // namespace

int MailRoad::Run(eng::Engine& engine) {
    RoadSteps steps(engine, kStepSeconds, "mail");
    const RoadStep page = Line([] { return PageLine(*Dialog()); });
    size_t fetched = 0;
    std::string report;
    return steps.Run({
        Wait([] { return MailMgr::Instance()->GetMailList().size() > 0; }, "mailbox"),
        Press("btnEmail"),
        Wait([] { return Dialog() != nullptr; }, "mail dialog"),
        // The attack reports come first, the cross-server event's merged in; then the defence reports.
        Reports(2, "attack"),
        Press("UIHallMail/goTabs/Tab0"),
        Reports(4, "defence"),

        // The mailbox, thirty mails a page: forward to the last page and back.
        Press("UIHallMail/goTabs/Tab2"),
        Wait([] { return Dialog() && Dialog()->Tab() == UIHallMail::kMailTab; }, "mail tab"),
        page,
        TurnPage("UIHallMail/btnPageAdd"),
        page,
        TurnPage("UIHallMail/btnPageDec"),
        page,

        // A claim: its rewards, and the mail behind every unclaimed one on the page shown anew.
        Claim(),
        Wait([] { return Dialog() && Dialog()->ShownMails().size() > 0 && Claimable(*Dialog()) != nullptr; },
             "mail page after the claim"),
        page,
        // A claim the server refuses: the mailbox is fetched again.
        Do([&] { fetched = steps.Sent(kMailbox); }),
        Claim(),
        Wait([&] { return steps.Sent(kMailbox) > fetched && steps.frames.Answered(kMailbox); }, "mailbox again"),
        Line([&] {
            return std::string(kMailbox) + " again -> code " + steps.frames.LastCode(kMailbox) + ", " +
                   std::to_string(MailMgr::Instance()->GetMailList().size()) + " mails";
        }),

        // A report with a replay shared into the alliance with a typed message.
        Press("UIHallMail/goTabs/Tab1"),
        Reports(6, "attack"),
        [&](RoadSteps& s) {
            UILogsItem* row = Dialog() ? Shareable(*Dialog()) : nullptr;
            if (!row) {
                s.Say("no report to share");
                return false;
            }
            report = row->Config()->id;
            return s.Press(*row->ShareButton());
        },
        Shown<UIShareLogDialog>("share dialog"),
        Press("UIShareLogDialog/inputField"),
        Type("well played"),
        Press("UIShareLogDialog/btnSend"),
        Request(kShare),
        Wait([&] { return steps.frames.Answered(kShare); }, std::string(kShare) + " reply"),
        Line([&] { return std::string(kShare) + " " + report + " -> code " + steps.frames.LastCode(kShare); }),
    });
}

}  // namespace wendle::app
