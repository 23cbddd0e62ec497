// Fuzz target: a chat message as the server sends it, mapped by the record mapper, then its battle-share card as the
// chat cell works it out. The card is refused below 8 arguments or with a side, badge or star count that is not a
// 32-bit decimal; otherwise its texts are made of the arguments as given, its stars stay in 0..3, and the replay
// comes only with a ninth argument.
#include "base/dialogs/chat/ChatShareCard.h"

#include <string>

#include "engine/core/Result.h"
#include "engine/json/ReadLimits.h"
#include "engine/json/RecordMapper.h"
#include "net/records/ChatRecords.gen.h"
#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CJsonChatMessage msg;
    eng::json::ReadOptions options;
    options.limits.maxElements = 4096;
    if (!eng::json::ReadRecord(fuzz::AsText(data, size), CJsonChatMessage::Schema(), &msg, options)) {
        return 0;
    }
    const eng::Result<ChatShareCardView> card = ChatShareCard::Parse(msg.args);
    const bool numbers = msg.args.size() >= ChatShareCard::kMinArgs && ChatShareCard::ParseInt(msg.args[0]) &&
                         ChatShareCard::ParseInt(msg.args[3]) && ChatShareCard::ParseInt(msg.args[6]);
    fuzz::Check(card.ok() == numbers, "a card is made exactly when its arguments fit");
    if (card) {
        const ChatShareCardView& v = card.value();
        fuzz::Check(v.stars >= 0 && v.stars <= ChatShareCardView::kStarCount, "stars stay on the card");
        fuzz::Check(v.playerName == "[S" + msg.args[1] + "]" + msg.args[2], "the name is the arguments as given");
        fuzz::Check(v.damage == std::string(12, ' ') + msg.args[5] + "%", "the damage is the argument as given");
        fuzz::Check(v.reward == std::string(4, ' ') + msg.args[7], "the reward is the argument as given");
        fuzz::Check(v.canReview == (msg.args.size() >= ChatShareCard::kReplayArgs), "a replay needs a ninth argument");
        fuzz::Check(!v.canReview || v.replayPath == msg.args[8], "the replay path is the ninth argument");
        fuzz::Check(v.unionShown == (*ChatShareCard::ParseInt(msg.args[3]) > 0), "a badge shows above 0");
    }
    const std::string time = ChatShareCard::TimeText(msg.sendTime);
    fuzz::Check(time.size() >= 7 && time.size() <= 8 && time[time.size() - 3] == ':' && time[time.size() - 6] == ':',
                "the time reads H:mm:ss");
    return 0;
}
