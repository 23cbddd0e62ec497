// Fuzz target: the record of checked cache files. A record that reads lists only bundle file
// names and MD5s of their one form, within its cap; written out it reads back the same; a refused
// record gives a reason.
#include "engine/assets/BundleCacheRecord.h"

#include <cstdint>
#include <string>

#include "engine/assets/PackageManifest.h"
#include "engine/core/Result.h"
#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto record = eng::BundleCacheRecord::Parse(fuzz::AsText(data, size));
    if (!record) {
        fuzz::Check(!record.error().empty(), "a refused record gives a reason");
        return 0;
    }
    fuzz::Check(record->Files().size() <= eng::BundleCacheRecord::kMaxFiles, "the record keeps its cap");
    for (const auto& [name, file] : record->Files()) {
        fuzz::Check(eng::IsSafeBundleFileName(name), "a name is a bundle file beside the others");
        fuzz::Check(file.md5.size() == 32 && file.md5.find_first_not_of("0123456789abcdef") == std::string::npos,
                    "an MD5 is 32 lower-case hexadecimal digits");
    }
    const std::string text = record->ToText();
    auto again = eng::BundleCacheRecord::Parse(text);
    fuzz::Check(again.ok(), "a written record reads");
    fuzz::Check(again->ToText() == text, "a written record reads back the same");
    return 0;
}
