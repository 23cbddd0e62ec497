// ResourceDelta: pending changes, saving and the totals.
#include "legacy/ResourceDelta.h"

namespace wendle::legacy {
namespace {

// a + b wrapping in 32 bits, as the amounts' type does, instead of overflowing.
int32_t Wrapped(int32_t a, int32_t b) {
    // Signed overflow is undefined in C++, so the sum is made on unsigned values: 2147483647 + 1
    // gives -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// Moves a pending amount into its total.
void Fold(int32_t& total, int32_t& pending) {
    // Zeroing the pending amount is what keeps a second fold from counting it twice: total 100
    // with 30 pending becomes 130 and 0, and then stays at 130.
    if (pending != 0) {
        total = Wrapped(total, pending);
        pending = 0;
    }
}

}  // namespace

// Amounts are signed, so a negative value lowers the pending sum. No total moves here; that waits
// for Save.
void ResourceDelta::Update(int32_t type, int32_t value) {
    switch (static_cast<RESOURCE_TYPE>(type)) {
        case RESOURCE_TYPE::RESOURCE_METAL:
            m_deltaResources.r1 = Wrapped(m_deltaResources.r1, value);
            break;
        case RESOURCE_TYPE::RESOURCE_OIL:
            m_deltaResources.r2 = Wrapped(m_deltaResources.r2, value);
            break;
        case RESOURCE_TYPE::RESOURCE_URANIUM:
            m_deltaResources.r5 = Wrapped(m_deltaResources.r5, value);
            break;
        case RESOURCE_TYPE::RESOURCE_UNION_CONTRIBUTION:
            m_deltaResources.r14 = Wrapped(m_deltaResources.r14, value);
            break;
        default:
            break;
    }
    m_deltaResources.dirty = true;
}

void ResourceDelta::Save() {
    if (m_deltaResources.dirty) {
        Fold(m_savedDeltaResources.r1, m_deltaResources.r1);
        Fold(m_savedDeltaResources.r2, m_deltaResources.r2);
        Fold(m_savedDeltaResources.r5, m_deltaResources.r5);
        Fold(m_savedDeltaResources.r14, m_deltaResources.r14);
    }
    m_deltaResources.dirty = false;
}

// Reading is also what saves, so the getters cannot be const: after an Update of 50 metal, the
// first call folds the 50 in and a second returns the same total.
int32_t ResourceDelta::GetR1() {
    Save();
    return m_savedDeltaResources.r1;
}

int32_t ResourceDelta::GetR2() {
    Save();
    return m_savedDeltaResources.r2;
}

int32_t ResourceDelta::GetR5() {
    Save();
    return m_savedDeltaResources.r5;
}

int32_t ResourceDelta::GetR14() {
    Save();
    return m_savedDeltaResources.r14;
}

// Pending amounts and the dirty flag survive this: with 30 metal pending, the next GetR1 answers
// 30, not 0.
void ResourceDelta::Clean() {
    m_savedDeltaResources.r1 = 0;
    m_savedDeltaResources.r2 = 0;
    m_savedDeltaResources.r5 = 0;
    m_savedDeltaResources.r14 = 0;
}

// The pending record has to go as well, or the next getter would fold the old changes into the
// zeroed totals.
void ResourceDelta::Reset() {
    m_deltaResources = RESOURCE_DATA_3{};
    Clean();
}

}  // namespace wendle::legacy
