// Flag modification, sums and the guarded-call failure report.
#include "util/game/UtilityGeneric.h"

#include "util/log/LogHandler.h"

namespace wendle::Utility {

// Changes booleans and bit flags by a BoolModifyType, adds up spans of numbers, and turns a caught
// failure into a log entry. The bit version builds a one-bit mask and goes through the flag
// version, so both share one switch; a modifyType outside the listed values drops out of the
// switch and acts like Keep. The header's TryCatch calls ReportCaught from its catch block.
bool Modify(bool val, BoolModifyType modifyType) {
    switch (modifyType) {
        case BoolModifyType::Inverse:
            return !val;
        case BoolModifyType::True:
            return true;
        case BoolModifyType::False:
            return false;
        case BoolModifyType::Keep:
            break;
    }
    return val;
}

uint32_t Modify(uint32_t val, uint32_t flag, BoolModifyType modifyType) {
    switch (modifyType) {
        case BoolModifyType::Inverse:
            return val ^ flag;
        case BoolModifyType::True:
            return val | flag;
        case BoolModifyType::False:
            return val & ~flag;
        case BoolModifyType::Keep:
            break;
    }
    return val;
}

uint32_t ModifyBit(uint32_t val, int32_t bit, BoolModifyType modifyType) {
    // The mask keeps the shift within 0..31, where it is defined: bit 33 acts on bit 1, and bit -1
    // on bit 31.
    return Modify(val, uint32_t{1} << (static_cast<uint32_t>(bit) & 31u), modifyType);
}

float GetTotalValue(std::span<const float> values) {
    float sum = 0;
    for (float v : values) {
        sum += v;
    }
    return sum;
}

int32_t GetTotalIntValue(std::span<const int32_t> values) {
    uint32_t sum = 0;  // unsigned: overflow wraps instead of being undefined
    for (int32_t v : values) {
        sum += static_cast<uint32_t>(v);
    }
    return static_cast<int32_t>(sum);
}

float GetTotalFloatValue(std::span<const float> values) { return GetTotalValue(values); }

void ReportCaught(std::exception_ptr error) {
    try {
        // Rethrowing recovers the type behind the pointer so the handlers can sort it; error must
        // not be null, as rethrow_exception requires.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        LogHandler::Instance()->AddException(e);
    } catch (...) {
        LogHandler::Instance()->AddException(std::string_view("a callback failed with a non-standard exception"));
    }
}

}  // namespace wendle::Utility
