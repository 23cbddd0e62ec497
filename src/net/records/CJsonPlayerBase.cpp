// The alliance flag picture names of the player and alliance summaries.
#include <string>

#include "net/records/HeroRecords.gen.h"

namespace wendle {
namespace {

std::string FlagOf(int32_t icon) { return icon == 0 ? std::string("u_f1") : "u_f" + std::to_string(icon); }

}  // namespace

std::string CJsonPlayerBase::UnionIcon() const { return FlagOf(unionIcon); }

std::string CJsonPlayerBattle::UnionIcon() const { return FlagOf(unionIcon); }

std::string CJsonUnionBase::UnionIcon() const { return unionIcon.empty() ? std::string("u_f1") : "u_f" + unionIcon; }

}  // namespace wendle
