// Input value forms and log texts.
#include "battle/world/BattleInput.h"

#include <algorithm>

#include "engine/json/RecordMapper.h"
#include "engine/math/FloatMath.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

std::string Number(float v) {
    // −0 and 0 are one position; the trace must not tell them apart.
    return text::ToText(text::FormatArg(v == 0.0f ? 0.0f : v));
}

eng::Vector2 Pos(int16_t x, int16_t y) { return ToMapPoint(x, y); }

template <class T>
eng::Result<AnyInputData> Parse(std::string_view data) {
    T value{};
    eng::Result<eng::json::ReadReport> read = eng::json::FromJson(data, value);
    if (!read) {
        return eng::Fail(read.error());
    }
    if (read->warningCount != 0) {
        return eng::Fail(read->warnings.empty() ? std::string("a member of the wrong form") : read->warnings.front());
    }
    return AnyInputData(value);
}

}  // namespace

int16_t ToHundredths(float mapUnits) {
    const int32_t v = eng::TruncToInt(mapUnits * 100.0f);
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

eng::Vector2 RecordMapPoint(int64_t x, int64_t y) {
    // The y is negated after its conversion to float: negating the integer overflows for the
    // lowest value a record can hold, while for every other value both give the same float. Taken
    // from 0, so a point on the axis stays +0 as the negated integer left it (a -0 would turn the
    // angles worked out from it).
    return {static_cast<float>(x) * kPointDivisor, 0.0f - static_cast<float>(y) * kPointDivisor};
}

eng::Vector2 ToMapPoint(int16_t x, int16_t y) {
    return {static_cast<float>(x) * kPointDivisor, static_cast<float>(y) * kPointDivisor};
}

std::string VectorText(eng::Vector2 v) { return "(" + Number(v.x) + ", " + Number(v.y) + ")"; }

std::string ToText(const DeployUnitInput_Data& d) {
    return text::Format("DeployUnitInput:【InstanceId:{0}/UnitType:{1}/UnitLv:{2}/Pos:{3}】", d.instanceId, d.unitType,
                        d.unitLv, VectorText(Pos(d.x, d.y)));
}

std::string ToText(const PlaceUnitInput_Data& d) {
    return text::Format("PlaceUnitInput:【InstanceId:{0}/UnitType:{1}/UnitLv:{2}/Pos:{3}】", d.instanceId, d.unitType,
                        d.unitLv, VectorText(Pos(d.x, d.y)));
}

std::string ToText(const PlaceReinforceInput_Data& d) {
    return text::Format("PlaceReinforceInput:【Pos:{0}】", VectorText(Pos(d.x, d.y)));
}

std::string ToText(const PlaceWeaponInput_Data& d) {
    return text::Format("PlaceWeaponInput:【WeaponType:{0}/Pos:{1}】", d.weaponType, VectorText(Pos(d.x, d.y)));
}

std::string ToText(const MoveToInput_Data& d) {
    return text::Format("MoveToInput:【UniqueID:{0}/IsAttacker:{1}/Pos:{2}】", d.uniqueId, d.isAttacker,
                        VectorText(Pos(d.x, d.y)));
}

std::string ToText(const AttackToInput_Data& d) {
    return text::Format("AttackToInput:【AttackerId:{0}/TargetId:{1}】", d.attackeId, d.targetId);
}

std::string ToText(const SwitchAutoInput_Data& d) { return text::Format("SwitchAutoInput:【IsAuto:{0}】", d.isAuto); }

eng::Result<AnyInputData> ParseInputData(std::string_view kind, std::string_view data) {
    if (kind == "DeployUnitInput") {
        return Parse<DeployUnitInput_Data>(data);
    }
    if (kind == "PlaceUnitInput") {
        return Parse<PlaceUnitInput_Data>(data);
    }
    if (kind == "PlaceWeaponInput") {
        return Parse<PlaceWeaponInput_Data>(data);
    }
    if (kind == "PlaceReinforceInput") {
        return Parse<PlaceReinforceInput_Data>(data);
    }
    if (kind == "MoveToInput") {
        return Parse<MoveToInput_Data>(data);
    }
    if (kind == "AttackToInput") {
        return Parse<AttackToInput_Data>(data);
    }
    if (kind == "SwitchAutoInput") {
        return Parse<SwitchAutoInput_Data>(data);
    }
    return eng::Fail("unknown input kind \"" + std::string(kind) + "\"");
}

}  // namespace wendle
