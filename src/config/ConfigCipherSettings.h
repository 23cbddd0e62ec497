// The constants of the config asset format, gathered as settings shared by the loader and the asset tool.
#pragma once

#include <cstdint>
#include <string>

namespace wendle {

/// Header word, password, salt, IV and scrambler step of the config assets. The defaults are
/// the values every shipped asset was written with; a build may set others, but the loader
/// and the tool must agree. None of these is ever logged.
struct ConfigCipherSettings {
    std::string fileHead = "korquell";                    ///< the 8-byte header word before scrambling
    std::string password = "zmz.qpvalnna.dls";            ///< password the AES key is derived from
    std::string saltBase64 = "uP7sEw2KbT9oQj4HfXn6rw==";  ///< 16-byte salt of the key derivation
    std::string ivBase64 = "Hq3LpZ0xWm8tRv2NcYk5dA==";    ///< 16-byte initialisation vector of every asset
    int32_t headerStep = 7;                               ///< step of the header scrambler
    int keyIterations = 100;                              ///< hashing rounds of the key derivation
};

}  // namespace wendle
