// Fuzz target: a game property text into the store. A text either loads or raises the store's
// format error; every record loaded answers its look-ups, and shoot points stay within the cap.
#include <cstdint>
#include <string>

#include "config/legacy/Config.h"
#include "config/legacy/GamePropFormatError.h"
#include "engine/core/GlobalState.h"
#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    eng::ResetGlobalState();  // each input starts from an empty store
    try {
        Config::ReadGameProp(fuzz::AsText(data, size));
    } catch (const GamePropFormatError& e) {
        fuzz::Check(e.Line() > 0, "a format error names its line");
    }
    for (const auto& [id, item] : Config::Items()) {
        fuzz::Check(item && id > 0, "records are stored under positive ids");
        fuzz::Check(Config::GetItem(id) == item, "every record is found by its id");
        for (const auto& [name, state] : item->m_data.stateList) {
            fuzz::Check(state && state->strType != "spriteFrame", "sprite states are never stored");
        }
        const auto& points = Config::GetUnitShootPosition(id);
        fuzz::Check(points.size() <= static_cast<size_t>(Config::Settings().maxShootLoopLength),
                    "shoot points stay within the cap");
        (void)Config::GetItemFromGameProp(id);
    }
    return 0;
}
