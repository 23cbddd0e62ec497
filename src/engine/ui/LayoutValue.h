// A value of layout data: null, a flag, a number, a text, a list or a record (members in order).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

/// The JSON shapes a layout holds, read once by the pure parser so building needs no JSON.
struct LayoutValue {
    /// Which shape the value has.
    enum class Type : uint8_t { Null, Bool, Number, String, List, Record };

    // Declared here and defaulted below the class: clang 14 in C++20 mode instantiates the
    // implicit members' vector of pairs while the class is still incomplete and refuses it.
    LayoutValue();
    LayoutValue(const LayoutValue&);
    LayoutValue(LayoutValue&&) noexcept;
    LayoutValue& operator=(const LayoutValue&);
    LayoutValue& operator=(LayoutValue&&) noexcept;
    ~LayoutValue();

    Type type = Type::Null;                                    ///< shape
    bool flag = false;                                         ///< Bool
    double number = 0;                                         ///< Number
    std::string text;                                          ///< String
    std::vector<LayoutValue> items;                            ///< List
    std::vector<std::pair<std::string, LayoutValue>> members;  ///< Record, in document order

    [[nodiscard]] bool IsNull() const { return type == Type::Null; }
    [[nodiscard]] bool IsNumber() const { return type == Type::Number; }
    [[nodiscard]] bool IsString() const { return type == Type::String; }
    [[nodiscard]] bool IsList() const { return type == Type::List; }
    [[nodiscard]] bool IsRecord() const { return type == Type::Record; }
    /// The member `name` of a record, or null.
    [[nodiscard]] const LayoutValue* Find(std::string_view name) const {
        for (const auto& [k, v] : members) {
            if (k == name) {
                return &v;
            }
        }
        return nullptr;
    }
    /// `n` numbers of a list (or of a record's x, y, z, w / r, g, b, a members) into `out`;
    /// false when the value has another shape.
    bool Floats(float* out, size_t n) const;

    [[nodiscard]] static LayoutValue Number(double v) {
        LayoutValue x;
        x.type = Type::Number;
        x.number = v;
        return x;
    }
    [[nodiscard]] static LayoutValue String(std::string s) {
        LayoutValue x;
        x.type = Type::String;
        x.text = std::move(s);
        return x;
    }
    [[nodiscard]] static LayoutValue Bool(bool b) {
        LayoutValue x;
        x.type = Type::Bool;
        x.flag = b;
        return x;
    }
    [[nodiscard]] static LayoutValue List(std::vector<LayoutValue> items) {
        LayoutValue x;
        x.type = Type::List;
        x.items = std::move(items);
        return x;
    }
    [[nodiscard]] static LayoutValue Record(std::vector<std::pair<std::string, LayoutValue>> members) {
        LayoutValue x;
        x.type = Type::Record;
        x.members = std::move(members);
        return x;
    }
};

inline LayoutValue::LayoutValue() = default;
inline LayoutValue::LayoutValue(const LayoutValue&) = default;
inline LayoutValue::LayoutValue(LayoutValue&&) noexcept = default;
inline LayoutValue& LayoutValue::operator=(const LayoutValue&) = default;
inline LayoutValue& LayoutValue::operator=(LayoutValue&&) noexcept = default;
inline LayoutValue::~LayoutValue() = default;

}  // namespace eng
