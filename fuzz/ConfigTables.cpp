// Fuzz target: every config table class of the registry, with its UpdateData. The first two bytes
// pick the class (by registry row, the rows without a class left out), the rest is the table's JSON
// as the loader maps it. A table that maps has its rows' derived data built without raising; it is
// written out, and that text maps onto a fresh table (UpdateData run again) that is written out to
// the very same text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigTableTypes.h"
#include "config/JCBase.h"
#include "config/JCManager.h"
#include "support/FuzzSupport.h"

using namespace wendle;

namespace {

// The registry's table classes, in registry order.
const std::vector<const ConfigTableType*>& Classes() {
    static const std::vector<const ConfigTableType*> classes = [] {
        std::vector<const ConfigTableType*> out;
        for (const ConfigRegistryRow& row : JCManager::CfgTypes()) {
            if (const ConfigTableType* type = ConfigTableTypes::Find(row.className)) {
                out.push_back(type);
            }
        }
        return out;
    }();
    return classes;
}

// The table of `json` with its derived data, written out; nothing when it does not map or cannot
// be written (a value JSON cannot hold).
std::optional<std::string> Mapped(std::string_view json, const ConfigTableType& type) {
    std::string padded(json);
    padded.append(eng::json::kReadPadding, '\0');
    auto mapped = type.parse(std::string_view(padded.data(), json.size()));
    if (!mapped) {
        return std::nullopt;
    }
    fuzz::Check(mapped->table != nullptr, "a mapped table is never null");
    try {
        mapped->table->UpdateData();
    } catch (const std::exception& e) {
        fuzz::Fail(std::string("UpdateData of ") + type.fullName + " raised: " + e.what());
    }
    std::string out = JCBase::ToJson(*mapped->table);
    if (out.empty()) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::Check(!Classes().empty(), "the registry names its table classes");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::vector<const ConfigTableType*>& classes = Classes();
    const ConfigTableType& type = *classes[(size_t{data[0]} << 8 | data[1]) % classes.size()];
    const std::string_view json(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::optional<std::string> first = Mapped(json, type);
    if (!first) {
        return 0;
    }
    const std::optional<std::string> again = Mapped(*first, type);
    fuzz::Check(again.has_value(), "a written table maps again");
    fuzz::Check(*again == *first, "a written table maps to the same table");
    return 0;
}
