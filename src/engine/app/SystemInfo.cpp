// Facts about the device.
#include "engine/app/SystemInfo.h"

#include <cstdint>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"

namespace eng {
namespace {

// FNV-1a over `text`, from `basis`: cheap, stable across runs and builds.
uint64_t Fnv1a(std::string_view text, uint64_t basis) {
    uint64_t h = basis;
    // Taken as unsigned, so a byte above 0x7f is not sign-extended into the upper bits of the
    // hash.
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::string Hex64(uint64_t v) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(16, '0');
    // Filled from the last digit back, so leading zeros stay: 0x2a gives fourteen zeros, then
    // "2a".
    for (int i = 15; i >= 0; --i) {
        out[static_cast<size_t>(i)] = kDigits[v & 15];
        v >>= 4;
    }
    return out;
}

}  // namespace

SystemInfo::SystemInfo(Engine& engine) {
    const Application& app = engine.Get<Application>();
    // The line break keeps the two parts apart: "ab" with "c" hashes differently from "a" with
    // "bc".
    const std::string seed = app.ProductName() + '\n' + app.SandboxPath();
    // Two passes over one seed, the second from the first basis with its halves swapped, give 16
    // digits each.
    derived_ = Hex64(Fnv1a(seed, 0xcbf29ce484222325ull)) + Hex64(Fnv1a(seed, 0x84222325cbf29ce4ull));
    deviceId_ = derived_;
}

SystemInfo& SystemInfo::Get() { return Engine::CurrentService<SystemInfo>("SystemInfo::Get"); }

void SystemInfo::SetDeviceUniqueIdentifier(std::string id) { deviceId_ = id.empty() ? derived_ : std::move(id); }

void SystemInfo::SetBatteryLevel(std::optional<float> level) {
    // Only NaN differs from itself. It has to be caught here, as both comparisons below are false
    // for it and would store it.
    if (!level || !(*level == *level)) {
        battery_.reset();
        return;
    }
    battery_ = *level < 0 ? 0.0f : (*level > 1 ? 1.0f : *level);
}

}  // namespace eng
