// Records stored in layout field values: their mapped members through the record mapper, and the members that hold
// objects of varying classes, each stored with its class name under "type".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutValue.h"
#include "engine/ui/UiTypeTable.h"

namespace eng {

namespace json {
struct RecordInfo;
}  // namespace json

class LayoutRecordReader;

/// Put on a record class in the type registry: layouts may name it in a "type" member. Only classes carrying it are
/// ever made from a layout, so a stored class name cannot make any other registered class (a manager, a dialog).
struct LayoutRecordClass final : ClassMarker {
    LayoutRecordClass(const json::RecordInfo& (*schemaOf)(),
                      void (*restoreOf)(void* self, const LayoutValue& value, LayoutRecordReader& reader))
        : schema(schemaOf), restore(restoreOf) {}
    const json::RecordInfo& (*schema)();  ///< the class's field table
    /// Restores the members the field table leaves out (objects of varying classes, scene references).
    void (*restore)(void* self, const LayoutValue& value, LayoutRecordReader& reader);
};

/// Reads records out of one layout field value. A stored object of varying class is a record whose "type" member
/// names its class; its other members fill the class's fields, and absent ones keep their constructor values. A
/// value of an unknown class, of a class outside the member's family, or of the wrong shape is logged and left out;
/// a null entry of a list is left out without a word.
class LayoutRecordReader {
public:
    /// `root` is the field's value and `refs` the resolved targets of every {"$ref": path} inside it, in document
    /// order (as the layout builder hands them to the field); `where` names the field in log lines.
    LayoutRecordReader(const LayoutValue& root, const std::vector<UiRef>& refs, std::string where);

    /// Fills the mapped members of `record`, an object of the class that `info` describes, from the record value
    /// `value` ("type" aside). False, with a log line, when the value is no record or does not map.
    bool Fill(const LayoutValue& value, const json::RecordInfo& info, void* record);

    /// A new object of the class that `value`'s "type" member names, taken as a `Root`; null when it cannot be made.
    template <class Root>
    [[nodiscard]] std::shared_ptr<Root> Make(const LayoutValue& value) {
        const TypeInfo* info = nullptr;
        void* self = Construct(value, typeid(Root), info);
        if (!self) {
            return nullptr;
        }
        auto* root = static_cast<Root*>(TypeRegistry::Upcast(*info, self, typeid(Root)));
        if (!root) {
            info->destroy(self);  // a base chain the registry cannot follow: the object is of no use here
            Problem("a stored object that cannot be taken as its member's class");
            return nullptr;
        }
        return std::shared_ptr<Root>(root);
    }
    /// A member holding one object of varying class: replaced when the record stores it (null stays null).
    template <class Root>
    void Restore(const LayoutValue* value, std::shared_ptr<Root>& member) {
        if (value) {
            member = value->IsNull() ? nullptr : Make<Root>(*value);
        }
    }
    /// A list member of such objects: replaced when the record stores it, without the entries that are left out.
    template <class Root>
    void Restore(const LayoutValue* value, std::vector<std::shared_ptr<Root>>& member) {
        if (!value) {
            return;
        }
        member.clear();
        if (!value->IsList()) {
            if (!value->IsNull()) {
                Problem("a list of stored objects that is no list");
            }
            return;
        }
        for (const LayoutValue& item : value->items) {
            if (item.IsNull()) {
                continue;  // an empty entry
            }
            if (std::shared_ptr<Root> made = Make<Root>(item)) {
                member.push_back(std::move(made));
            }
        }
    }

    /// The scene object that the reference value `value` ({"$ref": path}) resolved to; null for anything else.
    [[nodiscard]] SceneObject* Object(const LayoutValue& value) const;

    /// Log lines written so far.
    [[nodiscard]] size_t Problems() const { return problems_; }

private:
    void* Construct(const LayoutValue& value, std::type_index root, const TypeInfo*& info);
    void Problem(const std::string& what);
    void Index(const LayoutValue& v);

    const std::vector<UiRef>& refs_;
    std::unordered_map<const LayoutValue*, size_t> refIndex_;  ///< each reference value's place in `refs_`
    std::string where_;
    size_t problems_ = 0;
};

}  // namespace eng
