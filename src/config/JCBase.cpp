// The base of every config table class.
#include "config/JCBase.h"

namespace wendle {

std::shared_ptr<JCBase> JCBase::ToObject(std::string_view bytes, const ConfigTableType& tp) {
    // The mapper reads ahead of the text: a copy gives it the room (the mapper would copy too).
    std::string padded;
    padded.reserve(bytes.size() + eng::json::kReadPadding);
    padded.assign(bytes);
    padded.append(eng::json::kReadPadding, '\0');
    auto mapped = ToObjectPadded(std::string_view(padded.data(), bytes.size()), tp);
    if (!mapped) {
        ConfigLogError(mapped.error());
        return nullptr;
    }
    return std::move(mapped->table);
}

eng::Result<MappedTable> JCBase::ToObjectPadded(std::string_view bytes, const ConfigTableType& tp) {
    if (!tp.parse) {
        return eng::Fail("no parser for " + tp.fullName);
    }
    return tp.parse(bytes);
}

std::string JCBase::ToJson(const JCBase& obj) {
    // The dynamic schema's offsets are relative to the most derived object.
    const void* self = dynamic_cast<const void*>(&obj);
    std::string out;
    (void)eng::json::WriteRecord(obj.GetSchema(), self, out);
    return out;
}

}  // namespace wendle
