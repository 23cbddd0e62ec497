// The mail road as a player walks it: the report tabs, the mail pages, the claims and a report's share; its
// transcript, twice.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/wendle/ProgramRun.h"

namespace wendle::test {
namespace {

// The hall's mail button opens the mailbox on the attack reports, the cross-server event's report merged in newest
// first; the defence tab asks for type 0 of both groups. The mail tab pages 31 mails as 30 and 1 and back; the first
// claim answers with its rewards and puts the mail behind every unclaimed one, the second is refused and the mailbox
// comes again. Back on the attack reports, the first report with a replay is shared with the typed message. The same
// lines on a second run.
TEST(WendleProgramTest, TheMailRoadReadsTheReportsPagesTheMailClaimsAndSharesAReport) {
    const std::vector<std::string> transcript = {
        "road mail: press btnEmail",
        R"(road mail: -> game.getBattleLogHandler {"type":1,"group":1})",
        R"(road mail: -> game.getBattleLogHandler {"type":1,"group":20009})",
        "road mail: attack reports: 3 (a1, a3, a2)",
        "road mail: press UIHallMail/goTabs/Tab0",
        R"(road mail: -> game.getBattleLogHandler {"type":0,"group":1})",
        R"(road mail: -> game.getBattleLogHandler {"type":0,"group":20009})",
        "road mail: defence reports: 3 (d1, d3, d2)",
        "road mail: press UIHallMail/goTabs/Tab2",
        "road mail: mail page 1/2: 30 mails, 101 to 130",
        "road mail: press UIHallMail/btnPageAdd",
        "road mail: mail page 2/2: 1 mail, 131",
        "road mail: press UIHallMail/btnPageDec",
        "road mail: mail page 1/2: 30 mails, 101 to 130",
        "road mail: press UIHallMail/ScrollView2/Viewport/Content/#0/goAwardContainer/btnGet \"text 1\"",
        R"(road mail: -> mail.ReceiveMail {"mail_id":101})",
        "road mail: mail.ReceiveMail 101 -> code 0, rewards \"Coins\" x10, \"Oil\" x1",
        "road mail: mail page 1/2: 30 mails, 102 to 131",
        "road mail: press UIHallMail/ScrollView2/Viewport/Content/#0/goAwardContainer/btnGet \"text 2\"",
        R"(road mail: -> mail.ReceiveMail {"mail_id":102})",
        "road mail: mail.ReceiveMail 102 -> refused (code 9), nothing shown",
        "road mail: mail.GetPlayerMail again -> code 0, 31 mails",
        "road mail: press UIHallMail/goTabs/Tab1",
        R"(road mail: -> game.getBattleLogHandler {"type":1,"group":1})",
        R"(road mail: -> game.getBattleLogHandler {"type":1,"group":20009})",
        "road mail: attack reports: 3 (a1, a3, a2)",
        "road mail: press UIHallMail/svfScrollView/ScrollView/Viewport/Content/item_0/_btnShare",
        "road mail: press UIShareLogDialog/inputField",
        "road mail: type \"well played\" into UIShareLogDialog/inputField",
        "road mail: press UIShareLogDialog/btnSend",
        R"(road mail: -> game.shareBattleLog {"message":"well played","id":"a1"})",
        "road mail: game.shareBattleLog a1 -> code 0"};
    for (size_t run = 0; run < 2; ++run) {
        const ProgramRun road = RunWendle({"--road", "mail", "--seconds", kLoginRunSeconds});
        ExpectRoadTranscript(road, transcript, run);
        EXPECT_EQ(Find(road.output, "[WARN]"), std::string::npos) << road.output;
    }
}

}  // namespace
}  // namespace wendle::test
