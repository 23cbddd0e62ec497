// The payment road as a player walks it (the hall's charge button, a pack's row bought through the host and counted on
// the device): its transcript.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/wendle/ProgramRun.h"
#include "support/TestPaths.h"

namespace wendle::test {
namespace {

TEST(WendleProgramTest, ThePaymentRoadBuysAPackAndCountsItsReportOnTheDevice) {
    const std::string scenario = eng::test::SourceDir() + "/testdata/server/payment.json";
    const std::string host = eng::test::SourceDir() + "/testdata/host/pay-success.json";
    const auto transcript = [](int cnt) {
        const std::string n = std::to_string(cnt);
        return std::vector<std::string>{"road payment: charge: 5 items",
                                        "road payment: press btnCharge",
                                        "road payment: press UICharge/UIChargeItem(Clone)/_btnBg",
                                        R"(road payment: -> game.createChargeOrder {"productId":7})",
                                        "road payment: <- game.createChargeOrder code 0",
                                        "road payment: host: doPay(<text>)",
                                        R"(road payment: tip "Purchase successful")",
                                        R"(road payment: tip "Purchase successful")",
                                        "road payment: pay: cnt " + n + ", total " + std::to_string(600 * cnt),
                                        "road payment: event payCnt_" + n + "_600",
                                        "road payment: event payCnt_" + n,
                                        "road payment: event payTotal_MoreThan6"};
    };
    const std::vector<std::string> args = {"--scenario", scenario,  "--host-script", host,
                                           "--road",     "payment", "--seconds",     kLoginRunSeconds};
    ExpectRoadTranscript(RunWendle(args), transcript(1), 0);
    ExpectRoadTranscript(RunWendle(args), transcript(1), 1);  // a fresh folder of its own

    std::string tmp = (std::filesystem::temp_directory_path() / "wendle-pay-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmp.data()), nullptr);
    const char* before = std::getenv("TMPDIR");
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    ::setenv("TMPDIR", tmp.c_str(), 1);
    std::vector<std::string> verbose = args;
    verbose.push_back("--verbose");
    const ProgramRun first = RunWendle(verbose);
    const ProgramRun again = RunWendle(args);
    if (saved) {
        ::setenv("TMPDIR", saved->c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
    std::error_code ec;
    std::filesystem::remove_all(tmp, ec);

    ExpectRoadTranscript(first, transcript(1), 2);
    ExpectRoadTranscript(again, transcript(2), 3);
    EXPECT_NE(Find(first.output, "\nhost: doPay(<text>)\n"), std::string::npos) << first.output;
    EXPECT_NE(Find(first.output, "charge: 5 items"), std::string::npos) << first.output;
    for (const char* secret : {"ORD-7-0001", "pay.invalid", "sig=a1b2", "\"pname\"", "\"msg\":\"success\""}) {
        EXPECT_EQ(Find(first.output, secret), std::string::npos) << secret << "\n" << first.output;
    }
}

}  // namespace
}  // namespace wendle::test
