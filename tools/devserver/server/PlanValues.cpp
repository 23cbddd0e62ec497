// Filling in the server's time and request members in a plan's data.
#include "devserver/server/PlanValues.h"

#include <charconv>
#include <utility>

#include "engine/core/Result.h"

namespace wendle::devserver {

namespace {

using Value = eng::json::JsonTree::Value;

constexpr std::string_view kNow = "$now";
constexpr std::string_view kRequest = "$req";

/// The member of `v` named by one path segment: an object's member, or an array's element by
/// its decimal index; null when there is none.
const Value* Child(const Value& v, std::string_view segment) {
    // An object is always searched by name, so the segment "0" finds a member called "0" there and
    // counts as an index only in an array.
    if (v.IsObject()) {
        // The reference carries its length because a segment is a slice of the path and does not
        // end in a null character.
        auto it = v.FindMember(Value(rapidjson::StringRef(segment.data(), segment.size())));
        return it != v.MemberEnd() ? &it->value : nullptr;
    }
    if (v.IsArray()) {
        size_t index = 0;
        auto [end, ec] = std::from_chars(segment.data(), segment.data() + segment.size(), index);
        // The whole segment must be a number within the array: "2" works for three elements, while
        // "3", "2x", "-1" and an empty segment give null.
        if (ec != std::errc() || end != segment.data() + segment.size() || index >= v.Size()) {
            return nullptr;
        }
        return &v[static_cast<rapidjson::SizeType>(index)];
    }
    return nullptr;
}

}  // namespace

const Value* RequestMember(const Value* root, std::string_view path) {
    const Value* at = root;
    // Each round goes one segment deeper: "items.0.id" takes the member "items", its first
    // element, then that element's "id". A missing step, or a null root, ends the walk with null.
    // A member whose name holds a dot cannot be reached.
    while (at) {
        const size_t dot = path.find('.');
        at = Child(*at, path.substr(0, dot));
        if (dot == std::string_view::npos) {
            break;
        }
        path.remove_prefix(dot + 1);
    }
    return at;
}

eng::Result<PlanValue> ReadPlanValue(std::string_view text) {
    PlanValue out;
    // Only the start is compared, so "$nowhere" lands here too and is refused below instead of
    // passing as a literal.
    if (text.substr(0, kNow.size()) == kNow) {
        std::string_view rest = text.substr(kNow.size());
        out.kind = PlanValue::Kind::Now;
        if (rest.empty()) {
            return out;
        }
        const char sign = rest[0];
        rest.remove_prefix(1);
        int64_t n = 0;
        auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
        // from_chars takes a minus sign of its own, so "$now+-5" would otherwise read as -5. The
        // first character after the sign must be a digit.
        const bool digits = !rest.empty() && rest[0] >= '0' && rest[0] <= '9';
        if ((sign != '+' && sign != '-') || !digits || ec != std::errc() || end != rest.data() + rest.size() ||
            n > kMaxNowOffset) {
            return eng::Fail("\"" + std::string(text) + "\" is not \"$now\", \"$now+N\" or \"$now-N\" (N up to " +
                             std::to_string(kMaxNowOffset) + ")");
        }
        // "$now-60" gives an offset of -60. The bound checked above keeps the negation from
        // overflowing.
        out.offset = sign == '+' ? n : -n;
        return out;
    }
    if (text.substr(0, kRequest.size()) == kRequest) {
        const std::string_view rest = text.substr(kRequest.size());
        // Refuses "$req" and "$req." as too short, "$request" for the missing dot, and "$req.a."
        // and "$req.a..b" for an empty segment. Whether the member exists shows only when a
        // request is there to look in.
        const bool emptySegment =
            rest.size() < 2 || rest[0] != '.' || rest.back() == '.' || rest.find("..") != std::string_view::npos;
        if (emptySegment) {
            return eng::Fail("\"" + std::string(text) + "\" is not \"$req.PATH\" (member names joined by dots)");
        }
        out.kind = PlanValue::Kind::Request;
        out.path.assign(rest.substr(1));
        return out;
    }
    return out;
}

// Walks the value depth first and stops at the first malformed text. The path grows on the way
// down, so a reason can start with "data.items[2].time". Member names are not checked, only
// values.
eng::Result<bool> CheckPlanValues(const Value& value, const std::string& path) {
    if (value.IsString()) {
        auto read = ReadPlanValue(std::string_view(value.GetString(), value.GetStringLength()));
        if (!read) {
            return eng::Fail(path + ": " + read.error());
        }
        return read->kind != PlanValue::Kind::Literal;
    }
    bool any = false;
    if (value.IsObject()) {
        for (auto it = value.MemberBegin(); it != value.MemberEnd(); ++it) {
            auto inner =
                CheckPlanValues(it->value, path + "." + std::string(it->name.GetString(), it->name.GetStringLength()));
            if (!inner) {
                return inner;
            }
            // The walk goes on once a text to fill in is found, since a later one may still be
            // malformed.
            any = any || *inner;
        }
    } else if (value.IsArray()) {
        for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
            auto inner = CheckPlanValues(value[i], path + "[" + std::to_string(i) + "]");
            if (!inner) {
                return inner;
            }
            any = any || *inner;
        }
    }
    return any;
}

void FillPlanValues(Value& value, eng::json::JsonTree::Allocator& alloc, int64_t now, const Value* request) {
    if (value.IsString()) {
        auto read = ReadPlanValue(std::string_view(value.GetString(), value.GetStringLength()));
        if (!read || read->kind == PlanValue::Kind::Literal) {
            return;  // checked when the scenario was read: a literal stays as it is
        }
        if (read->kind == PlanValue::Kind::Now) {
            // The text becomes a number: with now at 1000, "$now+60" turns into 1060.
            value.SetInt64(now + read->offset);
            return;
        }
        const Value* found = RequestMember(request, read->path);
        if (found) {
            // A deep copy into the plan's allocator, so the filled value does not depend on the
            // request's tree. The copy is not walked again: a "$now" that the request itself holds
            // stays plain text.
            Value copy(*found, alloc);
            value = std::move(copy);
        } else {
            value.SetNull();
        }
        return;
    }
    if (value.IsObject()) {
        for (auto it = value.MemberBegin(); it != value.MemberEnd(); ++it) {
            FillPlanValues(it->value, alloc, now, request);
        }
    } else if (value.IsArray()) {
        for (auto& element : value.GetArray()) {
            FillPlanValues(element, alloc, now, request);
        }
    }
}

}  // namespace wendle::devserver
