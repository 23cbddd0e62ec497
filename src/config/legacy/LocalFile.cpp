// Local config files: plain or protected ("kqsec") texts shipped with the application.
#include "config/legacy/LocalFile.h"

#include <optional>
#include <vector>

#include "config/ConfigLog.h"
#include "config/items/ItemLookups.h"
#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/codec/Digest.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugLogger.h"
#include "util/text/Utf8.h"

namespace wendle {
namespace {

// Turns file bytes into text and back, where a protected file carries a digest that is checked
// against its content. The readers skip a byte-order mark, look for the magic and hand a protected
// file to Unscramble; ReadText and Unprotect report a mismatch as a failure, while ByteToString
// logs it and asks the application to quit. Protect writes the form that Unscramble reads, and
// both use the scramble table held in the global state, so it must be the same for writing and
// reading. LoadConfig builds on this, preferring a versioned file in the persistent folder to the
// packaged one.
constexpr uint8_t kBom[3] = {0xEF, 0xBB, 0xBF};
constexpr size_t kHead = LocalFile::kMagic.size() + LocalFile::kDigestSize;  // magic and digest
// A versioned text this short is taken as broken and the packaged one is read instead.
constexpr size_t kShortConfig = 1023;

struct LocalFileState {
    LocalFileSettings settings;  // the scramble table in use
};

LocalFileState& State() { return eng::Global<LocalFileState>(); }

// Where the text starts: 3 past a byte-order mark. A byte passes for its byte of the mark when
// it has all of that byte's bits set, so a few other triples (any of 0xEF/0xFF, then one of
// 0xBB/0xBF/0xFB/0xFF, then 0xBF/0xFF) are skipped as a mark too.
size_t MarkLength(std::span<const uint8_t> b) {
    return b.size() >= 3 && (b[0] & kBom[0]) == kBom[0] && (b[1] & kBom[1]) == kBom[1] && (b[2] & kBom[2]) == kBom[2]
               ? 3
               : 0;
}

bool HasMagic(std::span<const uint8_t> b, size_t start) {
    // Keeps the indexing below in range for a file shorter than the mark and the magic together.
    if (b.size() < start + LocalFile::kMagic.size()) {
        return false;
    }
    for (size_t i = 0; i < LocalFile::kMagic.size(); ++i) {
        if (b[start + i] != static_cast<uint8_t>(LocalFile::kMagic[i])) {
            return false;
        }
    }
    return true;
}

std::string AsText(std::span<const uint8_t> b) { return std::string(b.begin(), b.end()); }

std::string Md5Hex(std::span<const uint8_t> b) {
    return eng::codec::ToHex(eng::codec::Md5(eng::codec::ByteView(b.data(), b.size())));
}

// The content of a protected file whose magic starts at `start`, or nothing when its digest
// does not match. Unscrambling stops at the first stored 0: that byte and every byte after it
// stay as stored (which is why Protect refuses a text that would store a 0).
std::optional<std::string> Unscramble(std::span<const uint8_t> buffer, size_t start) {
    // Digest and content are scrambled as one run: j starts at the first digest byte and is not
    // reset, so the first content byte (j = 32) uses table entry 2. The sum wraps at 8 bits: with
    // an entry of 0x105, which counts as 5, a stored 0x5C becomes 0x61.
    const LocalFileSettings settings = LocalFile::Settings();
    std::vector<uint8_t> bytes(buffer.begin() + static_cast<std::ptrdiff_t>(start + LocalFile::kMagic.size()),
                               buffer.end());
    for (size_t j = 0; j < bytes.size() && bytes[j] != 0; ++j) {
        bytes[j] = static_cast<uint8_t>(bytes[j] + (settings.scramble[j % settings.scramble.size()] & 0xFF));
    }
    // Fewer than 32 bytes cannot hold the digest, and the subspan and the range below would reach
    // past the end. Exactly 32 bytes are a digest with empty content.
    if (bytes.size() < LocalFile::kDigestSize) {
        return std::nullopt;
    }
    const std::span<const uint8_t> content = std::span<const uint8_t>(bytes).subspan(LocalFile::kDigestSize);
    const std::string stored(bytes.begin(), bytes.begin() + LocalFile::kDigestSize);
    if (stored != Md5Hex(content)) {
        return std::nullopt;
    }
    return AsText(content);
}

// A view that owns nothing: the characters behind `s` must outlive the span.
std::span<const uint8_t> Bytes(std::string_view s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

}  // namespace

eng::Result<std::string> LocalFile::ReadText(std::span<const uint8_t> buffer) {
    // Returned as it is, before the mark is looked for, so a file of just the three mark bytes
    // keeps them.
    if (buffer.size() < 4) {
        return AsText(buffer);
    }
    const size_t start = MarkLength(buffer);
    if (!HasMagic(buffer, start)) {
        return AsText(buffer.subspan(start));
    }
    if (std::optional<std::string> text = Unscramble(buffer, start)) {
        return std::move(*text);
    }
    return eng::Fail(std::string("a protected file whose digest does not match its content (damaged or edited)"));
}

std::string LocalFile::ByteToString(std::span<const uint8_t> buffer) {
    if (eng::Result<std::string> text = ReadText(buffer)) {
        return std::move(text).value();
    }
    ConfigLogError("Config find edit!");
    // Get() is reached only when an engine is running; without one the failure is just logged.
    // Either way the caller goes on with an empty string, as Quit is followed by the return below.
    if (eng::Engine::Current()) {
        eng::Application::Get().Quit();
    } else {
        eng::Logger::Write(eng::LogType::Error, "LocalFile: an edited config file, and no application to quit");
    }
    return {};
}

std::string LocalFile::ByteToString(std::string_view buffer) { return ByteToString(Bytes(buffer)); }

eng::Result<std::string> LocalFile::ReadText(std::string_view buffer) { return ReadText(Bytes(buffer)); }

std::string LocalFile::ReadAllText(std::string_view filePath) {
    std::optional<std::vector<uint8_t>> bytes = ItemLookups::Current().ReadAssestBytes(filePath);
    // A file that cannot be read gives an empty string without the quit request that a digest
    // mismatch causes.
    return bytes ? ByteToString(std::span<const uint8_t>(*bytes)) : std::string();
}

void LocalFile::LoadConfig(std::string_view strVersion, std::string& strText, std::string_view configBase) {
    // `strVersion` and `configBase` must not be views into `strText`, which is cleared here and
    // overwritten before they are last used.
    strText.clear();
    const std::string name = "cfg_" + std::string(strVersion);
    // The version becomes part of a file name, so separators and ".." are refused before a path is
    // built. A refused version leaves the text empty and ends at the packaged file below.
    const bool safeName = strVersion.find('/') == std::string_view::npos &&
                          strVersion.find('\\') == std::string_view::npos &&
                          strVersion.find("..") == std::string_view::npos;
    if (!safeName) {
        eng::Logger::Write(eng::LogType::Error, "LocalFile: a config version that is no plain name is refused");
    } else if (eng::Result<std::string> path = Utility::SafeJoin(Utility::PersistentDataPath(), name + ".json");
               path && !Utility::PersistentDataPath().empty()) {
        if (auto bytes = eng::Files::ReadRegular(*path)) {
            strText = ByteToString(std::string_view(*bytes));
            if (!strText.empty()) {
                DebugLogger::Log("read " + name + " success");
            }
        }
    }
    // An empty text counts as short, so this one test covers a refused version, a missing file and
    // a failed digest as well as a short file. The length is in UTF-16 units: 1023 falls back,
    // 1024 is kept.
    if (text::Utf16Length(strText) <= kShortConfig) {
        DebugLogger::Log("read " + name + " failed");
        strText = ReadAllText(std::string(configBase) + "configs.json.regrouped");
    }
}

const LocalFileSettings& LocalFile::Settings() { return State().settings; }

// Affects later calls of both Protect and the readers; a file written with a table of other low
// bytes no longer matches its digest.
void LocalFile::SetSettings(const LocalFileSettings& settings) { State().settings = settings; }

eng::Result<std::string, ProtectRefusal> LocalFile::Protect(std::string_view text, bool bom) {
    const LocalFileSettings& settings = Settings();
    // The digest is taken from the plain text, because the reader compares it after unscrambling.
    const std::string digest = Md5Hex(Bytes(text));
    std::string out;
    out.reserve((bom ? 3 : 0) + kHead + text.size());
    if (bom) {
        out.append(reinterpret_cast<const char*>(kBom), 3);
    }
    out.append(kMagic);
    // Start of the scrambled run: 5 without a mark, 8 with one. A refusal at the first content
    // byte (j = 32) thus reports offset 37 or 40.
    const size_t scrambledFrom = out.size();
    size_t j = 0;
    for (std::string_view part : {std::string_view(digest), text}) {
        for (char c : part) {
            const auto stored = static_cast<uint8_t>(static_cast<uint8_t>(c) -
                                                     (settings.scramble[j % settings.scramble.size()] & 0xFF));
            // Happens when a byte equals the low 8 bits of its table entry. Storing it would make
            // the reader stop there and leave the rest scrambled.
            if (stored == 0) {
                return eng::Fail(ProtectRefusal{scrambledFrom + j});
            }
            out += static_cast<char>(stored);
            ++j;
        }
    }
    return out;
}

eng::Result<std::string> LocalFile::Unprotect(std::string_view bytes) {
    const std::span<const uint8_t> b = Bytes(bytes);
    const size_t start = b.size() < 4 ? 0 : MarkLength(b);
    // Unlike ReadText, a plain file is a failure here and is not returned as text.
    if (!HasMagic(b, start)) {
        return eng::Fail(std::string("not a protected file (no \"kqsec\" at its start)"));
    }
    if (std::optional<std::string> text = Unscramble(b, start)) {
        return std::move(*text);
    }
    return eng::Fail(std::string("its digest does not match its content"));
}

}  // namespace wendle
