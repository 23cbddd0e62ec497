// Fuzz target: a language asset to its table. The mode byte gives the scrambler step and, with
// its top bit, makes the rest table text that is packed here first. A table keeps every key once,
// finds each key's text, and its text packed again decodes to the same entries.
#include "ui/common/localization/LanguageTable.h"

#include <cstdint>
#include <set>
#include <string>

#include "support/FuzzSupport.h"

using namespace wendle;

namespace {

constexpr size_t kMaxText = 256 << 10;

bool SameEntries(const LanguageTable& a, const LanguageTable& b) {
    if (a.Size() != b.Size()) {
        return false;
    }
    for (size_t i = 0; i < a.Size(); ++i) {
        if (a.Entries()[i].key != b.Entries()[i].key || a.Entries()[i].value != b.Entries()[i].value) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [mode, rest] = fuzz::SplitMode(data, size);
    const int32_t step = mode & 0x7F;
    eng::codec::Bytes asset(rest.begin(), rest.end());
    if (mode & 0x80) {
        auto packed = EncodeLanguageTable(fuzz::AsText(rest.data(), rest.size()), step);
        fuzz::Check(packed.ok(), "table text packs");
        asset = std::move(packed).value();
    }
    auto table = DecodeLanguageTable(asset, step, kMaxText);
    if (!table) {
        fuzz::Check(!(mode & 0x80) || rest.size() > kMaxText, "packed text within the cap decodes");
        return 0;
    }
    const LanguageTable& t = **table;
    std::set<std::string_view> keys;
    for (const LanguageTable::Entry& e : t.Entries()) {
        if (e.key.empty()) {
            continue;
        }
        fuzz::Check(keys.insert(e.key).second, "a key is kept once");
        const std::string_view* found = t.Find(e.key);
        fuzz::Check(found && *found == e.value, "every key finds its text");
    }
    auto text = UnpackLanguageText(asset, step, kMaxText);
    fuzz::Check(text.ok() && text->size() <= kMaxText, "the table text is within its cap");
    auto repacked = EncodeLanguageTable(eng::codec::AsText(text.value()), step);
    fuzz::Check(repacked.ok(), "table text packs again");
    auto again = DecodeLanguageTable(repacked.value(), step, kMaxText);
    fuzz::Check(again.ok() && SameEntries(t, **again), "the text packed again gives the same table");
    return 0;
}
