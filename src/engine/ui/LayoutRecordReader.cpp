// Records stored in layout field values: mapped members through the record mapper, stored classes by "type".
#include "engine/ui/LayoutRecordReader.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/json/RecordMapper.h"
#include "engine/ui/LayoutData.h"

namespace eng {
namespace {

bool IsRef(const LayoutValue& v) { return v.IsRecord() && v.members.size() == 1 && v.members[0].first == "$ref"; }

}  // namespace

LayoutRecordReader::LayoutRecordReader(const LayoutValue& root, const std::vector<UiRef>& refs, std::string where)
    : refs_(refs), where_(std::move(where)) {
    Index(root);
}

void LayoutRecordReader::Index(const LayoutValue& v) {
    // The same walk as the builder's collection of references, so the n-th one found is the n-th target.
    if (IsRef(v)) {
        refIndex_.emplace(&v, refIndex_.size());
        return;
    }
    for (const auto& [name, member] : v.members) {
        Index(member);
    }
    for (const LayoutValue& item : v.items) {
        Index(item);
    }
}

void LayoutRecordReader::Problem(const std::string& what) {
    ++problems_;
    Logger::Write(LogType::Error, "layout: " + what + " in '" + PeerText(where_, 128) + "'; left out");
}

bool LayoutRecordReader::Fill(const LayoutValue& value, const json::RecordInfo& info, void* record) {
    if (!value.IsRecord()) {
        Problem("a stored record that is no record");
        return false;
    }
    LayoutValue mapped = value;
    std::erase_if(mapped.members, [](const auto& m) { return m.first == "type"; });  // the class, not a field
    const Result<json::ReadReport> read = json::ReadRecord(LayoutValueToJson(mapped), info, record);
    if (!read) {
        Problem("a stored " + std::string(info.name) + " that does not map");
        return false;
    }
    return true;
}

void* LayoutRecordReader::Construct(const LayoutValue& value, std::type_index root, const TypeInfo*& info) {
    if (!value.IsRecord()) {
        Problem("a stored object that is no record");
        return nullptr;
    }
    const LayoutValue* type = value.Find("type");
    if (!type || !type->IsString()) {
        Problem("a stored object without its class name");
        return nullptr;
    }
    const TypeRegistry& registry = TypeRegistry::Global();
    info = registry.Find(type->text);
    LayoutRecordClass* cls = info ? TypeRegistry::FirstMarker<LayoutRecordClass>(*info, false) : nullptr;
    if (!cls || !info->make || !TypeRegistry::IsA(*info, root)) {
        Problem("a stored object of class '" + PeerText(type->text, 64) + "', which is no stored kind of " +
                registry.NameOf(root));
        return nullptr;
    }
    void* self = info->make();
    // A record whose members do not map keeps its constructor values, as an absent member does.
    (void)Fill(value, cls->schema(), self);
    cls->restore(self, value, *this);
    return self;
}

SceneObject* LayoutRecordReader::Object(const LayoutValue& value) const {
    const auto found = refIndex_.find(&value);
    return found != refIndex_.end() && found->second < refs_.size() ? refs_[found->second].object : nullptr;
}

}  // namespace eng
