// The values a plan's data fills in when it is sent: the server's time and members of the request.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/ResultFwd.h"
#include "engine/json/JsonTree.h"

namespace wendle::devserver {

/// What one text of a plan's data stands for.
struct PlanValue {
    enum class Kind : uint8_t {
        Literal,  ///< the text itself
        Now,      ///< the server's seconds plus `offset` ("$now", "$now+N", "$now-N")
        Request,  ///< the member of the request body at `path` ("$req.a.b"; a number indexes an array)
    } kind = Kind::Literal;
    int64_t offset = 0;
    std::string path;
};

/// The largest N of "$now+N" and "$now-N": far beyond any plan, far from overflowing.
inline constexpr int64_t kMaxNowOffset = 1'000'000'000'000;

/// Reads one text: a text that starts with "$now" or "$req" must be one of their forms, so a
/// typo shows; any other text is literal.
[[nodiscard]] eng::Result<PlanValue> ReadPlanValue(std::string_view text);

/// Checks every text of `value`, however deep; true when one of them is to be filled in, a
/// reason (with the member path under `path`) when one is malformed.
[[nodiscard]] eng::Result<bool> CheckPlanValues(const eng::json::JsonTree::Value& value, const std::string& path);

/// The member of `request` at `path` (names joined by dots, a number indexing an array); null when there is none.
[[nodiscard]] const eng::json::JsonTree::Value* RequestMember(const eng::json::JsonTree::Value* request,
                                                              std::string_view path);

/// Fills in every such text of `value` in place: the time with `now`, a request member with a
/// copy of it from `request` (null when the request lacks it, or there is no request).
void FillPlanValues(eng::json::JsonTree::Value& value, eng::json::JsonTree::Allocator& alloc, int64_t now,
                    const eng::json::JsonTree::Value* request);

}  // namespace wendle::devserver
