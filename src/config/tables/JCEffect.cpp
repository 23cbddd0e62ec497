// The effect table kept for the process, and the effect row's target and text reads.
#include "config/tables/JCEffect.gen.h"
#include "config/tables/TableReads.h"

namespace wendle {

std::shared_ptr<JCEffect> JCEffect::Instance() { return tables::KeptTable<JCEffect>(); }

int32_t JCEffectData::GetGroup(int32_t idx) const { return tables::Clamped(group, idx); }

std::string JCEffectData::GetExtraStr(const std::string& key) const {
    const std::string* text = extraData.Find(key);
    return text ? *text : std::string();
}

}  // namespace wendle
