// The constants manager's look-ups over the table it fetched when it was made.
#include "config/tables/NormalConfigMgr.h"

#include "config/JCManager.h"
#include "config/tables/JCNormal.gen.h"

namespace wendle {

// Answers questions about the constants table through one shared pointer that InitConfig fills
// from the registry. Initialisation must therefore run before the getters, which otherwise take
// their no-table path and return 0 or null. List and price results are pointers into the table,
// not copies.
void NormalConfigMgr::Initialize() {
    Singleton::Initialize();
    InitConfig();
}

void NormalConfigMgr::Uninitialize() { Singleton::Uninitialize(); }

// Calling this again replaces the held table, so pointers handed out earlier may lose their owner.
void NormalConfigMgr::InitConfig() { _normalConfig = JCManager::Instance()->GetConfig<JCNormal>(); }

int32_t NormalConfigMgr::DecPveLevel() const { return _normalConfig ? _normalConfig->normal.monthcardfast : 0; }

int32_t NormalConfigMgr::GetMonthCardFreeTime() const {
    return _normalConfig ? _normalConfig->normal.monthcardspeedup : 0;
}

const std::vector<JCItemData>* NormalConfigMgr::GetMonthCardAward(int32_t monthGroup) const {
    if (!_normalConfig) {
        return nullptr;
    }
    const JCNormalData& n = _normalConfig->normal;
    // Each month-card kind has its own reward list; a known kind with no rewards gives an empty
    // list, not null.
    switch (monthGroup) {
        case kMonthN:
            return &n.monthcardreward;
        case kMonthH:
            return &n.monthcardreward2;
        case kMonthF:
            return &n.monthcardreward3;
        default:
            return nullptr;
    }
}

const JCItemData* NormalConfigMgr::GetFindEnemyPrice() const {
    if (!_normalConfig || _normalConfig->normal.findenemycost.empty()) {
        return nullptr;
    }
    return &_normalConfig->normal.findenemycost.front();
}

}  // namespace wendle
