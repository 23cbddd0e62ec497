// Fuzz target: the bytes of a local config file to its text. With the mode byte's top bit the rest
// is protected here first (with a mark when bit 0 is set) and must read back unchanged; otherwise
// the rest is read as a file: the text is never longer than the bytes, and a protected file that
// reads gives the same text through Unprotect and through ReadText.
#include "config/legacy/LocalFile.h"

#include <cstdint>
#include <string>

#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const auto [mode, rest] = fuzz::SplitMode(data, size);
    const std::string_view bytes = fuzz::AsText(rest.data(), rest.size());
    if (mode & 0x80) {
        auto made = LocalFile::Protect(bytes, (mode & 1) != 0);
        if (!made) {
            fuzz::Check(made.error().offset >= LocalFile::kMagic.size() + LocalFile::kDigestSize,
                        "only the content can store a 0");
            return 0;
        }
        fuzz::Check(LocalFile::ByteToString(*made) == bytes, "a protected text reads back");
        auto back = LocalFile::Unprotect(*made);
        fuzz::Check(back.ok() && *back == bytes, "a protected text unprotects");
        return 0;
    }
    const std::string text = LocalFile::ByteToString(bytes);
    fuzz::Check(text.size() <= bytes.size(), "the text is never longer than the bytes");
    const auto read = LocalFile::ReadText(rest);
    fuzz::Check(read ? *read == text : text.empty(), "ReadText gives what the reader gives, or says why not");
    if (auto back = LocalFile::Unprotect(bytes); back.ok()) {
        fuzz::Check(*back == text, "Unprotect gives what the reader gives");
    }
    return 0;
}
