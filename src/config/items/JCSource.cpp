// The source table's look-up and the readers of a source row's extra texts.
#include "config/ConfigFormatError.h"
#include "config/items/JCSource.gen.h"
#include "foundation/design/LocalizationBridge.h"

namespace wendle {
namespace {

// An absent text reads as 0; a present one must be a decimal integer.
int32_t IntOf(const JCSourceData& row, const std::string& text, const char* member) {
    if (text.empty()) {
        return 0;
    }
    return ConfigFormatError::ParseInt(text, std::string(JCSource::kConfigKey), std::to_string(row.id),
                                       std::string("extraData.") + member);
}

}  // namespace

const JCSourceData* JCSource::GetSourceInfo(int32_t sourceID) const {
    for (const auto& [id, row] : source) {
        if (id == sourceID) {
            return &row;
        }
    }
    return nullptr;
}

std::string JCSourceData::name() const {
    return extraData ? LocalizationBridge::GetText(extraData->name, true) : std::string();
}

int32_t JCSourceData::order() const { return extraData ? IntOf(*this, extraData->order, "order") : 0; }
int32_t JCSourceData::gotoType() const { return extraData ? IntOf(*this, extraData->gotoType, "gotoType") : 0; }
int32_t JCSourceData::funcID() const { return extraData ? IntOf(*this, extraData->funcID, "funcID") : 0; }
std::string JCSourceData::uiName() const { return extraData ? extraData->uiName : std::string(); }
std::string JCSourceData::uiResName() const { return extraData ? extraData->uiResName : std::string(); }
std::string JCSourceData::uiOpenParam() const { return extraData ? extraData->uiOpenParam : std::string(); }

}  // namespace wendle
