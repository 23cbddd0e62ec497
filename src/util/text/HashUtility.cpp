// A SHA-256 text digest.
#include "util/text/HashUtility.h"

#include "engine/codec/Digest.h"

namespace wendle {

std::string HashUtility::ComputeSHA256Hash(std::string_view input) {
    const auto digest = eng::codec::Sha256(eng::codec::AsBytes(input));
    return eng::codec::ToHex(digest);
}

}  // namespace wendle
