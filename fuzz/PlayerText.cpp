// Fuzz target: texts from players and the server as the dialog helpers read them (links in chat
// and mail, emoji in names, nickname budgets, shortened labels, colour texts). Each helper keeps
// its promise on any bytes: a removed link takes exactly its span, stripped text holds no emoji,
// a cut nickname is a start of the name within its budget, a colour text round-trips.
#include <string>
#include <vector>

#include "support/FuzzSupport.h"
#include "util/text/Utf8.h"
#include "util/text/UtilityText.h"

using namespace wendle;

namespace {

// The weighted size PreprocessNickname budgets: 1 per ASCII code unit, 2 per other one.
int64_t Weight(std::string_view s) {
    int64_t sum = 0;
    for (size_t i = 0; i < s.size();) {
        const char32_t c = text::NextCodePoint(s, i);
        sum += c < 0x80 ? 1 : (c > 0xFFFF ? 4 : 2);
    }
    return sum;
}

void CheckLink(std::string_view str, bool first) {
    std::string url, label;
    const std::string kept = first ? Utility::GetUrl2(str, url, label, false) : Utility::GetUrl(str, url, label, false);
    fuzz::Check(kept == str, "without removing, the text is unchanged");
    std::string url2, label2;
    const std::string removed =
        first ? Utility::GetUrl2(str, url2, label2, true) : Utility::GetUrl(str, url2, label2, true);
    fuzz::Check(url == url2 && label == label2, "removing does not change what is found");
    if (url.empty()) {
        fuzz::Check(label.empty() || removed.size() < str.size(), "an empty url comes with nothing or a span");
        return;
    }
    fuzz::Check(removed.size() < str.size(), "a found link is removed");
    const size_t start = first ? str.find("<a href") : str.rfind("<a href");
    fuzz::Check(start != std::string_view::npos && str.substr(0, start) == std::string_view(removed).substr(0, start),
                "the text before the link stays");
    fuzz::Check(str.substr(str.size() - (removed.size() - start)) == std::string_view(removed).substr(start),
                "the text after the link stays");
    fuzz::Check(str.find(url) != std::string_view::npos && str.find(label) != std::string_view::npos,
                "url and label come from the text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [mode, rest] = fuzz::SplitMode(data, size);
    const std::string_view str(reinterpret_cast<const char*>(rest.data()), rest.size());

    CheckLink(str, true);
    CheckLink(str, false);
    std::vector<std::string> links;
    const std::string stripped = Utility::GetUrl(str, links, true);
    fuzz::Check(links.size() <= 100 && stripped.size() <= str.size(), "the list form takes at most 100 links");

    const std::string noEmoji = Utility::ReplaceEmoji(str, "");
    fuzz::Check(!Utility::IsContainEmoji(noEmoji), "stripped text holds no emoji");
    fuzz::Check(Utility::IsContainEmoji(str) == (Utility::ReplaceEmoji(str, "#") != text::SanitizeUtf8(str)),
                "a text holds emoji exactly when replacing changes it");

    const int32_t budget = mode % 40;
    const std::string nick = Utility::PreprocessNickname(str, budget);
    fuzz::Check(str.substr(0, nick.size()) == nick, "a nickname is cut at its start");
    fuzz::Check(static_cast<int64_t>(str.size()) <= budget ? nick == str : Weight(nick) <= budget,
                "a cut nickname keeps its budget");

    const int32_t count = mode % 20 + 1;
    const std::string shortened = Utility::GetShortString(str, count);
    fuzz::Check(shortened == str || text::Utf16Length(shortened) <= static_cast<size_t>(count),
                "a shortened text has at most the count of code units");

    if (const auto color = Utility::StringRGBToColor(str)) {
        std::string_view digits =
            str.substr(str.size() >= 2 && str[0] == '0' && (str[1] == 'x' || str[1] == 'X') ? 2 : 0);
        uint32_t value = 0;
        for (char c : digits) {
            value = value << 4 | static_cast<uint32_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
        }
        fuzz::Check(Utility::ToUint24(color.value()) == (value & 0xFFFFFF), "a colour text round-trips");
    }
    return 0;
}
