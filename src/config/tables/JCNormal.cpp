// The constants table: the kept registry table, the talent hit-point share and members read by name.
#include "config/tables/JCNormal.gen.h"
#include "config/tables/TableReads.h"

namespace wendle {

std::shared_ptr<JCNormal> JCNormal::Instance() { return tables::KeptTable<JCNormal>(); }

double JCNormal::GetTalentUnlockHealth(int32_t quality) {
    (void)quality;  // every quality gets the same share
    const std::shared_ptr<JCNormal> table = JCManager::Instance()->GetConfig<JCNormal>();
    if (!table || table->normal.herotalentunlockadd4.size() < 2) {
        return 0;
    }
    return table->normal.herotalentunlockadd4[1];
}

std::optional<eng::json::FieldView> JCNormal::GetPropertyValue(std::string_view valueName) const {
    return eng::json::FieldView::Find(normal, valueName);
}

}  // namespace wendle
