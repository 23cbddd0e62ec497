// The effect table kept for the process, and the effect row's target and text reads.
#include "config/JCManager.h"
#include "config/tables/JCEffect.gen.h"
#include "config/tables/TableReads.h"
#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct EffectInstance {
    std::shared_ptr<JCEffect> table;  // the registry's table, once it had one
};

}  // namespace

std::shared_ptr<JCEffect> JCEffect::Instance() {
    EffectInstance& kept = eng::Global<EffectInstance>();
    if (!kept.table) {
        kept.table = JCManager::Instance()->GetConfig<JCEffect>();
    }
    return kept.table;
}

int32_t JCEffectData::GetGroup(int32_t idx) const { return tables::Clamped(group, idx); }

std::string JCEffectData::GetExtraStr(const std::string& key) const {
    const std::string* text = extraData.Find(key);
    return text ? *text : std::string();
}

}  // namespace wendle
