// Fuzz target: the before-login reply's parse. A text that parses is written out; that text
// parses again and is written out to the very same text, so nothing read is lost or invented;
// a refused text is no JSON object.
#include <cstdint>
#include <string>

#include "app/BeforeLoginRequest.h"
#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"
#include "engine/json/RecordMapper.h"
#include "net/records/AccountRecords.gen.h"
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
        fuzz::CheckJsonRoundTrip(text, "before-login reply", [](std::string_view t) { return ParseBeforeLogin(t); });
    if (!trip.again) {
        return 0;
    }
    fuzz::Check((trip.first->data == nullptr) == (trip.again->data == nullptr), "the payload survives the round trip");
    return 0;
}
