// Fuzz target: the input log a battle leave carries, as the local server's replay store checks it.
// Any text is taken or refused with a reason; a taken log is an object of version "1.1" whose
// input lists' frame counts never decrease, and its JSON, encoded again, is taken again.
#include <cstdint>
#include <string>
#include <string_view>

#include "devserver/server/ReplayStore.h"
#include "engine/codec/Base64.h"
#include "engine/core/Result.h"
#include "support/FuzzSupport.h"

using namespace wendle;
using namespace wendle::devserver;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto log = CheckBattleLog(fuzz::AsText(data, size));
    if (!log) {
        fuzz::Check(!log.error().empty(), "a refusal says why");
        return 0;
    }
    const auto& root = log->Root();
    fuzz::Check(root.IsObject() && root.HasMember("version") && root["version"].IsString() &&
                    std::string_view(root["version"].GetString()) == "1.1",
                "only a log of version 1.1 is taken");
    for (const char* name : {"placeUnitInputs", "placeWeaponInputs", "placeReinforceInputs", "moveToInputs",
                             "attackToInputs", "switchAutoInputs"}) {
        if (!root.HasMember(name)) {
            continue;
        }
        fuzz::Check(root[name].IsArray(), "a taken log's input lists are lists");
        int64_t last = 0;
        for (const auto& item : root[name].GetArray()) {
            fuzz::Check(item.IsObject() && item.HasMember("frameCount") && item["frameCount"].IsInt64(),
                        "every taken input has a frame count");
            fuzz::Check(item["frameCount"].GetInt64() >= last, "frame counts never decrease, from 0");
            last = item["frameCount"].GetInt64();
        }
    }
    const std::string again = eng::codec::Base64Encode(eng::codec::AsBytes(log->ToString()));
    fuzz::Check(static_cast<bool>(CheckBattleLog(again)), "a taken log, written again, is taken again");
    return 0;
}
