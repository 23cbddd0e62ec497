// The payment road as a player walks it (the hall's charge button, a pack's row bought through the host and counted on
// the device): its transcript.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/wendle/ProgramRun.h"

namespace wendle::test {
namespace {

// The road's store lets the purchase through (its default host script): the server credits it once the store told
// it so, and the screen shows one success tip. Every run starts on a fresh device of its own, so the counts are the
// first purchase's; on one device given by --sandbox they go on. A store that cancels shows its tip, and the server,
// which was told nothing, credits nothing.
TEST(WendleProgramTest, ThePaymentRoadBuysAPackAndCountsItsReportOnTheDevice) {
    const auto transcript = [](int cnt) {
        const std::string n = std::to_string(cnt);
        return std::vector<std::string>{"road payment: charge: 5 items",
                                        "road payment: press btnCharge",
                                        "road payment: press UICharge/svfCharge/goContent/UIChargeItem(Clone)/_btnBg",
                                        R"(road payment: -> game.createChargeOrder {"productId":7})",
                                        "road payment: <- game.createChargeOrder code 0",
                                        "road payment: host: doPay(<text>)",
                                        R"(road payment: tip "Purchase successful")",
                                        "road payment: pay: cnt " + n + ", total " + std::to_string(600 * cnt),
                                        "road payment: event payCnt_" + n + "_600",
                                        "road payment: event payCnt_" + n,
                                        "road payment: event payTotal_MoreThan6"};
    };
    const std::vector<std::string> args = {"--road", "payment", "--seconds", kLoginRunSeconds};
    ExpectRoadTranscript(RunWendle(args), transcript(1), 0);
    ExpectRoadTranscript(RunWendle(args), transcript(1), 1);

    std::string device = (std::filesystem::temp_directory_path() / "wendle-pay-XXXXXX").string();
    ASSERT_NE(::mkdtemp(device.data()), nullptr);
    std::vector<std::string> kept = args;
    kept.insert(kept.end(), {"--sandbox", device});
    std::vector<std::string> verbose = kept;
    verbose.push_back("--verbose");
    const ProgramRun first = RunWendle(verbose);
    const ProgramRun again = RunWendle(kept);
    std::error_code ec;
    std::filesystem::remove_all(device, ec);
    ExpectRoadTranscript(first, transcript(1), 2);
    ExpectRoadTranscript(again, transcript(2), 3);
    EXPECT_NE(Find(first.output, "\nhost: doPay(<text>)\n"), std::string::npos) << first.output;
    for (const char* secret : {"ORD-7-0001", "pay.invalid", "sig=a1b2", "\"pname\"", "\"msg\":\"success\""}) {
        EXPECT_EQ(Find(first.output, secret), std::string::npos) << secret << "\n" << first.output;
    }
    const size_t credit = Find(first.output, "<- ntf.charge seq=0 code=0 push");
    EXPECT_NE(credit, std::string::npos) << first.output;
    EXPECT_EQ(Find(first.output, "<- ntf.charge", credit + 1), std::string::npos) << "one credit\n" << first.output;

    const std::string cancelling = WriteFile("pay-cancel.json", R"({"answers": {"doPay": {"none": true,
        "then": [{"callback": "OnPay", "arg": "{\"msg\":\"cancel\"}", "frames": 5}]}}})");
    std::vector<std::string> cancelled = args;
    cancelled.insert(cancelled.end(), {"--host-script", cancelling, "--verbose"});
    const ProgramRun refused = RunWendle(cancelled);
    ExpectRoadTranscript(refused,
                         {"road payment: charge: 5 items", "road payment: press btnCharge",
                          "road payment: press UICharge/svfCharge/goContent/UIChargeItem(Clone)/_btnBg",
                          R"(road payment: -> game.createChargeOrder {"productId":7})",
                          "road payment: <- game.createChargeOrder code 0", "road payment: host: doPay(<text>)",
                          R"(road payment: tip "Purchase cancelled")", "road payment: no credit: pay cnt 0, total 0"},
                         4);
    EXPECT_EQ(Find(refused.output, "<- ntf.charge"), std::string::npos) << refused.output;
}

}  // namespace
}  // namespace wendle::test
