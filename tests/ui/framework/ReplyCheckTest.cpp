// The reply checks every manager's handler starts with: the lines of a lost exchange and of a
// missing reply at the manager's level, a refusal's code tip, and the typed reply of a success.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/MsgCode.h"
#include "support/DebugSwitch.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/ReplyCheck.h"
#include "ui/framework/UIPopupTips.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

/// A reply class of the test's own, so the typed read can tell it from the base record.
struct TestRsp : CSTcpMsgRsp {};
struct OtherRsp : CSTcpMsgRsp {};

std::shared_ptr<CSTcpMsg> Exchange(std::optional<int32_t> code) {
    auto msg = std::make_shared<CSTcpMsg>();
    if (code) {
        auto rsp = std::make_shared<TestRsp>();
        rsp->code = *code;
        msg->Rsp = std::move(rsp);
    }
    return msg;
}

class ReplyCheckTest : public PopupTest {
protected:
    ReplyCheckTest() {
        EXPECT_TRUE(wendle::test::SetDebugSwitch(true));
        texts.texts["error_tips_5"] = "five went wrong";
    }
};

TEST_F(ReplyCheckTest, ALostOrMissingReplyIsLoggedAtTheManagersLevelARefusalTipsItsCodeAndASuccessGivesTheReply) {
    struct Case {
        const char* what;
        std::shared_ptr<CSTcpMsg> msg;
        ReplyLog log;
        ReplyStatus status;
        std::optional<std::pair<eng::LogType, std::string>> line;  // the one line written, if any
        bool tipped;                                               // the refusal's text replaced the tip on screen
        void (*codeTip)(int32_t) = nullptr;                        // the handler's own tip; null: the floating tip's
    };
    const Case cases[] = {
        {"lost exchange, debug error", nullptr, ReplyLog::DebugError, ReplyStatus::Lost,
         std::pair{eng::LogType::Error, std::string("Req Test Out")}, false},
        {"lost exchange, warning", nullptr, ReplyLog::Warning, ReplyStatus::Lost,
         std::pair{eng::LogType::Warning, std::string("Req Test Out")}, false},
        {"lost exchange, a developer's line", nullptr, ReplyLog::Debug, ReplyStatus::Lost, std::nullopt, false},
        {"missing reply, debug error", Exchange(std::nullopt), ReplyLog::DebugError, ReplyStatus::Missing,
         std::pair{eng::LogType::Error, std::string("Req Test Error")}, false},
        {"missing reply, warning", Exchange(std::nullopt), ReplyLog::Warning, ReplyStatus::Missing,
         std::pair{eng::LogType::Warning, std::string("Req Test Error")}, false},
        {"code 0", Exchange(0), ReplyLog::DebugError, ReplyStatus::Ok, std::nullopt, false},
        {"code 5", Exchange(5), ReplyLog::DebugError, ReplyStatus::Refused, std::nullopt, true},
        {"code 5, warning", Exchange(5), ReplyLog::Warning, ReplyStatus::Refused, std::nullopt, true},
        // A handler that shows nothing for a refusal passes the no-tip.
        {"code 5, no tip", Exchange(5), ReplyLog::DebugError, ReplyStatus::Refused, std::nullopt, false,
         &ReplyCheck::NoTip},
    };
    ASSERT_EQ(MsgCode::TipKey(5), "error_tips_5") << "the tip of code 5 is its table text";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIPopupTips::Show("before", 0);
        std::vector<std::pair<eng::LogType, std::string>> lines;
        eng::Subscription listen = eng::Logger::AddListener(
            [&](eng::LogType type, std::string_view text) { lines.emplace_back(type, std::string(text)); });
        const ReplyCheck check{"Req Test Out", "Req Test Error", c.log, c.codeTip};
        EXPECT_EQ(check.Check(c.msg), c.status);
        if (c.line) {
            EXPECT_EQ(lines, (std::vector<std::pair<eng::LogType, std::string>>{*c.line}));
        } else {
            EXPECT_TRUE(lines.empty()) << lines.front().second;
        }
        EXPECT_EQ(UIPopupTips::tips(), c.tipped ? "five went wrong" : "before");
        // The typed reply comes only of a success, and only as its own class.
        EXPECT_EQ(check.Reply<TestRsp>(c.msg) != nullptr, c.status == ReplyStatus::Ok);
        EXPECT_EQ(check.Succeeded(c.msg), c.status == ReplyStatus::Ok);
    }
    const ReplyCheck check{"out", "error"};
    EXPECT_EQ(check.Reply<OtherRsp>(Exchange(0)), nullptr) << "a reply of another class is not given";
}

}  // namespace
}  // namespace wendle::test
