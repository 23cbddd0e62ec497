// The break row's name texts.
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "foundation/design/LocalizationBridge.h"
#include "util/text/LocalizedFormat.h"

namespace wendle {
namespace {

// Break levels count from 201: the name shows the step above 200.
constexpr int32_t kBreakBase = 200;

}  // namespace

std::string JCHeroLevelBreakData::Name() const {
    if (!extraData || extraData->name.empty()) {
        return {};
    }
    return LocalizationBridge::GetText(extraData->name, true);
}

std::string JCHeroLevelBreakData::BreakName() const {
    if (!extraData || extraData->name.empty()) {
        return {};
    }
    return text::GetText(extraData->name, static_cast<int64_t>(levelbreak) - kBreakBase);
}

}  // namespace wendle
