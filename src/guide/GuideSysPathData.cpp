// A feature-guide step: its extra texts, the finger and the tip bubble's place.
#include "guide/GuideSysPathData.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/design/LocalizationBridge.h"

namespace wendle {
namespace {

// A config value that does not read costs only that value: the step still shows.
template <class Read>
int32_t ReadOr0(int32_t step, const char* what, Read read) {
    try {
        return read();
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Error,
                           "guide step " + std::to_string(step) + ": " + what + " unreadable, read as 0: " + e.what());
        return 0;
    }
}

}  // namespace

GuideSysPathData::GuideSysPathData(JCGuidePathData row) : _cfg(std::move(row)) {
    // Reads from _cfg because `row` has been moved from. Each value has its own guard, so one
    // failure leaves the other three intact.
    unlockFuncID_ = ReadOr0(_cfg.id, "currentFunction", [this] { return _cfg.currentFunction(); });
    nextFuncID_ = ReadOr0(_cfg.id, "nextFunction", [this] { return _cfg.nextFunction(); });
    buildingID_ = ReadOr0(_cfg.id, "building", [this] { return _cfg.building(); });
    dialogue_ = ReadOr0(_cfg.id, "dialogue", [this] { return _cfg.dialogue(); });
}

std::string GuideSysPathData::Content() const {
    return _cfg.content.empty() ? std::string() : LocalizationBridge::GetText(_cfg.content, true);
}

// Two entries are required although only the first is tested: {3, 0} has a finger, {3} has none.
bool GuideSysPathData::IsHaveFinger() const { return _cfg.finger.size() >= 2 && _cfg.finger[0] > 0; }

float GuideSysPathData::FingerRZ() const {
    const auto& f = _cfg.finger;
    if (f.empty()) {
        return 0;
    }
    // A positive second entry is the angle itself; otherwise the first counts steps of 45 degrees.
    // So {3, 90} gives 90 and {3, 0} gives 135.
    if (f.size() >= 2 && f[1] > 0) {
        return static_cast<float>(f[1]);
    }
    return static_cast<float>(f[0]) * 45.0f;
}

eng::Vector3 GuideSysPathData::TipPos() const {
    const auto& c = _cfg.contlocation;
    // One positive offset is enough for both to be used as they stand: {1, 0, 200} gives (0, 200),
    // while {1, 0, 0} falls through to the direction code.
    if (c.size() >= 3 && (c[1] > 0 || c[2] > 0)) {
        return {static_cast<float>(c[1]), static_cast<float>(c[2]), 0};
    }
    if (c.empty()) {
        return {0, 180, 0};
    }
    const int32_t d = c[0];
    // Codes 1 to 8 go round the centre: 1 gives (-180, 180), 3 gives (-180, -180), 6 gives (180,
    // 0) and 8 gives (0, 180), the same place as an empty list. Codes outside that range land on a
    // corner: 0 as 1, 9 as 7.
    const float x = (d == 4 || d == 8) ? 0.0f : (d <= 3 ? -1.0f : 1.0f);
    const float y = (d == 2 || d == 6) ? 0.0f : ((d == 3 || d == 4 || d == 5) ? -1.0f : 1.0f);
    return {180 * x, 180 * y, 0};
}

}  // namespace wendle
