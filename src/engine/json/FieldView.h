// A typed view of one member of a record, found by its declared name in the record's generated field table.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/json/JsonRecord.h"
#include "engine/json/JsonRecordTypes.h"

namespace eng::json {

/// One member of one record, read through the record's field table: code that holds a member's
/// name as data (a constant read by name) reaches the member without knowing its type at compile
/// time and asks for the type it expects. The view points into the record, which must outlive it;
/// a member written from a getter is read once, when the view is made.
class FieldView {
public:
    /// The member of `record` (an object of the class `info` describes) whose declared JSON name is
    /// exactly `name` (letter case counts, unlike the mapper's reading); none for an unknown name,
    /// an empty one, or a second JSON name of a member.
    [[nodiscard]] static std::optional<FieldView> Find(const RecordInfo& info, const void* record,
                                                       std::string_view name) {
        if (!record || name.empty()) {
            return std::nullopt;
        }
        for (uint32_t i = 0; i < info.fieldCount; ++i) {
            const FieldInfo& f = info.fields[i];
            if (f.name == name && !(f.flags & kFieldReadOnly)) {
                return FieldView(f, static_cast<const char*>(record));
            }
        }
        return std::nullopt;
    }
    /// The same for a generated record class.
    template <class R>
    [[nodiscard]] static std::optional<FieldView> Find(const R& record, std::string_view name) {
        return Find(R::Schema(), &record, name);
    }

    /// The member's declared JSON name.
    [[nodiscard]] std::string_view Name() const { return field_->name; }
    /// The member's JSON form.
    [[nodiscard]] json::Kind Kind() const { return field_->type->kind; }
    /// The member as a T, or null when it is stored as another type (an `int` member is no
    /// `int64_t`, a list of records no list of other records).
    template <class T>
    [[nodiscard]] const T* As() const {
        if (field_->type != &kTypeDesc<T>) {
            return nullptr;
        }
        return static_cast<const T*>(Value());
    }
    /// Any integer or bool member widened to 64 bits; none for other forms (and for an unsigned
    /// 64-bit value above the signed range).
    [[nodiscard]] std::optional<int64_t> Integer() const;
    /// Any number or bool member as a double; none for other forms.
    [[nodiscard]] std::optional<double> Number() const;

private:
    FieldView(const FieldInfo& field, const char* record) : field_(&field), value_(record + field.offset) {
        if (field.get) {
            field.get(record, computed_);
        }
    }
    [[nodiscard]] const void* Value() const { return field_->get ? static_cast<const void*>(computed_) : value_; }

    const FieldInfo* field_;                  // the member's entry in the field table
    const void* value_;                       // its storage in the record
    alignas(8) unsigned char computed_[8]{};  // a getter member's value, read when the view was made
};

}  // namespace eng::json
