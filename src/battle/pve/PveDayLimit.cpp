// The daily battle limit of a PvE stage group, read from the general constants.
#include "battle/pve/PveDayLimit.h"

#include <memory>
#include <optional>
#include <vector>

#include "config/tables/JCNormal.gen.h"
#include "engine/json/FieldView.h"

namespace wendle {

PveDayLimit PveDayLimit::Read(std::string_view param) {
    PveDayLimit limit;
    const std::shared_ptr<JCNormal> constants = JCNormal::Instance();
    if (param.empty() || !constants) {
        return limit;
    }
    const std::optional<eng::json::FieldView> field = constants->GetPropertyValue(param);
    const auto* values = field ? field->As<std::vector<int32_t>>() : nullptr;
    if (!values || values->size() < 2) {
        return limit;
    }
    limit.limitType = (*values)[0];
    limit.levelsLimit = (*values)[1];
    limit.configured = true;
    return limit;
}

}  // namespace wendle
