// The base of every config table class.
#include "config/JCBase.h"

namespace wendle {

std::shared_ptr<JCBase> JCBase::ToObject(std::string_view bytes, const ConfigTableType& tp, std::string* error) {
    if (!tp.parse) {
        if (error) {
            *error = "no parser for " + tp.fullName;
        }
        return nullptr;
    }
    return tp.parse(bytes, false, error);
}

std::shared_ptr<JCBase> JCBase::ToObjectPadded(std::string_view bytes, const ConfigTableType& tp, std::string* error) {
    if (!tp.parse) {
        if (error) {
            *error = "no parser for " + tp.fullName;
        }
        return nullptr;
    }
    return tp.parse(bytes, true, error);
}

std::string JCBase::ToJson(const JCBase& obj) {
    // The dynamic schema's offsets are relative to the most derived object.
    const void* self = dynamic_cast<const void*>(&obj);
    std::string out;
    (void)eng::json::WriteRecord(obj.GetSchema(), self, out);
    return out;
}

}  // namespace wendle
