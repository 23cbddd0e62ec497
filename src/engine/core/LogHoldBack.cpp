// The hold-back of repeated log lines.
#include "engine/core/LogHoldBack.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace eng {
namespace {

// The kind and the text (up to `maxBytes` of it), or with every run of digits folded into one
// '#' when `fold`: lines that differ only in an id or a count share the folded key.
std::string KeyOf(LogType type, std::string_view text, size_t maxBytes, bool fold) {
    std::string key(1, static_cast<char>('0' + static_cast<int>(type)));
    const std::string_view part = text.substr(0, maxBytes);
    key.reserve(part.size() + 1);
    bool inDigits = false;
    for (const char c : part) {
        const bool digit = c >= '0' && c <= '9';
        if (fold && digit) {
            if (!inDigits) {
                key.push_back('#');
            }
        } else {
            key.push_back(c);
        }
        inDigits = digit;
    }
    return key;
}

}  // namespace

LogHoldBack::LogHoldBack(LogHoldBackSettings settings) : settings_(settings) {}

void LogHoldBack::Write(LogType type, std::string_view text, const Sink& sink) { Write(type, text, {}, sink); }

void LogHoldBack::Write(LogType type, std::string_view text, std::string_view kind, const Sink& sink) {
    // A named kind's key ends in a control byte, which the escaped texts the log is given never hold.
    std::string similarKey = kind.empty() ? KeyOf(type, text, settings_.maxKeyBytes, true)
                                          : KeyOf(type, kind, settings_.maxKeyBytes, false) + '\x01';
    // A line of a kind that has had all its lines is held whatever its text, and its text is not remembered: ten
    // thousand lines that differ in an id (a frame's sequence number) cost one count, not a text each.
    if (auto known = similar_.find(similarKey);
        known != similar_.end() && known->second.seen >= settings_.similarLines) {
        ++known->second.seen;
        HoldBack(known->second, text);
        return;
    }
    std::string sameKey = KeyOf(type, text, settings_.maxKeyBytes, false);
    if (!same_.contains(sameKey) && same_.size() >= settings_.maxKinds) {
        Flush(sink);  // the bound: what was counted is told, and counting starts afresh
    }
    uint64_t& sameSeen = same_[std::move(sameKey)];
    Similar& similar = similar_[std::move(similarKey)];
    ++sameSeen;
    ++similar.seen;
    if (sameSeen <= settings_.sameLines) {
        sink(type, text);
        return;
    }
    HoldBack(similar, text);
}

void LogHoldBack::HoldBack(Similar& similar, std::string_view text) {
    if (similar.held++ == 0) {
        similar.order = nextOrder_++;
        similar.firstHeld.assign(text);
    }
    ++held_;
}

void LogHoldBack::Flush(const Sink& sink) {
    std::vector<std::pair<LogType, const Similar*>> held;
    for (const auto& [key, similar] : similar_) {
        if (similar.held > 0) {
            held.emplace_back(static_cast<LogType>(key.front() - '0'), &similar);
        }
    }
    std::sort(held.begin(), held.end(), [](const auto& a, const auto& b) { return a.second->order < b.second->order; });
    for (const auto& [type, similar] : held) {
        sink(type, "held back " + std::to_string(similar->held) + " more lines like: " + similar->firstHeld);
    }
    same_.clear();
    similar_.clear();
    held_ = 0;
    nextOrder_ = 0;
}

}  // namespace eng
