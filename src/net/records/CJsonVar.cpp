// The server variable's readers, its value equality and its hash.
#include "net/records/PlayerRecords.gen.h"

namespace wendle {

int64_t CJsonVar::GetLimitType() const { return i64Values && i64Values->size() > 1 ? (*i64Values)[0] : 0; }

int64_t CJsonVar::GetLimitTimes() const { return i64Values && i64Values->size() > 1 ? (*i64Values)[1] : 0; }

int32_t CJsonVar::GetDicValue(int32_t key, int32_t defValue) const {
    if (!values) {
        return defValue;
    }
    const int32_t* v = values->Find(key);
    return v ? *v : defValue;
}

namespace {

// Same count, and every pair of `a` present in `b` with the same value.
template <class Map>
bool SameMap(const Map& a, const Map& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (const auto& [k, v] : a) {
        const auto* w = b.Find(k);
        if (!w || *w != v) {
            return false;
        }
    }
    return true;
}

uint32_t H(int32_t v) { return static_cast<uint32_t>(v); }
uint32_t H(int64_t v) {
    const auto u = static_cast<uint64_t>(v);
    return static_cast<uint32_t>(u) ^ static_cast<uint32_t>(u >> 32);
}

}  // namespace

bool CJsonVar::Equals(const CJsonVar* other) const {
    if (!other) {
        return false;
    }
    if (value != other->value || last_time != other->last_time || expire_time != other->expire_time) {
        return false;
    }
    if (static_cast<bool>(values) != static_cast<bool>(other->values)) {
        return false;
    }
    if (values && !SameMap(*values, *other->values)) {
        return false;
    }
    if (i64Values) {
        // Present on this side, the lists decide alone: the 64-bit maps are not compared.
        return other->i64Values && *i64Values == *other->i64Values;
    }
    if (other->i64Values) {
        return false;
    }
    if (!I64MapValues && !other->I64MapValues) {
        return true;
    }
    if (!I64MapValues || !other->I64MapValues) {
        return false;
    }
    return SameMap(*I64MapValues, *other->I64MapValues);
}

int32_t CJsonVar::GetHashCode() const {
    // 17 folded three times with the multiplier 23, in 32-bit wrap-around arithmetic.
    uint32_t h = 206839u + 529u * H(value) + 23u * H(last_time) + H(expire_time);
    if (values) {
        for (const auto& [k, v] : *values) {
            h = h * 23u + H(k);
            h = h * 23u + H(v);
        }
    }
    return static_cast<int32_t>(h);
}

}  // namespace wendle
