// The battle-share card's parse and the chat cell's time text.
#include "base/dialogs/chat/ChatShareCard.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/Result.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityTime.h"

namespace wendle {

std::optional<int32_t> ChatShareCard::ParseInt(std::string_view s) {
    // An empty text or a lone "-" holds no digit, so it ends here before any parsing.
    if (s.empty() || (s[0] == '-' && s.size() == 1)) {
        return std::nullopt;
    }
    int32_t value = 0;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, value);
    // The whole text must be used up: "12a" stops at the "a" and is refused, "2147483648" fails as
    // out of range, and "+5" fails because from_chars takes no plus sign.
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

eng::Result<ChatShareCardView> ChatShareCard::Parse(const std::vector<std::string>& args) {
    // This count check makes the indexes 0 to 7 used below valid; index 8 has its own test.
    if (args.size() < kMinArgs) {
        return eng::Fail("a shared battle needs 8 arguments, got " + std::to_string(args.size()));
    }
    const std::optional<int32_t> attack = ParseInt(args[0]);
    const std::optional<int32_t> badge = ParseInt(args[3]);
    const std::optional<int32_t> stars = ParseInt(args[6]);
    if (!attack || !badge || !stars) {
        return eng::Fail(std::string("a shared battle's side, badge or stars is not a whole number"));
    }
    ChatShareCardView v;
    v.typeKey = *attack != 0 ? "battle_video_attck" : "battle_video_fefence";
    v.playerName = "[S" + args[1] + "]" + args[2];
    v.unionShown = *badge > 0;
    v.unionIcon = "u_f" + std::to_string(*badge);
    v.unionName = args[4];
    v.damage = std::string(12, ' ') + args[5] + "%";
    // A count outside the card's range is pulled in, not refused: 5 becomes 3 and -1 becomes 0.
    v.stars = std::clamp(*stars, 0, ChatShareCardView::kStarCount);
    v.reward = std::string(4, ' ') + args[7];
    v.canReview = args.size() >= kReplayArgs;
    if (v.canReview) {
        v.replayPath = args[8];
    }
    return eng::Result<ChatShareCardView>::Ok(std::move(v));
}

std::string ChatShareCard::TimeText(int64_t sendTime) {
    const DateTime t = Utility::UtcToDateTime(sendTime, true);
    // Only minutes and seconds are padded, so five minutes and seven seconds past nine reads
    // "9:05:07".
    return text::Format("{0}:{1:00}:{2:00}", t.Hour(), t.Minute(), t.Second());
}

}  // namespace wendle
