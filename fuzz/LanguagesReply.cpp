// Fuzz target: the server text table reply's parse. A text that parses is written out; that text
// parses again and is written out to the very same text, so nothing read is lost or invented;
// a refused text is no JSON object.
#include <cstdint>
#include <string>

#include "app/platform/LangMgr.h"
#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"
#include "engine/json/RecordMapper.h"
#include "net/records/LanguageRecords.gen.h"
#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    auto reply = LangMgr::ParseLangs(text);
    if (!reply) {
        auto tree = eng::json::JsonTree::Parse(text);
        fuzz::Check(!tree || !tree->Root().IsObject(), "only a text that is no JSON object is refused");
        return 0;
    }
    fuzz::Check(*reply != nullptr, "a parsed reply exists");
    const std::string written = eng::json::ToJson(**reply);
    if (written.empty()) {
        return 0;  // a value JSON cannot hold (a float read as an infinity)
    }
    auto again = LangMgr::ParseLangs(written);
    fuzz::Check(again.ok(), "a written reply parses");
    fuzz::Check(eng::json::ToJson(**again) == written, "a written reply reads back to itself");
    fuzz::Check(((*reply)->data == nullptr) == ((*again)->data == nullptr), "the payload survives the round trip");
    // The look-up's own reading of a table: accepted only whole, and it never answers a key
    // the table lacks.
    LangGMLangs langs;
    langs.UpdateDatas(*reply);
    const bool whole = (*reply)->data && (*reply)->data->data;
    fuzz::Check(langs.Version() == (whole ? (*reply)->data->version : std::string()), "only a whole table is held");
    const std::string missing = "\x01no such key";
    if (!whole || !(*reply)->data->data->Find(missing)) {
        std::string text = "stale";
        fuzz::Check(!langs.GetText("", missing, text) && text.empty(), "a missing key is not answered");
    }
    return 0;
}
