// The ranking screens' time-left text.
#include "activities/ui/onrank/RankRemainTime.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

void Write(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (eng::Text* p = t.get()) {
        p->SetText(s);
    }
}

}  // namespace

void RankRemainTime::Start(eng::Text* text, int64_t end, Format format) {
    // Must come before the early return below, or a countdown from an earlier Start would keep
    // ticking and write over the ended text.
    countdown_.Stop();
    text_ = text;
    format_ = format;
    remain_ = end - Utility::GetServerTime();
    if (remain_ < 1) {
        Write(text_, Localization::GetText("onRankTip_65"));
        return;
    }
    countdown_.Start([this] { Tick(); });
}

// With 3 seconds left, successive ticks write 2, then 1, then the ended text.
void RankRemainTime::Tick() {
    remain_ -= 1;
    if (remain_ < 1 || !format_) {
        Write(text_, Localization::GetText("onRankTip_65"));
        return;
    }
    // The count is 64-bit but the formatter takes 32 bits, so longer times are capped at
    // 2147483647 instead of wrapping.
    Write(text_, format_(static_cast<int32_t>(std::min<int64_t>(remain_, std::numeric_limits<int32_t>::max()))));
}

}  // namespace wendle
