// Zip archives over minizip.
#include "engine/codec/Zip.h"

#include <unzip.h>
#include <zip.h>

#include <algorithm>
#include <array>

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <zlib.h>

#include "engine/codec/Digest.h"

namespace eng::codec {
namespace {

// Writes and reads zip archives through minizip, with the password cipher done here on both sides.
// The writer lets minizip deflate plain entries, but deflates and enciphers protected ones itself
// and hands them over as raw bytes. The reader walks the directory once on opening, keeping each
// entry's details and position, and later seeks straight to an entry by index. Reading then goes
// raw bytes, deciphering, inflating, size cap and running CRC, sink. Both classes keep the minizip
// handle in an Impl whose destructor closes it.
constexpr uLong kUnixHost = 3;            // "version made by" high byte of archives made on Unix
constexpr uLong kUnixTypeMask = 0170000;  // file-type bits of a Unix mode
constexpr uLong kUnixSymlink = 0120000;
constexpr uLong kUnixDirectory = 0040000;
constexpr uLong kDosDirectory = 0x10;  // folder attribute of DOS/Windows archives

std::string ZipCode(const char* what, int code) {
    return std::string(what) + " (minizip code " + std::to_string(code) + ")";
}

// The traditional zip encryption ("ZipCrypto"), as minizip's crypt.h defines it. The packaged
// unzip is built without decryption, so entries are read raw and deciphered here with the
// same key schedule. crypt.h wants the CRC table as unsigned long.
#define register
#include <crypt.h>
#undef register

// Widens zlib's table, whose elements may be narrower than unsigned long, entry by entry; passing
// zlib's own pointer to crypt.h would make it step through memory at the wrong width. The static
// is built once, on first use.
const unsigned long* CrcTable() {
    static const std::array<unsigned long, 256> table = [] {
        std::array<unsigned long, 256> t{};
        const z_crc_t* z = get_crc_table();
        for (size_t i = 0; i < t.size(); ++i) {
            t[i] = z[i];
        }
        return t;
    }();
    return table.data();
}

constexpr size_t kCryptHeader = 12;  // random bytes in front of every encrypted entry

// Writes the body of the entry just opened in slices minizip can count, then ends the entry
// with `close` (which also runs after a failed write, so the archive stays consistent).
template <class Close>
Status WriteEntry(zipFile zf, const std::string& entry, ByteView body, Close&& close) {
    // An empty body skips the loop and goes straight to closing the entry.
    size_t done = 0;
    while (done < body.size()) {
        // Minizip takes the length as unsigned, so a slice is at most 1 GiB: a 2.5 GiB body goes
        // out as 1, 1 and 0.5 GiB.
        size_t n = std::min<size_t>(body.size() - done, 1u << 30);
        int rc = zipWriteInFileInZip(zf, body.data() + done, static_cast<unsigned>(n));
        if (rc != ZIP_OK) {
            // The code from this close is dropped, since the write error is the one worth
            // reporting.
            close();
            return Status::Fail(ZipCode(("cannot write entry " + entry).c_str(), rc));
        }
        done += n;
    }
    int rc = close();
    if (rc != ZIP_OK) {
        return Status::Fail(ZipCode(("cannot finish entry " + entry).c_str(), rc));
    }
    return Status::Ok();
}

// Overwrites the characters before clearing, because clear() alone only resets the length.
// OPENSSL_cleanse is used since a plain memset on a dying buffer may be optimised away.
void Wipe(std::string& s) {
    if (!s.empty()) {
        OPENSSL_cleanse(s.data(), s.size());
    }
    s.clear();
}

}  // namespace

// ---- writer ----

struct ZipWriter::Impl {
    zipFile zf = nullptr;
    int level = 6;
    std::string password;

    // A writer dropped without Close() still gets its archive finished here, but any error is
    // lost. Close() nulls the handle, so it is not closed twice.
    ~Impl() {
        if (zf) {
            zipClose(zf, nullptr);
        }
        Wipe(password);
    }
};

ZipWriter::ZipWriter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// The moves and the destructor are defaulted here, where Impl is complete, as unique_ptr needs for
// deleting it. A moved-from writer has a null impl_, which Add and Close test for.
ZipWriter::ZipWriter(ZipWriter&&) noexcept = default;
ZipWriter& ZipWriter::operator=(ZipWriter&&) noexcept = default;
ZipWriter::~ZipWriter() = default;

// The level is checked before the file is opened, so a bad level leaves whatever is at the path
// untouched.
Result<ZipWriter> ZipWriter::Create(const std::string& path, int level, std::string_view password) {
    if (level < 0 || level > 9) {
        return Result<ZipWriter>::Fail("zip level out of range: " + std::to_string(level));
    }
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zf) {
        return Result<ZipWriter>::Fail("cannot create archive " + path);
    }
    auto impl = std::make_unique<Impl>();
    impl->zf = zf;
    impl->level = level;
    impl->password = std::string(password);
    return Result<ZipWriter>::Ok(ZipWriter(std::move(impl)));
}

// Entries are written one at a time, each opened and closed within this call. Folders and entries
// without a password go through minizip's own deflate; the rest are prepared in memory first.
Status ZipWriter::Add(std::string_view name, ByteView data, const ZipTime& time) {
    if (!impl_ || !impl_->zf) {
        return Status::Fail("archive is closed");
    }
    // Minizip takes the name as a C string, so an embedded NUL would silently cut it short.
    if (name.empty() || name.find('\0') != std::string_view::npos) {
        return Status::Fail("invalid entry name");
    }
    zip_fileinfo info{};
    info.tmz_date.tm_year = static_cast<uInt>(time.year);
    // Months count from 1 in ZipTime and from 0 in minizip, so December goes in as 11.
    info.tmz_date.tm_mon = static_cast<uInt>(time.month - 1);
    info.tmz_date.tm_mday = static_cast<uInt>(time.day);
    info.tmz_date.tm_hour = static_cast<uInt>(time.hour);
    info.tmz_date.tm_min = static_cast<uInt>(time.minute);
    info.tmz_date.tm_sec = static_cast<uInt>(time.second);
    // The trailing slash alone makes an entry a folder; it is then stored without compression and
    // left unencrypted even when the archive has a password.
    bool isDir = name.back() == '/';
    info.external_fa = isDir ? kDosDirectory : 0;
    std::string entry(name);
    // The CRC covers the original bytes, before compression and enciphering, which is what ReadTo
    // compares after undoing both.
    uLong crc = Crc32(data);
    // 0xFFFFFFFF in a 32-bit size field is the marker for a zip64 size, so a body of exactly that
    // length already needs the 64-bit form.
    int zip64 = data.size() >= 0xFFFFFFFFull ? 1 : 0;
    if (impl_->password.empty() || isDir) {
        int rc = zipOpenNewFileInZip3_64(impl_->zf, entry.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                         isDir ? 0 : Z_DEFLATED, isDir ? 0 : impl_->level, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                         Z_DEFAULT_STRATEGY, nullptr, 0, zip64);
        if (rc != ZIP_OK) {
            return Status::Fail(ZipCode(("cannot add entry " + entry).c_str(), rc));
        }
        return WriteEntry(impl_->zf, entry, data, [zf = impl_->zf] { return zipCloseFileInZip(zf); });
    }

    // Encrypted: the packaged minizip enciphers with a mis-sized CRC table, so the entry is
    // deflated and enciphered here and written raw with the encrypted flag set.
    Result<Bytes> packed = Compress(Stream::RawDeflate, data, impl_->level);
    if (!packed) {
        return Status::Fail("cannot compress entry " + entry + ": " + packed.error());
    }
    // The encryption header and the deflated data share one buffer because they are enciphered as
    // one continuous run.
    Bytes body(kCryptHeader + packed.value().size());
    // Ten bytes are random and the last two hold the check value. This runs before the entry is
    // opened, so a failure leaves no half-made entry in the archive.
    if (RAND_bytes(body.data(), static_cast<int>(kCryptHeader - 2)) != 1) {
        return Status::Fail("no random bytes for the encryption header of " + entry);
    }
    // The last two header bytes let a reader check the password against the CRC.
    body[kCryptHeader - 2] = static_cast<uint8_t>((crc >> 16) & 0xFF);
    // For a CRC of 0x12345678 the header ends in 0x34, 0x12. ReadTo compares the last byte, 0x12,
    // when the entry has no data descriptor.
    body[kCryptHeader - 1] = static_cast<uint8_t>((crc >> 24) & 0xFF);
    std::copy(packed.value().begin(), packed.value().end(), body.begin() + kCryptHeader);
    unsigned long keys[3];
    const unsigned long* crcTable = CrcTable();
    init_keys(impl_->password.c_str(), keys, crcTable);
    // Each byte changes the keys used for the next, so the header must go first and the order must
    // not change. The variable t is scratch space for the macro.
    for (auto& b : body) {
        int t = 0;
        b = static_cast<uint8_t>(zencode(keys, crcTable, b, t));
    }
    OPENSSL_cleanse(keys, sizeof(keys));
    // The 1 after the level selects raw mode, so minizip stores the body untouched while recording
    // it as deflated. The later 1, before zip64, is the flag base that marks the entry as
    // encrypted.
    int rc = zipOpenNewFileInZip4_64(impl_->zf, entry.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                     impl_->level, 1, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0, 1,
                                     zip64);
    if (rc != ZIP_OK) {
        return Status::Fail(ZipCode(("cannot add entry " + entry).c_str(), rc));
    }
    // Minizip has seen only enciphered bytes, so a raw close must be told the original size and
    // CRC.
    return WriteEntry(impl_->zf, entry, body,
                      [zf = impl_->zf, size = data.size(), crc] { return zipCloseFileInZipRaw64(zf, size, crc); });
}

// Adds the slash that Add recognises folders by: "maps" becomes "maps/", and "maps/" stays as it
// is.
Status ZipWriter::AddDirectory(std::string_view name, const ZipTime& time) {
    std::string dir(name);
    if (dir.empty() || dir.back() != '/') {
        dir += '/';
    }
    return Add(dir, {}, time);
}

// May be called again: once the handle is null it answers Ok, even if the first call failed, so
// the first result is the one to check.
Status ZipWriter::Close() {
    if (!impl_ || !impl_->zf) {
        return Status::Ok();
    }
    int rc = zipClose(impl_->zf, nullptr);
    // zipClose releases the handle even when it reports an error, so it is forgotten before the
    // code is looked at.
    impl_->zf = nullptr;
    Wipe(impl_->password);
    if (rc != ZIP_OK) {
        return Status::Fail(ZipCode("cannot finish archive", rc));
    }
    return Status::Ok();
}

// ---- reader ----

struct ZipReader::Impl {
    unzFile uf = nullptr;
    // entries, positions and raw run in parallel: one index names the same archive entry in all
    // three.
    std::vector<ZipEntryInfo> entries;
    std::vector<unz64_file_pos> positions;  // where each entry's header is, for direct seeks
    struct Raw {
        uLong flag = 0;     // general purpose flags (bit 0 encrypted, bit 3 data descriptor)
        uLong method = 0;   // 0 stored, 8 deflate
        uLong dosDate = 0;  // the encryption check byte comes from it with a data descriptor
    };
    std::vector<Raw> raw;

    // Also closes the archive when Open gives up part way, since the handle is put into an Impl
    // before anything is read.
    ~Impl() {
        if (uf) {
            unzClose(uf);
        }
    }
};

ZipReader::ZipReader(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&&) noexcept = default;
ZipReader::~ZipReader() = default;

// Walks the whole directory up front and reads no entry data. An unreadable entry fails the open
// rather than giving a partial list.
Result<ZipReader> ZipReader::Open(const std::string& path, size_t maxEntries) {
    unzFile uf = unzOpen64(path.c_str());
    if (!uf) {
        return Result<ZipReader>::Fail("cannot open archive " + path);
    }
    auto impl = std::make_unique<Impl>();
    impl->uf = uf;
    unz_global_info64 global{};
    int rc = unzGetGlobalInfo64(uf, &global);
    if (rc != UNZ_OK) {
        return Result<ZipReader>::Fail(ZipCode(("cannot read archive directory of " + path).c_str(), rc));
    }
    // Turns down an oversized archive by its declared count, before the walk spends time and
    // memory on it.
    if (global.number_entry > maxEntries) {
        return Result<ZipReader>::Fail("archive " + path + " lists " + std::to_string(global.number_entry) +
                                       " entries, more than the allowed " + std::to_string(maxEntries));
    }
    rc = unzGoToFirstFile(uf);
    while (rc == UNZ_OK) {
        unz_file_info64 fi{};
        // A zip name length is a 16-bit number, so 65535 characters and the closing NUL just fit.
        char nameBuf[65536];
        rc = unzGetCurrentFileInfo64(uf, &fi, nameBuf, sizeof(nameBuf), nullptr, 0, nullptr, 0);
        if (rc != UNZ_OK) {
            return Result<ZipReader>::Fail(ZipCode(("cannot read entry of " + path).c_str(), rc));
        }
        // The declared count is only a claim by the archive, so the entries actually met are
        // counted as well.
        if (impl->entries.size() >= maxEntries) {
            return Result<ZipReader>::Fail("archive " + path + " has more entries than the allowed " +
                                           std::to_string(maxEntries));
        }
        ZipEntryInfo e;
        // Copied by length and not up to the first NUL, so a NUL inside the name stays visible to
        // the caller.
        e.name.assign(nameBuf, std::min<size_t>(fi.size_filename, sizeof(nameBuf) - 1));
        e.size = fi.uncompressed_size;
        e.compressedSize = fi.compressed_size;
        e.crc32 = static_cast<uint32_t>(fi.crc);
        e.encrypted = (fi.flag & 1) != 0;
        uLong host = (fi.version >> 8) & 0xFF;
        // Unix archivers keep the file mode in the upper 16 bits. An attribute of 0xA1FF0000 gives
        // mode 0120777, whose type bits are 0120000, a symlink. The bits count only when the host
        // byte says Unix.
        uLong unixType = (fi.external_fa >> 16) & kUnixTypeMask;
        e.isSymlink = host == kUnixHost && unixType == kUnixSymlink;
        // Archivers mark folders differently, so a trailing slash, the DOS attribute or a Unix
        // directory mode is each enough.
        e.isDirectory = (!e.name.empty() && e.name.back() == '/') || (fi.external_fa & kDosDirectory) != 0 ||
                        (host == kUnixHost && unixType == kUnixDirectory);
        e.time = {static_cast<int>(fi.tmu_date.tm_year), static_cast<int>(fi.tmu_date.tm_mon) + 1,
                  static_cast<int>(fi.tmu_date.tm_mday), static_cast<int>(fi.tmu_date.tm_hour),
                  static_cast<int>(fi.tmu_date.tm_min),  static_cast<int>(fi.tmu_date.tm_sec)};
        unz64_file_pos pos{};
        if (unzGetFilePos64(uf, &pos) != UNZ_OK) {
            return Result<ZipReader>::Fail("cannot locate entry " + e.name + " of " + path);
        }
        // The name is moved away here, so the error message above has to come first. The three
        // pushes belong together to keep the indexes aligned.
        impl->entries.push_back(std::move(e));
        impl->positions.push_back(pos);
        impl->raw.push_back({fi.flag, fi.compression_method, fi.dosDate});
        rc = unzGoToNextFile(uf);
    }
    // Reaching the end of the list is the only good way out of the walk; another code means the
    // next header could not be read.
    if (rc != UNZ_END_OF_LIST_OF_FILE) {
        return Result<ZipReader>::Fail(ZipCode(("damaged archive directory in " + path).c_str(), rc));
    }
    return Result<ZipReader>::Ok(ZipReader(std::move(impl)));
}

// The list lives in the heap-held Impl, so the reference survives moving the reader but not
// destroying it. A moved-from reader has no list to return.
const std::vector<ZipEntryInfo>& ZipReader::Entries() const { return impl_->entries; }

// Streams one entry to the sink block by block. The CRC and size can only be judged at the end, so
// the sink may have received bytes of an entry that then fails; the caller must discard them
// unless the result is Ok.
Status ZipReader::ReadTo(size_t index, std::string_view password, const Sink& sink, size_t maxOutput,
                         size_t blockSize) {
    if (index >= impl_->entries.size()) {
        return Status::Fail("no entry " + std::to_string(index));
    }
    const ZipEntryInfo& e = impl_->entries[index];
    const Impl::Raw& raw = impl_->raw[index];
    if (e.encrypted && password.empty()) {
        return Status::Fail("entry " + e.name + " needs a password");
    }
    if (raw.method != 0 && raw.method != Z_DEFLATED) {
        return Status::Fail("entry " + e.name + " uses unsupported compression method " + std::to_string(raw.method));
    }
    // Zero would leave no output room, and the upper bound keeps the buffer sizes within the
    // unsigned counts that zlib and minizip take.
    if (blockSize == 0 || blockSize > (1u << 30)) {
        blockSize = 2048;
    }
    if (unzGoToFilePos64(impl_->uf, &impl_->positions[index]) != UNZ_OK) {
        return Status::Fail("cannot seek to entry " + e.name);
    }
    // Raw mode: the stored bytes as they are; deciphering, inflating and the CRC check are ours.
    int method = 0;
    int level = 0;
    int rc = unzOpenCurrentFile3(impl_->uf, &method, &level, 1, nullptr);
    if (rc != UNZ_OK) {
        return Status::Fail(ZipCode(("cannot open entry " + e.name).c_str(), rc));
    }

    unsigned long keys[3] = {0, 0, 0};
    const unsigned long* crcTable = CrcTable();
    size_t headerLeft = 0;
    std::array<uint8_t, kCryptHeader> header{};
    if (e.encrypted) {
        // init_keys reads up to a NUL, which a string_view does not promise, hence the copy; it is
        // wiped as soon as the keys are set.
        std::string pw(password);
        init_keys(pw.c_str(), keys, crcTable);
        Wipe(pw);
        headerLeft = kCryptHeader;
    }

    z_stream zs{};
    bool inflating = raw.method == Z_DEFLATED;
    // Negative window bits select bare deflate data, which is how zip stores it, without a zlib
    // header.
    if (inflating && inflateInit2(&zs, -MAX_WBITS) != Z_OK) {
        unzCloseCurrentFile(impl_->uf);
        return Status::Fail("cannot start inflating entry " + e.name);
    }
    // The header check compares a single byte, so about one wrong password in 256 gets past it and
    // shows up later as corrupt data or a bad CRC.
    const std::string wrongPassword = e.encrypted ? " (or wrong password)" : "";
    Bytes in(std::max<size_t>(blockSize, 4096));
    Bytes out(blockSize);
    uint64_t total = 0;
    uint32_t crc = 0;
    bool ended = !inflating;  // a stored entry ends with its data
    Status result = Status::Ok();

    // Hands decoded bytes on, under the cap and with a running CRC.
    auto emit = [&](const uint8_t* data, size_t n) -> bool {
        // The cap counts bytes really produced, not the size the archive declares, and is tested
        // before the sink is called. With a cap of 100 and blocks of 60, the first block is passed
        // on and the second, reaching 120, is refused whole.
        total += n;
        if (total > maxOutput) {
            result =
                Status::Fail("entry " + e.name + " is larger than the allowed " + std::to_string(maxOutput) + " bytes");
            return false;
        }
        crc = Crc32(ByteView(data, n), crc);
        if (!sink(ByteView(data, n))) {
            result = Status::Fail("writing entry " + e.name + " failed");
            return false;
        }
        return true;
    };
    // One inflate call into `out`; what it gave is handed on, and the end of the stream or
    // corrupt data is noted in `ended` or `result` (a refused hand-on has set `result` already).
    struct Step {
        int z;       // zlib's code
        size_t got;  // bytes it gave
    };
    auto inflateOnce = [&]() -> Step {
        // The output buffer is reused from its start on each call, so its content must be handed
        // on before the next one.
        zs.next_out = out.data();
        zs.avail_out = static_cast<uInt>(out.size());
        int z = inflate(&zs, Z_NO_FLUSH);
        size_t got = out.size() - zs.avail_out;
        if (got > 0 && !emit(out.data(), got)) {
            return {z, got};
        }
        if (z == Z_STREAM_END) {
            // Z_BUF_ERROR only says that no progress was possible with the current input and room,
            // so it is left to the caller's loops and not treated as corruption.
            ended = true;
        } else if (z != Z_OK && z != Z_BUF_ERROR) {
            result = Status::Fail("corrupt data in entry " + e.name + wrongPassword);
        }
        return {z, got};
    };

    // Inside the loop failures set result and break instead of returning, so the clean-up below it
    // still runs.
    while (result.ok()) {
        int n = unzReadCurrentFile(impl_->uf, in.data(), static_cast<unsigned>(in.size()));
        if (n < 0) {
            result = Status::Fail(ZipCode(("corrupt entry " + e.name).c_str(), n));
            break;
        }
        if (n == 0) {
            break;
        }
        uint8_t* p = in.data();
        size_t len = static_cast<size_t>(n);
        if (e.encrypted) {
            for (size_t i = 0; i < len; ++i) {
                int c = p[i];
                // Deciphering advances the keys with the recovered plain byte. They live outside
                // the loop, so the key stream carries on across blocks.
                zdecode(keys, crcTable, c);
                p[i] = static_cast<uint8_t>(c);
            }
            // The first twelve bytes are the encryption header; its last byte checks the password.
            while (headerLeft > 0 && len > 0) {
                // headerLeft counts down from 12, so the slots fill from 0 to 11 even if the
                // header is split between two reads.
                header[kCryptHeader - headerLeft] = *p;
                ++p;
                --len;
                if (--headerLeft == 0) {
                    // With a data descriptor the CRC was not yet known when the header was
                    // written, so the high byte of the DOS time serves instead: a dosDate of
                    // 0x5A218C40 gives 0x8C. Otherwise it is the top byte of the CRC.
                    uint8_t check = (raw.flag & 8) != 0 ? static_cast<uint8_t>((raw.dosDate >> 8) & 0xFF)
                                                        : static_cast<uint8_t>(e.crc32 >> 24);
                    if (header[kCryptHeader - 1] != check) {
                        result = Status::Fail("wrong password for entry " + e.name);
                    }
                }
            }
            if (!result.ok()) {
                break;
            }
        }
        if (!inflating) {
            // len is zero when a read brought nothing beyond the encryption header.
            if (len > 0 && !emit(p, len)) {
                break;
            }
            continue;
        }
        zs.next_in = p;
        zs.avail_in = static_cast<uInt>(len);
        // One input block can inflate to many output blocks, so inflate is called until the input
        // is used up, the stream ends or something fails.
        while (zs.avail_in > 0 && !ended && result.ok()) {
            auto [z, got] = inflateOnce();
            if (z == Z_BUF_ERROR && got == 0) {
                break;  // needs more input
            }
        }
        // Output may still be pending inside zlib after the input is taken.
        while (!ended && result.ok() && zs.avail_in == 0) {
            // An output buffer filled to the brim may leave more inside zlib. Calls go on until
            // one yields nothing, and only then is the next block read over the input buffer.
            if (inflateOnce().got == 0) {
                break;
            }
        }
    }
    if (inflating) {
        inflateEnd(&zs);
    }
    unzCloseCurrentFile(impl_->uf);
    // These closing checks apply only while result is still Ok, so the first failure is the one
    // reported. The short header comes first because it explains a missing stream better than
    // "truncated" would.
    if (result.ok() && headerLeft > 0) {
        result = Status::Fail("entry " + e.name + " is too short for its encryption header");
    }
    // The raw data ran out before deflate's own end mark was seen.
    if (result.ok() && !ended) {
        result = Status::Fail("entry " + e.name + " is truncated" + wrongPassword);
    }
    if (result.ok() && (crc != e.crc32 || total != e.size)) {
        result = Status::Fail("entry " + e.name + " fails its CRC check" + wrongPassword);
    }
    return result;
}

Result<Bytes> ZipReader::Read(size_t index, std::string_view password, size_t maxOutput) {
    Bytes out;
    // The index is tested only to guard the size lookup; ReadTo reports a bad one. The declared
    // size is just a hint, limited to maxOutput and 16 MiB: an entry claiming 4 GiB reserves at
    // most 16 MiB, and the buffer grows if real data follows.
    if (index < impl_->entries.size()) {
        out.reserve(
            static_cast<size_t>(std::min<uint64_t>(impl_->entries[index].size, std::min<size_t>(maxOutput, 1u << 24))));
    }
    Status s = ReadTo(
        index, password,
        [&](ByteView b) {
            out.insert(out.end(), b.begin(), b.end());
            return true;
        },
        maxOutput, 1u << 16);
    // Bytes gathered before a failure are dropped, so a caller never gets unverified content from
    // here.
    if (!s) {
        return Result<Bytes>::Fail(s.error());
    }
    return Result<Bytes>::Ok(std::move(out));
}

}  // namespace eng::codec
