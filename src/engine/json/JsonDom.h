// A read-only view of a parsed JSON document, for readers that walk a large document once by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/ResultFwd.h"

namespace eng::json {

/// One value of a `JsonDom` document, or no value (a member that is not there). It points into the
/// document, which must outlive it, and so do the texts it hands out. Copying is cheap.
class JsonDomValue {
public:
    /// No value.
    JsonDomValue() = default;

    /// True unless this is no value.
    [[nodiscard]] bool Exists() const { return exists_; }
    [[nodiscard]] bool IsObject() const;
    [[nodiscard]] bool IsArray() const;
    /// The value when it is an integer that fits a signed 64-bit integer; none otherwise.
    [[nodiscard]] std::optional<int64_t> Int64() const;
    /// Int64 for a reader's inner loop: stores the value in `out` and gives true, or leaves `out` and gives false.
    /// (An optional handed back by value stalls each call on its way through memory.)
    [[nodiscard]] bool ReadInt64(int64_t& out) const;
    /// The value when it is true or false; none otherwise.
    [[nodiscard]] std::optional<bool> Bool() const;
    /// The text (unescaped) when it is a string; none otherwise.
    [[nodiscard]] std::optional<std::string_view> Text() const;
    /// The first member named `name` of an object; no value when there is none or this is no object.
    [[nodiscard]] JsonDomValue Member(std::string_view name) const;
    /// The number of members of an object (0 for other values).
    [[nodiscard]] size_t MemberCount() const;

    /// Calls `visit(name, value)` for each member of an object in document order until it returns
    /// false; false when it stopped early or this is no object.
    template <class F>
    bool ForEachMember(F&& visit) const {
        MemberWalk walk;
        if (!BeginMembers(walk)) {
            return false;
        }
        std::string_view name;
        JsonDomValue value;
        while (NextMember(walk, name, value)) {
            if (!visit(name, value)) {
                return false;
            }
        }
        return true;
    }

private:
    friend class JsonDom;
    friend struct JsonDomAccess;
    // Where a walk over an object's members stands and where it ends. The visitor is called from the caller's own
    // loop rather than through a pointer: readers nest walks, and one call site for all their visitors would guess
    // wrong at nearly every member.
    struct MemberWalk {
        alignas(8) unsigned char at[16];   // the parser's iterator at the next member
        alignas(8) unsigned char end[16];  // and past the last
    };
    bool BeginMembers(MemberWalk& walk) const;
    static bool NextMember(MemberWalk& walk, std::string_view& name, JsonDomValue& value);

    alignas(8) unsigned char raw_[16] = {};  // the parser's own element
    bool exists_ = false;
};

/// A parsed document. Parsing keeps one spare parser per thread, so reading documents one after
/// another reuses its buffers.
class JsonDom {
public:
    JsonDom();
    JsonDom(JsonDom&&) noexcept;
    JsonDom& operator=(JsonDom&&) noexcept;
    ~JsonDom();

    /// Parses `text`; fails with the parser's reason on malformed text. Needs no engine state
    /// (fuzzable entry point).
    [[nodiscard]] static Result<JsonDom> Parse(std::string_view text);
    /// The document's root value (no value for a document not parsed).
    [[nodiscard]] JsonDomValue Root() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng::json
