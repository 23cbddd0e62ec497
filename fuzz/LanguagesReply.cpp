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
#include "support/JsonRoundTrip.h"

using namespace wendle;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const auto trip =
        fuzz::CheckJsonRoundTrip(text, "language list", [](std::string_view t) { return LangMgr::ParseLangs(t); });
    if (!trip.again) {
        return 0;
    }
    fuzz::Check((trip.first->data == nullptr) == (trip.again->data == nullptr), "the payload survives the round trip");
    // The look-up's own reading of a table: accepted only whole, and it never answers a key
    // the table lacks.
    LangGMLangs langs;
    langs.UpdateDatas(trip.first);
    const bool whole = trip.first->data && trip.first->data->data;
    fuzz::Check(langs.Version() == (whole ? trip.first->data->version : std::string()), "only a whole table is held");
    const std::string missing = "\x01no such key";
    if (!whole || !trip.first->data->data->Find(missing)) {
        std::string text = "stale";
        fuzz::Check(!langs.GetText("", missing, text) && text.empty(), "a missing key is not answered");
    }
    return 0;
}
