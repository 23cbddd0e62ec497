// Fuzz target: the hero arena's saved formation, a local setting the player can edit. Any text
// reads as a formation or as none without failing, and a formation that reads is written out as
// a text that reads back to the very same formation.
#include <cstdint>
#include <string>

#include "battle/modes/BattleHeroArenaLogicHandler.h"
#include "engine/json/RecordMapper.h"
#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const auto read = BattleHeroArenaLogicHandler::ParseFormation(text);
    if (!read) {
        return 0;
    }
    const std::string written = eng::json::ToJson(*read);
    const auto again = BattleHeroArenaLogicHandler::ParseFormation(written);
    fuzz::Check(again.has_value(), "a written formation reads again");
    fuzz::Check(eng::json::ToJson(*again) == written, "to the same formation");
    return 0;
}
