// Fuzz target: a downloaded replay (the record with both players and the input log's wire text).
// Any text is read or refused with a reason, never raises; a read replay holds the current
// version's log, both players and the record, and every defender building reads 0 hit points.
#include <cstdint>

#include "battle/session/PlaybackEntry.h"
#include "battle/world/PlaybackCodec.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto entry = ReadPlayback(fuzz::AsText(data, size));
    if (!entry) {
        fuzz::Check(!entry.error().reason.empty(), "a refusal says why");
        return 0;
    }
    fuzz::Check(entry->input && entry->input->version == PlaybackInputVersion::CURRENT_VERSION,
                "only the current version is entered");
    fuzz::Check(entry->attacker && entry->defender, "both players are there");
    fuzz::Check(entry->data && entry->data->attacker == entry->attacker && entry->data->defenser == entry->defender,
                "the record holds the players entered");
    for (const auto& [id, building] : entry->defender->building) {
        fuzz::Check(!building || building->hit_point == 0, "every defender building starts at 0");
    }
    return 0;
}
