// The prop row's readers of its extra texts.
#include "config/ConfigFormatError.h"
#include "config/items/JCProp.gen.h"

namespace wendle {

int32_t JCPropData::bagtab() const {
    if (!extraData || extraData->bagtab.empty()) {
        return 0;
    }
    return ConfigFormatError::ParseInt(extraData->bagtab, std::string(JCProp::kConfigKey), std::to_string(id),
                                       "extraData.bagtab");
}

std::string JCPropData::shortDes() const { return extraData ? extraData->shortDes : std::string(); }

}  // namespace wendle
