// Byte helpers of Utility: zlib, zip archives, MD5 texts and the XOR scrambler.
#include "util/io/UtilityCodec.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/app/Files.h"
#include "engine/codec/Compression.h"
#include "engine/codec/Digest.h"
#include "engine/codec/Zip.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Result.h"
#include "foundation/text/AsciiText.h"
#include "util/time/DateTime.h"

namespace wendle {

ArchiveSettings& ArchiveSettings::Current() { return eng::Global<ArchiveSettings>(); }

}  // namespace wendle

namespace wendle::Utility {
namespace fs = std::filesystem;
using eng::codec::ByteView;

namespace {

ByteView Range(const Bytes& bytes, size_t offset, size_t length) {
    if (offset > bytes.size() || length > bytes.size() - offset) {
        throw std::out_of_range("range " + std::to_string(offset) + "+" + std::to_string(length) +
                                " outside an array of " + std::to_string(bytes.size()));
    }
    return ByteView(bytes.data() + offset, length);
}

template <class T>
T OrThrow(eng::codec::Result<T> r) {
    if (!r) {
        throw CodecError(r.error());
    }
    return std::move(r.value());
}

std::string WithSlash(const std::string& dir) { return !dir.empty() && dir.back() == '/' ? dir : dir + "/"; }

eng::codec::ZipTime Now() {
    DateTime now = DateTime::Now();
    return {now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second()};
}

eng::codec::ZipWriter OpenWriter(const std::string& strZip, std::string_view password) {
    // Level 6, as the archives have always been written.
    return OrThrow(eng::codec::ZipWriter::Create(strZip, 6, password));
}

// Closes the archive, then lets a failure of the walk reach the caller.
template <class Walk>
void WriteArchive(eng::codec::ZipWriter& writer, Walk&& walk) {
    try {
        walk();
    } catch (...) {
        (void)writer.Close();
        throw;
    }
    eng::codec::Status s = writer.Close();
    if (!s) {
        throw CodecError(s.error());
    }
}

// Why an entry may not be written under `root`, or "" when it may.
std::string EntryRefusal(const eng::codec::ZipEntryInfo& e, const std::string& root) {
    if (e.isSymlink) {
        return "link entry " + e.name;
    }
    if (auto joined = SafeJoin(root, e.name); !joined) {
        return "entry " + e.name + " refused (" + joined.error() + ")";
    }
    return {};
}

// What one extraction made, taken away again when it fails: files it wrote where there were none,
// then the folders it made, deepest first. A file it replaced cannot be given back; it is named.
class Undo {
public:
    /// Notes the folders from `root` down to `path` (which lies under it) that do not exist yet.
    void BeforeFolders(const std::string& root, const std::string& path) {
        std::error_code ec;
        std::vector<std::string> missing;
        for (fs::path p = path; p.string().size() > root.size(); p = p.parent_path()) {
            if (!fs::exists(fs::symlink_status(p, ec))) {
                missing.push_back(p.string());
            }
        }
        folders_.insert(folders_.end(), missing.rbegin(), missing.rend());
    }
    /// Notes a file about to be written: removed on failure unless it was there before.
    void BeforeFile(const std::string& path) {
        std::error_code ec;
        if (std::find(files_.begin(), files_.end(), path) != files_.end()) {
            return;  // written by this extraction already (a name the archive repeats)
        }
        if (fs::exists(fs::symlink_status(path, ec))) {
            replaced_.push_back(path);
        } else {
            files_.push_back(path);
        }
    }
    void Dismiss() { done_ = true; }
    /// The files that were replaced before the failure (none when the target held none).
    [[nodiscard]] const std::vector<std::string>& Replaced() const { return replaced_; }
    ~Undo() {
        if (done_) {
            return;
        }
        std::error_code ec;
        for (auto it = files_.rbegin(); it != files_.rend(); ++it) {
            fs::remove(*it, ec);
        }
        for (auto it = folders_.rbegin(); it != folders_.rend(); ++it) {
            fs::remove(*it, ec);  // only when empty: a folder that holds something else stays
        }
    }

private:
    std::vector<std::string> files_;
    std::vector<std::string> folders_;
    std::vector<std::string> replaced_;
    bool done_ = false;
};

}  // namespace

// ---- zlib ----

Bytes ZlibCompress(const Bytes& bytes, size_t offset, size_t length) {
    return OrThrow(eng::codec::ZlibCompress(Range(bytes, offset, length)));
}

size_t ZlibCompress(const Bytes& bytes, size_t offset, size_t length, Bytes& output) {
    return OrThrow(eng::codec::CompressInto(eng::codec::Stream::Zlib, Range(bytes, offset, length), output));
}

Bytes ZlibDecompress(const Bytes& bytes, size_t offset, size_t length) {
    return OrThrow(
        eng::codec::ZlibDecompress(Range(bytes, offset, length), ArchiveSettings::Current().maxInflateBytes));
}

size_t ZlibDecompress(const Bytes& bytes, size_t offset, size_t length, Bytes& output) {
    return OrThrow(eng::codec::DecompressInto(eng::codec::Stream::Zlib, Range(bytes, offset, length), output));
}

// ---- zip archives ----

bool zip(const std::string& strFile, eng::codec::ZipWriter& writer, const std::string& staticFile,
         const std::string& startName) {
    std::string dir = WithSlash(strFile);
    size_t lastSlash = staticFile.find_last_of('/');
    size_t cut = lastSlash == std::string::npos ? 0 : lastSlash + 1;
    eng::codec::ZipTime when = Now();
    for (const auto& e : ListSorted(dir)) {
        fs::file_status st = e.symlink_status();
        std::string path = dir + e.path().filename().string();
        if (fs::is_symlink(st)) {
            continue;  // never followed
        }
        if (fs::is_directory(st)) {
            zip(path, writer, staticFile, startName);
            continue;
        }
        if (!fs::is_regular_file(st) || e.path().extension() == ".meta") {
            continue;
        }
        std::optional<std::string> data = eng::Files::ReadAll(path);
        if (!data) {
            throw CodecError("cannot read " + path);
        }
        std::string relative = path.size() > cut ? path.substr(cut) : std::string();
        std::string name = startName + ReplaceSuffix(relative, ".bin");
        eng::codec::Status s = writer.Add(name, eng::codec::AsBytes(*data), when);
        if (!s) {
            throw CodecError(s.error());
        }
    }
    return true;
}

bool ZipDirectory(const std::string& strFile, const std::string& strZip, const std::string& staicPath,
                  const std::string& startName, std::string_view password) {
    std::error_code ec;
    if (!fs::is_directory(strFile, ec)) {
        return false;
    }
    eng::codec::ZipWriter writer = OpenWriter(strZip, password);
    WriteArchive(writer, [&] { zip(strFile, writer, staicPath, startName); });
    return true;
}

bool ZipDirectoryPath(const std::vector<std::string>& liststrFile, const std::string& strZip,
                      const std::string& staicPath, const std::string& startName, std::string_view password) {
    if (liststrFile.empty()) {
        return false;
    }
    eng::codec::ZipWriter writer = OpenWriter(strZip, password);
    WriteArchive(writer, [&] {
        for (const auto& folder : liststrFile) {
            zip(folder, writer, staicPath, startName);
        }
    });
    return true;
}

bool UPZipFileByPassword(const std::string& TargetFile, const std::string& fileDir, std::string_view password) {
    const std::string_view trimmed = TrimAscii(TargetFile);
    if (fileDir.empty()) {
        throw CodecError("no target folder");
    }
    eng::codec::ZipReader reader = OrThrow(eng::codec::ZipReader::Open(std::string(trimmed)));
    const ArchiveSettings& limits = ArchiveSettings::Current();

    // Vet the whole archive first, so a hostile one writes nothing.
    uint64_t claimed = 0;
    for (const auto& e : reader.Entries()) {
        std::string refusal = EntryRefusal(e, fileDir);
        if (!refusal.empty()) {
            throw CodecError(refusal);
        }
        if (e.size > limits.maxEntryBytes) {
            throw CodecError("entry " + e.name + " is larger than the allowed " + std::to_string(limits.maxEntryBytes) +
                             " bytes");
        }
        claimed += e.size;
        if (claimed > limits.maxTotalBytes) {
            throw CodecError("archive is larger than the allowed " + std::to_string(limits.maxTotalBytes) + " bytes");
        }
    }

    // A refused archive leaves nothing behind: what it wrote before the entry that failed goes.
    Undo undo;
    auto refuse = [&undo](std::string why) -> CodecError {
        if (!undo.Replaced().empty()) {
            why += " (" + std::to_string(undo.Replaced().size()) + " existing file(s) were replaced before, such as " +
                   undo.Replaced().front() + ")";
        }
        return CodecError(why);
    };
    uint64_t written = 0;
    for (size_t i = 0; i < reader.Entries().size(); ++i) {
        const eng::codec::ZipEntryInfo& e = reader.Entries()[i];
        // Checked again right before writing: an earlier entry may not make a link, but the
        // folder may have changed since the first pass.
        auto target = SafeJoin(fileDir, e.name);
        if (!target) {
            throw refuse("entry " + e.name + " refused (" + target.error() + ")");
        }
        if (e.isDirectory) {
            undo.BeforeFolders(fileDir, *target);
            if (!EnsureFolder(*target)) {
                throw refuse("cannot create folder " + *target);
            }
            continue;
        }
        undo.BeforeFolders(fileDir, fs::path(*target).parent_path().string());
        if (!EnsureParentFolder(*target)) {
            throw refuse("cannot create the folder of " + *target);
        }
        // The entry is written beside its target under a name of its own (a fixed one could be
        // another entry's, or a link planted in the folder) and renamed into place once complete.
        auto part = eng::Files::TemporaryFile::Create(*target);
        if (!part) {
            throw refuse(part.error());
        }
        uint64_t cap = std::min<uint64_t>(limits.maxEntryBytes, limits.maxTotalBytes - written);
        uint64_t entryBytes = 0;
        eng::Status stored = eng::Status::Ok();
        eng::codec::Status s = reader.ReadTo(
            i, password,
            [&](ByteView block) {
                entryBytes += block.size();
                stored = part->Write(std::string_view(reinterpret_cast<const char*>(block.data()), block.size()));
                return stored.ok();
            },
            static_cast<size_t>(cap), 2048);
        if (!s) {
            throw refuse(stored ? s.error() : stored.error());
        }
        written += entryBytes;
        undo.BeforeFile(*target);
        if (eng::Status committed = part->Commit(false); !committed) {
            throw refuse(committed.error());
        }
    }
    undo.Dismiss();
    return true;
}

bool UPZipFile(const std::string& fileToUnZip, const std::string& zipedFolder, std::string& errorOut) {
    return UPZipFile(fileToUnZip, zipedFolder, ArchiveSettings::Current().defaultPassword, errorOut);
}

bool UPZipFile(const std::string& fileToUnZip, const std::string& zipedFolder, std::string_view password,
               std::string& errorOut) {
    try {
        return UPZipFileByPassword(fileToUnZip, zipedFolder, password);
    } catch (const std::exception& e) {
        errorOut = e.what();
        return false;
    }
}

// ---- digests ----

std::string GetMd5(const Bytes& bytes) { return eng::codec::ToHex(eng::codec::Md5(bytes), eng::codec::HexCase::Upper); }

std::string GetMd5(const Bytes& bytes, size_t start, size_t length) {
    return eng::codec::ToHex(eng::codec::Md5(Range(bytes, start, length)), eng::codec::HexCase::Lower);
}

std::string GetMd5(std::string_view orgStr) {
    return eng::codec::ToHex(eng::codec::Md5(eng::codec::AsBytes(orgStr)), eng::codec::HexCase::Upper);
}

std::string md5bytes(const Bytes& buff) {
    try {
        return eng::codec::ToHex(eng::codec::Md5(buff), eng::codec::HexCase::Lower);
    } catch (const std::exception& e) {
        throw CodecError(std::string("md5file() fail, error:") + e.what());
    }
}

// ---- scrambling ----

void SelfXorCrypt(std::span<uint8_t> bytes, int32_t step) {
    uint8_t r = 0;
    const auto add = static_cast<uint8_t>(static_cast<uint32_t>(step) & 0xFF);
    for (uint8_t& b : bytes) {
        b ^= r;
        r = static_cast<uint8_t>(r + add);
    }
}

Bytes& SelfXorCrypt(Bytes& bytes, int32_t step) {
    SelfXorCrypt(std::span<uint8_t>(bytes), step);
    return bytes;
}

Bytes XorCrypt(const Bytes& bytes, int32_t step) {
    Bytes copy = bytes;
    SelfXorCrypt(copy, step);
    return copy;
}

}  // namespace wendle::Utility
