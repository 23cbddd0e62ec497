// The sheet constants and the frame-group questions, answered by the installed sheet reader.
#include "ecs/factory/PListSpriteConst.h"

#include <string>

#include "engine/core/GlobalState.h"
#include "util/game/StringMap.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

struct FramesSlot {
    ISpriteSheetFrames* frames = nullptr;
};

int32_t Frames(int32_t plist, int32_t spriteKey) {
    ISpriteSheetFrames* frames = ISpriteSheetFrames::Current();
    return frames ? frames->FrameCount(plist, spriteKey) : 0;
}

}  // namespace

ISpriteSheetFrames* ISpriteSheetFrames::Current() { return eng::Global<FramesSlot>().frames; }
void ISpriteSheetFrames::Install(ISpriteSheetFrames* frames) { eng::Global<FramesSlot>().frames = frames; }

int32_t PListSpriteConst::Key(std::string_view name) { return GetStringMapKey(name); }

const PListSpriteConst::Sheet* PListSpriteConst::FindSheet(int32_t plist) {
    for (const Sheet& sheet : kSheets) {
        if (Key(sheet.name) == plist) {
            return &sheet;
        }
    }
    return nullptr;
}

int32_t PListSpriteConst::GetTotalFramesInCommon(int32_t plist, int32_t spriteKey) {
    const int32_t count = Frames(plist, spriteKey);
    if (count <= 0) {
        DebugLogger::LogError("xxxx Art_ResourcesConfig Error:Not Find:" + GetStringMapValue(spriteKey));
        return 0;
    }
    return count;
}

float PListSpriteConst::GetSpriteLife(int32_t plist, int32_t spriteKey, float fps) {
    return static_cast<float>(GetTotalFramesInCommon(plist, spriteKey)) / fps;
}

int32_t PListSpriteConst::GetEffectPlist(int32_t pathKey) {
    for (std::string_view name : {"plist_effect", "plist_effect_extra", "plist_effect_bottom"}) {
        const int32_t plist = Key(name);
        if (Frames(plist, pathKey) > 0) {
            return plist;
        }
    }
    return 0;
}

}  // namespace wendle
