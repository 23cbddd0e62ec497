// The round trip every JSON record reader keeps: it refuses only a text that is no JSON object,
// and what it reads is written out and reads back to the same text.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/JsonTree.h"
#include "engine/json/RecordMapper.h"
#include "support/FuzzSupport.h"

namespace wendle::fuzz {

/// Checks the round trip of `parse` (text in, a result holding a record pointer out) on `text`;
/// `what` names the record in the failure texts. Gives the record read and the one read back;
/// `again` is null when the text was refused or the record cannot be written as JSON (a float
/// read as an infinity), and the caller then has nothing more to check.
template <class Parse>
auto CheckJsonRoundTrip(std::string_view text, std::string_view what, Parse&& parse) {
    using Ptr = std::decay_t<decltype(*parse(text))>;
    struct Trip {
        Ptr first;
        Ptr again;
    };
    const auto check = [what](bool ok, std::string_view property) {
        if (!ok) {
            Fail(std::string(property) + " (" + std::string(what) + ")");
        }
    };
    auto read = parse(text);
    if (!read) {
        auto tree = eng::json::JsonTree::Parse(text);
        check(!tree || !tree->Root().IsObject(), "only a text that is no JSON object is refused");
        return Trip{};
    }
    check(*read != nullptr, "a parsed record exists");
    const std::string written = eng::json::ToJson(**read);
    if (written.empty()) {
        return Trip{*read, nullptr};
    }
    auto again = parse(written);
    check(again.ok(), "a written record parses");
    check(eng::json::ToJson(**again) == written, "a written record reads back to itself");
    return Trip{*read, *again};
}

}  // namespace wendle::fuzz
