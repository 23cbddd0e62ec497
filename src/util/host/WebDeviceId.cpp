// The persistent random id a build without a device identifier names itself by.
#include "util/host/WebDeviceId.h"

#include <random>

#include "engine/app/LocalSettings.h"

namespace wendle {

std::string WebDeviceId::Get() {
    auto& settings = eng::LocalSettings::Get();
    std::string id = settings.GetString(Key);
    if (!id.empty()) {
        return id;
    }
    id = Random(32);
    settings.SetString(Key, id);
    (void)settings.Save();
    return id;
}

std::string WebDeviceId::Random(int length) {
    static_assert(Alphabet.size() == 62);
    // Uniform draws from the system's source: a clock-seeded index modulo 62 is biased and guessable.
    std::random_device rd;
    std::uniform_int_distribution<size_t> pick(0, Alphabet.size() - 1);
    std::string out;
    out.reserve(length > 0 ? static_cast<size_t>(length) : 0);
    for (int i = 0; i < length; ++i) {
        out.push_back(Alphabet[pick(rd)]);
    }
    return out;
}

}  // namespace wendle
