// The schema's scalar keywords and their C++ spellings.
#include "SchemaModel.h"

#include <map>

namespace schemagen {

std::string ScalarCpp(const std::string& k) {
    static const std::map<std::string, std::string> m = {
        {"bool", "bool"},       {"byte", "uint8_t"}, {"sbyte", "int8_t"},  {"short", "int16_t"},
        {"ushort", "uint16_t"}, {"int", "int32_t"},  {"uint", "uint32_t"}, {"long", "int64_t"},
        {"ulong", "uint64_t"},  {"float", "float"},  {"double", "double"},
    };
    auto it = m.find(k);
    return it == m.end() ? std::string() : it->second;
}

bool IsIntegerKeyword(const std::string& k) {
    return !ScalarCpp(k).empty() && k != "bool" && k != "float" && k != "double";
}

}  // namespace schemagen
