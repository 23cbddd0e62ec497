// The display texts of chat messages and mails: arguments that are keys, the per-key argument
// rules of language-key messages, and the mail's reward line.
#include <charconv>
#include <exception>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/items/ItemLookups.h"
#include "config/items/JCItemData.gen.h"
#include "engine/core/Log.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/records/ChatRecords.gen.h"
#include "util/host/AppUtil.h"
#include "util/text/LocalizedFormat.h"

namespace wendle {
namespace {

constexpr int32_t kBattleGroupMiningWarfare = 20004;          // `BattleGroupMiningWarfare`
constexpr int32_t kBattleGroupStraddleMiningWarfare = 20010;  // `BattleGroupStraddleMiningWarfare`

// Replaces every "##key" argument by the text of its key, for good, and lists the arguments.
std::vector<std::string> ArgParam(std::vector<std::string>& args) {
    for (std::string& a : args) {
        if (a.rfind("##", 0) != 0) {
            continue;
        }
        std::string key;
        for (size_t i = 0; i < a.size();) {
            if (a.compare(i, 2, "##") == 0) {
                i += 2;
            } else {
                key += a[i++];
            }
        }
        a = LocalizationBridge::GetText(key, true);
    }
    return args;
}

std::string Format(const std::string& key, const std::vector<std::string>& args) {
    std::vector<text::FormatArg> list(args.begin(), args.end());
    return text::GetText(key, std::span<const text::FormatArg>(list));
}

// The arguments of one message while its text is built; a missing or malformed one throws, and
// GetContent turns that into its error report.
class ArgReader {
public:
    explicit ArgReader(const std::vector<std::string>& args) : args_(args) {}

    // a(i)
    [[nodiscard]] const std::string& a(size_t i) const {
        if (i >= args_.size()) {
            throw std::out_of_range("argument missing");
        }
        return args_[i];
    }
    // n(i): a signed 32-bit decimal integer, with optional surrounding spaces and sign.
    [[nodiscard]] int32_t n(size_t i) const {
        const std::string& s = a(i);
        size_t b = s.find_first_not_of(" \t");
        size_t e = s.find_last_not_of(" \t");
        if (b == std::string::npos) {
            throw std::invalid_argument("argument is not a number");
        }
        const char* first = s.data() + b;
        const char* last = s.data() + e + 1;
        if (*first == '+') {
            ++first;
        }
        int32_t v = 0;
        auto [ptr, ec] = std::from_chars(first, last, v);
        if (ec != std::errc() || ptr != last || first == last) {
            throw std::invalid_argument("argument is not a number");
        }
        return v;
    }
    // L(i, j): the level text of a mine or ore-war stronghold.
    [[nodiscard]] std::string L(size_t i, size_t j) const {
        const int32_t kind = n(i);
        const char* key = kind == 0 ? "mine_title2" : kind == 1 ? "oreswar_level_low" : "oreswar_level_high";
        return text::GetText(key, n(j));
    }
    // The localized name of the stronghold level at an area slot of the battle group `chosen`.
    [[nodiscard]] std::string OresWarName(size_t groupArg, size_t pageArg, size_t holdArg) const {
        const int32_t group = n(groupArg) != 0 ? kBattleGroupMiningWarfare : kBattleGroupStraddleMiningWarfare;
        const int32_t v = ItemLookups::Current().GetLevelFromArr(n(pageArg), n(holdArg), group);
        return LocalizationBridge::GetText("oreswar_name_" + std::to_string(v));
    }

private:
    const std::vector<std::string>& args_;
};

// The format arguments of a language-key message, by the rule of its key; none for a key
// without a rule.
bool KeyArguments(const std::string& key, const ArgReader& r, std::vector<std::string>& out) {
    if (key == "tips_message1011" || key == "tips_message1013") {
        out = {r.a(0), r.a(1), r.L(2, 3)};
    } else if (key == "tips_message1014") {
        out = {r.a(0), r.L(1, 2)};
    } else if (key == "tips_message1012" || key == "tips_message1015" || key == "tips_message1016") {
        out = {r.a(0), r.a(1), r.a(2), r.a(3), r.L(4, 5)};
    } else if (key == "tips_message1018" || key == "tips_message1019") {
        const std::optional<HeroConfigView> row = ItemLookups::Current().GetHeroConfig(r.n(1));
        out = {r.a(0), row && row->name ? *row->name : r.a(1)};
    } else if (key == "oreswar_chat_a1") {
        out = {r.a(0), r.L(1, 2), r.OresWarName(1, 2, 3)};
    } else if (key == "oreswar_chat_a2" || key == "oreswar_chat_a3") {
        out = {r.a(0), r.a(1), r.a(2), r.L(3, 4), r.OresWarName(3, 4, 5)};
    } else if (key == "tips_message1020") {
        const std::optional<std::string> title = ItemLookups::Current().GetServerShopTitleByID(r.n(1));
        out = {r.a(0), title ? *title : std::string()};
    } else if (key == "tips_message1030") {
        JCItemData item;
        item.type = r.n(1);
        item.id = r.n(2);
        item.number = r.n(3);
        out = {r.a(0), item.Name()};
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> CJsonChatMessage::GetArgParam() { return ArgParam(args); }

std::string CJsonChatMessage::GetContent() {
    try {
        switch (contentType) {
            case 0:
            case 1:
            case 3:
            case 6:
                return content;
            default:
                break;
        }
        if (contentType <= 6) {  // 2, 4, 5 and the negative kinds
            return Format(content, GetArgParam());
        }
        std::vector<std::string> keyArgs;
        if (KeyArguments(content, ArgReader(args), keyArgs)) {
            return Format(content, keyArgs);
        }
        return Format(content, GetArgParam());
    } catch (const std::exception&) {
        const std::string message =
            "CJsonChatMessage: content:" + content + " args cnt: " + std::to_string(args.size());
        try {
            AppUtil::ReportError("CustomError", message);
        } catch (const std::exception& e) {
            // The report is best effort: the message still shows as empty.
            eng::Logger::Write(eng::LogType::Warning, std::string("chat message error report failed: ") + e.what());
        }
        return {};
    }
}

std::vector<std::string> CJsonMail::GetArgParam() { return ArgParam(args); }

std::string CJsonMail::Content() { return text_type == 1 ? Format(content, GetArgParam()) : content; }

std::string CJsonMail::AwardContent() {
    if (reward.empty() || !_awdContent.empty()) {
        return _awdContent;
    }
    for (size_t i = 0; i < reward.size(); ++i) {
        if (i > 0) {
            _awdContent += ", ";
        }
        _awdContent += reward[i].Name() + " x" + std::to_string(reward[i].number);
    }
    return _awdContent;
}

}  // namespace wendle
