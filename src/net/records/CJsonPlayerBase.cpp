// The alliance flag picture names of the player and alliance summaries.
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

#include "net/records/HeroRecords.gen.h"

namespace wendle {
namespace {

std::string FlagOf(int32_t icon) { return icon == 0 ? std::string("u_f1") : "u_f" + std::to_string(icon); }

}  // namespace

std::string CJsonPlayerBase::UnionIcon() const { return FlagOf(unionIcon); }

std::string CJsonPlayerBattle::UnionIcon() const { return FlagOf(unionIcon); }

std::string CJsonUnionBase::UnionIcon() const {
    // The flag is a number sent as a text: only a decimal number names a picture. Any other text would reach the
    // picture's name, and with it the asset log, as the server wrote it.
    int32_t flag = 0;
    const char* end = unionIcon.data() + unionIcon.size();
    const auto [at, error] = std::from_chars(unionIcon.data(), end, flag);
    if (unionIcon.empty() || error != std::errc() || at != end) {
        return "u_f1";
    }
    return "u_f" + std::to_string(flag);
}

}  // namespace wendle
