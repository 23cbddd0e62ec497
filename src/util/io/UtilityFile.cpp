// Safe file access of Utility.
#include "util/io/UtilityFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/SceneObject.h"
#include "foundation/datatype/EmptyArray.h"
#include "util/host/AppUtil.h"
#include "util/log/DebugLogger.h"
#include "util/log/LogHandler.h"

namespace wendle::Utility {
namespace fs = std::filesystem;

eng::Result<std::string> SafeJoin(std::string_view root, std::string_view relative) {
    return eng::Files::SafeJoin(root, relative);
}

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Process-wide memory for the folder and first-run functions below. The two optionals tell "not
// asked yet" apart from a real answer, so "" and false can be remembered like other results
// instead of being looked up again.
struct FileState {
    std::string cache;                    // cached cache folder
    std::optional<std::string> external;  // cached external root
    std::optional<bool> isFirstRun;       // unset until read or written
};

FileState& State() { return eng::Global<FileState>(); }

// Hands the failure to the log handler as a FileError object without throwing it, which lets the
// write and delete functions return false to their callers.
void ReportWriteFailure(const std::string& what) { LogHandler::Instance()->AddException(FileError(what)); }

// Returns a view into the same characters, so the result is valid only as long as the caller's
// text. Text shorter than the mark is fine because substr clamps its length. At most one leading
// mark is dropped.
std::string_view StripBom(std::string_view s) {
    if (s.substr(0, kBom.size()) == kBom) {
        s.remove_prefix(kBom.size());
    }
    return s;
}

// Each break closes a line, and "\r\n" counts as one break. For example "a\r\nb\n\nc" gives "a",
// "b", "", "c". A break at the very end adds no empty line after it, so "a\n" gives just "a" and
// empty text gives no lines.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.emplace_back(text.substr(start, i - start));
            // The bounds test comes first because a '\r' may be the last character. Without the
            // skip, the '\n' of a "\r\n" pair would produce an extra empty line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    // Picks up a last line that has no break after it.
    if (start < text.size()) {
        lines.emplace_back(text.substr(start));
    }
    return lines;
}

// Uses symlink_status because plain status would follow the link and describe its target. A
// missing path is not a link, and the error code keeps a failed query from throwing.
bool IsLink(const fs::path& p) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(p, ec));
}

// Plain, case-sensitive substring search anywhere in the text, not a match on whole path segments.
// An empty list matches nothing, while an empty word matches every text.
bool ContainsAny(const std::string& text, const std::vector<std::string>& words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const std::string& w) { return text.find(w) != std::string::npos; });
}

// A persistent file's full path, or nothing (logged) when the name would leave the folder.
std::optional<std::string> PersistentPath(std::string_view fileName) {
    const std::string& root = PersistentDataPath();
    // Tested before joining, so a name is never resolved against an empty root.
    if (root.empty()) {
        eng::Logger::Write(eng::LogType::Error, "persistent file " + std::string(fileName) + ": no data folder");
        return std::nullopt;
    }
    auto p = SafeJoin(root, fileName);
    if (!p) {
        eng::Logger::Write(eng::LogType::Error,
                           "persistent file name refused (" + p.error() + "): " + std::string(fileName));
        return std::nullopt;
    }
    return std::move(p).value();
}

// Common end of the text, line and byte writers. The parent folder must be in place before the
// write. A path without any '/' has no parent to make and is turned down here with false, before
// anything is written.
bool WriteReplacing(const std::string& path, std::string_view data) {
    if (!EnsureParentFolder(path)) {
        return false;
    }
    if (eng::Status written = eng::Files::WriteAtomic(path, data); !written) {
        ReportWriteFailure(written.error());
        return false;
    }
    return true;
}

std::string Encode(std::string_view text, TextEncoding encoding) {
    std::string out;
    if (encoding == TextEncoding::Utf8Bom) {
        out = kBom;
    }
    out += text;
    return out;
}

// The whole of a regular file; nothing for an empty path, a missing or unreadable file, or
// anything that is not a regular file.
std::optional<std::string> ReadRegularFile(const std::string& path) {
    // The error code overload makes a failed query count as "not a regular file" instead of
    // throwing.
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    return eng::Files::ReadAll(path);
}

// Before a copy or move: false (logged) when the source is not a regular file; otherwise the
// destination's folder exists afterwards. A destination without a folder is an error.
bool PrepareTransfer(const std::string& srcFile, const std::string& destFile) {
    std::error_code ec;
    if (!fs::is_regular_file(srcFile, ec)) {
        DebugLogger::LogError("srcFile is not exist==" + srcFile);
        return false;
    }
    size_t slash = destFile.find_last_of('/');
    if (slash == std::string::npos) {
        throw FileError("destination has no folder: " + destFile);
    }
    // The result is not tested here. If the folder cannot be made, EnsureFolder logs it and the
    // copy or rename that follows fails, which the caller turns into a FileError.
    EnsureFolder(destFile.substr(0, slash));
    return true;
}

}  // namespace

// The folder's entries sorted by name, so walks are the same on every file system.
std::vector<fs::directory_entry> ListSorted(const fs::path& dir) {
    // The whole listing is taken before anything is returned, so callers may delete or create
    // entries while they loop over it without disturbing a live directory iterator.
    std::vector<fs::directory_entry> entries;
    for (const auto& e : fs::directory_iterator(dir)) {
        entries.push_back(e);
    }
    // Names compare as plain strings, not as numbers or by language rules: "10" comes before "9".
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename().string() < b.path().filename().string(); });
    return entries;
}

// ---- folders and markers ----

const std::string& PersistentDataPath() {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::string kNone;
    return eng::Engine::Current() ? eng::Application::Get().PersistentDataPath() : kNone;
}

// Asks the application on each call while an engine runs, but makes the folder only when the path
// differs from the remembered one. With no engine it returns the last remembered path, which
// starts out empty. A folder removed later is not made again while the path stays the same.
const std::string& CachePath() {
    FileState& s = State();
    if (eng::Engine::Current()) {
        const std::string& now = eng::Application::Get().TemporaryCachePath();
        if (now != s.cache) {
            s.cache = now;
            EnsureFolder(s.cache);
        }
    }
    return s.cache;
}

const std::string& ExternalRootPath() {
    FileState& s = State();
    if (!s.external) {
        // Stored before the host is asked, so a missing host or a failed call leaves "" as the
        // remembered answer. The host is asked at most once for a given state, and the dereference
        // at the end always has a value.
        s.external = "";
        if (eng::HostBridge* host = eng::Host::Current()) {
            eng::HostResult r = host->CallStatic("android.os.Environment", "getExternalStorageDirectory", {});
            if (r.ok) {
                s.external = r.Text();
            }
        }
    }
    return *s.external;
}

bool EnsureFolder(const std::string& path) {
    std::error_code ec;
    if (path.empty()) {
        DebugLogger::LogError("EnsureFolder: empty path");
        return false;
    }
    // The usual case, an existing folder, ends here without any attempt to create it. A link to a
    // folder also passes, since is_directory follows links.
    if (fs::is_directory(path, ec)) {
        return true;
    }
    fs::create_directories(path, ec);
    // The second test covers a path that exists as something else, where creation may report no
    // error although there is still no folder. The message then reads "not a folder".
    if (ec || !fs::is_directory(path)) {
        DebugLogger::LogError("cannot create folder " + path + ": " +
                              (ec ? ec.message() : std::string("not a folder")));
        return false;
    }
    return true;
}

bool EnsureParentFolder(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return false;
    }
    // For "/x" the parent text would be cut to "", which EnsureFolder rejects as an empty path, so
    // the root is answered directly.
    if (slash == 0) {
        return true;  // the root folder
    }
    return EnsureFolder(path.substr(0, slash));
}

// Reads the marker file on the first call only; later calls, and calls after SetIsFirstRun, use
// the remembered value. The comparison is exact: a missing or empty marker, another version or an
// extra line feed all give false.
bool IsFirstRun() {
    FileState& s = State();
    if (!s.isFirstRun) {
        std::optional<std::string> marker = SafeReadAllText(PersistentDataPath() + "/Version.txt");
        s.isFirstRun = marker && !marker->empty() && *marker == AppUtil::GetAppVersionFull();
    }
    return *s.isFirstRun;
}

void SetIsFirstRun(bool value) {
    FileState& s = State();
    // An unchanged known value costs no disk access. While the state is still unset, the marker is
    // written or deleted whichever value is passed.
    if (s.isFirstRun && *s.isFirstRun == value) {
        return;
    }
    s.isFirstRun = value;
    std::string marker = PersistentDataPath() + "/Version.txt";
    if (value) {
        // Written without a line feed, because IsFirstRun compares the whole text with the
        // version.
        SafeWriteAllText(marker, AppUtil::GetAppVersionFull());
    } else {
        SafeDeleteFile(marker);
    }
}

int validPathType(std::string_view path) {
    if (path.empty()) {
        return 1;
    }
    std::error_code ec;
    // status follows links, so a link to a file gives 2 and a link to a folder gives 3. A dangling
    // link gives 0, as does anything that is neither file nor folder, such as a device.
    fs::file_status st = fs::status(fs::path(path), ec);
    if (fs::is_regular_file(st)) {
        return 2;
    }
    if (fs::is_directory(st)) {
        return 3;
    }
    return 0;
}

// ---- whole files ----

std::optional<std::string> SafeReadAllText(const std::string& path, TextEncoding) {
    std::optional<std::string> data = ReadRegularFile(path);
    if (!data) {
        return std::nullopt;
    }
    // Only the lengths are compared: a shorter view means a mark was found. The view points into
    // the string, so it must not be kept past the erase.
    if (StripBom(*data).size() != data->size()) {
        data->erase(0, kBom.size());
    }
    return data;
}

std::optional<Bytes> SafeReadAllBytes(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    // Straight into the buffer of the file's size: pictures and packages are large, and a
    // stream-then-copy read would go over every byte three times.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    // The stream was opened at its end, so the position is the file's size. A failed query gives
    // -1, which must be caught before it is cast to an unsigned length.
    const std::streamoff size = in.tellg();
    if (size < 0) {
        return std::nullopt;
    }
    Bytes data(static_cast<size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(data.data()), size);
    // Reaching the end early sets the eof and fail bits but not bad, so a short read passes this
    // test and only a real input error ends here.
    if (in.bad()) {
        return std::nullopt;
    }
    // A file that shrank while it was read keeps what was there.
    data.resize(static_cast<size_t>(in.gcount()));
    // A file that grew while it was read: the rest as well, as a whole read would give it.
    char more[4096];
    // The last block is usually short: read reports failure, yet gcount still holds the bytes it
    // got. With 5000 extra bytes the loop adds 4096, then 904, and the third read gives 0 and
    // stops it.
    while (in.read(more, sizeof more) || in.gcount() > 0) {
        data.insert(data.end(), more, more + in.gcount());
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return data;
}

std::vector<std::string> SafeReadAllLines(const std::string& path, TextEncoding) {
    std::error_code ec;
    // Unlike SafeReadAllText, this separates a missing file, which gives no lines, from one that
    // exists but cannot be read, which throws below.
    if (path.empty() || !fs::exists(path, ec)) {
        return EmptyArray<std::string>::Get();
    }
    std::optional<std::string> data = eng::Files::ReadAll(path);
    if (!data) {
        throw FileError("cannot read " + path);
    }
    return SplitLines(StripBom(*data));
}

std::vector<std::string> SafeReadAllLines(const Bytes& datas, TextEncoding) {
    std::string_view text(reinterpret_cast<const char*>(datas.data()), datas.size());
    return SplitLines(StripBom(text));
}

bool SafeWriteAllText(const std::string& path, std::string_view text, TextEncoding encoding) {
    return WriteReplacing(path, Encode(text, encoding));
}

// Lines that contain no breaks of their own come back unchanged from SafeReadAllLines. An empty
// list writes an empty file, apart from the mark if that encoding is chosen.
bool SafeWriteAllLines(const std::string& path, const std::vector<std::string>& lines, TextEncoding encoding) {
    std::string text;
    for (const auto& l : lines) {
        text += l;
        text += '\n';
    }
    return WriteReplacing(path, Encode(text, encoding));
}

bool SafeWriteAllBytes(const std::string& path, const Bytes& bytes) {
    return WriteReplacing(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool SafeDeleteFile(const std::string& path) {
    std::error_code ec;
    // Looks at the entry itself, so a link, even a dangling one or one to a folder, is deleted as
    // a link and its target stays.
    fs::file_status st = fs::symlink_status(path, ec);
    if (!fs::exists(st)) {
        return true;
    }
    if (fs::is_directory(st)) {
        ReportWriteFailure("cannot delete " + path + ": it is a folder");
        return false;
    }
    // remove does not report an error when the file has vanished since the check, so that case
    // still counts as deleted.
    fs::remove(path, ec);
    if (ec) {
        ReportWriteFailure("cannot delete " + path + ": " + ec.message());
        return false;
    }
    return true;
}

void WriteFile(const std::string& Path, std::string_view Strings) {
    std::error_code ec;
    // Must be asked before the stream is opened, because opening for append creates the file. A
    // file that already exists but is empty therefore gets no mark.
    bool isNew = !fs::exists(Path, ec);
    std::ofstream out(Path, std::ios::binary | std::ios::app);
    if (!out) {
        throw FileError("cannot open " + Path);
    }
    if (isNew) {
        out << kBom;
    }
    out << Strings << '\n';
    // Output is buffered, so the write may reach the disk only here. Without the explicit flush a
    // late failure would go unnoticed in the stream's destructor.
    if (!out.flush()) {
        throw FileError("cannot write " + Path);
    }
}

void SafeCopyFile(const std::string& srcFile, const std::string& destFile, bool b_override) {
    if (!PrepareTransfer(srcFile, destFile)) {
        return;
    }
    std::error_code ec;
    // symlink_status makes a dangling link count as an existing destination too, so it is kept
    // when overriding is off.
    if (!b_override && fs::exists(fs::symlink_status(destFile, ec))) {
        return;
    }
    fs::copy_file(srcFile, destFile, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        throw FileError("cannot copy " + srcFile + " to " + destFile + ": " + ec.message());
    }
}

void SafeMoveFile(const std::string& srcFile, const std::string& destFile, bool b_override) {
    if (!PrepareTransfer(srcFile, destFile)) {
        return;
    }
    std::error_code ec;
    if (fs::exists(fs::symlink_status(destFile, ec))) {
        if (!b_override) {
            return;
        }
        // Removing first takes away a link itself, so the copy fallback below cannot write through
        // it into its target. A folder that is not empty cannot be removed this way and raises the
        // error.
        fs::remove(destFile, ec);
        if (ec) {
            throw FileError("cannot replace " + destFile + ": " + ec.message());
        }
    }
    fs::rename(srcFile, destFile, ec);
    if (ec) {
        // Across file systems a rename fails: copy, then remove the source.
        std::error_code ec2;
        fs::copy_file(srcFile, destFile, fs::copy_options::overwrite_existing, ec2);
        if (ec2) {
            // Reports the rename's error, the first cause, rather than the copy's.
            throw FileError("cannot move " + srcFile + " to " + destFile + ": " + ec.message());
        }
        fs::remove(srcFile, ec2);
    }
}

// ---- persistent files ----

std::string SearchPersistentText(std::string_view fileName) {
    std::optional<std::string> p = PersistentPath(fileName);
    if (!p) {
        return {};
    }
    return SafeReadAllText(*p).value_or(std::string());
}

std::vector<std::string> SearchPersistentLines(std::string_view fileName) {
    std::optional<std::string> p = PersistentPath(fileName);
    if (!p) {
        return EmptyArray<std::string>::Get();
    }
    try {
        // This read can throw, unlike the text and byte reads, so the try block is what keeps the
        // promise of an empty result for an unreadable file.
        return SafeReadAllLines(*p);
    } catch (const std::exception&) {
        return EmptyArray<std::string>::Get();
    }
}

Bytes SearchPersistentBytes(std::string_view fileName) {
    std::optional<std::string> p = PersistentPath(fileName);
    if (!p) {
        return EmptyArray<uint8_t>::Get();
    }
    std::optional<Bytes> b = SafeReadAllBytes(*p);
    return b ? std::move(*b) : EmptyArray<uint8_t>::Get();
}

bool SavePersistentText(std::string_view fileName, std::string_view text) {
    std::optional<std::string> p = PersistentPath(fileName);
    // The short circuit means a refused name touches no file. The other save functions and the
    // delete work the same way.
    return p && SafeWriteAllText(*p, text);
}

bool SavePersistentText(std::string_view fileName, const std::vector<std::string>& texts) {
    std::optional<std::string> p = PersistentPath(fileName);
    return p && SafeWriteAllLines(*p, texts);
}

bool SavePersistentBytes(std::string_view fileName, const Bytes& bytes) {
    std::optional<std::string> p = PersistentPath(fileName);
    return p && SafeWriteAllBytes(*p, bytes);
}

bool DeletePersistentFile(std::string_view fileName) {
    std::optional<std::string> p = PersistentPath(fileName);
    return p && SafeDeleteFile(*p);
}

// ---- folders ----

bool SafeCopyFolder(const std::string& srcFolder, const std::string& destFolder,
                    const std::vector<std::string>* exclude) {
    try {
        std::error_code ec;
        // A source that is itself a link is refused as a whole, while links found inside are
        // merely skipped. The destination is created last, so a bad source leaves no empty folder
        // behind.
        if (IsLink(srcFolder) || !fs::is_directory(srcFolder, ec) || !EnsureFolder(destFolder)) {
            return false;
        }
        for (const auto& e : ListSorted(srcFolder)) {
            fs::file_status st = e.symlink_status();
            std::string name = e.path().filename().string();
            if (fs::is_symlink(st)) {
                continue;  // never followed, never copied
            }
            std::string dest = destFolder + "/" + name;
            if (fs::is_directory(st)) {
                // The first failure ends the whole copy, and what was copied before it stays in
                // place. Destination entries with no counterpart in the source are not touched.
                if (!SafeCopyFolder(e.path().string(), dest, exclude)) {
                    return false;
                }
                continue;
            }
            if (!fs::is_regular_file(st)) {
                continue;
            }
            // Comes before the exclude test so that an old copy of a now excluded file disappears
            // as well. A folder standing where the file should go makes this fail and stops the
            // copy.
            if (!SafeDeleteFile(dest)) {
                return false;
            }
            // The words are sought in the full destination path, including destFolder. With "/out"
            // and the word ".meta", "/out/a.meta" is left out, but a word found in destFolder
            // itself would leave out every file.
            if (exclude && ContainsAny(dest, *exclude)) {
                continue;
            }
            if (!fs::copy_file(e.path(), dest, fs::copy_options::overwrite_existing, ec) || ec) {
                return false;
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Depth-first walk that adds to the caller's list without clearing it, so paths already there also
// count as duplicates. A missing folder adds nothing, but a folder that cannot be listed throws
// from ListSorted.
void SafeRecursive(const std::string& dirpath, const std::vector<std::string>& exceptWords,
                   std::vector<std::string>& filesPath) {
    std::error_code ec;
    if (IsLink(dirpath) || !fs::is_directory(dirpath, ec)) {
        return;
    }
    for (const auto& e : ListSorted(dirpath)) {
        fs::file_status st = e.symlink_status();
        std::string path = (fs::path(dirpath) / e.path().filename()).string();
        if (fs::is_directory(st)) {
            SafeRecursive(path, exceptWords, filesPath);
        } else if (fs::is_regular_file(st)) {
            // Words are matched against the path including dirpath, so a word in a folder's name
            // drops everything below it. The duplicate search is linear, so large trees get slower
            // as the list grows.
            if (!ContainsAny(path, exceptWords) &&
                std::find(filesPath.begin(), filesPath.end(), path) == filesPath.end()) {
                filesPath.push_back(path);
            }
        }
    }
}

bool DeleteFolder(const std::string& path) {
    std::error_code ec;
    // Taken without following links, so a dangling link still counts as present and gets removed.
    fs::file_status st = fs::symlink_status(path, ec);
    if (!fs::exists(st)) {
        return true;
    }
    if (fs::is_symlink(st) || !fs::is_directory(st)) {
        // A link to a folder is removed itself; what it points at is left alone.
        if (!fs::is_symlink(st)) {
            throw FileError("not a folder: " + path);
        }
        fs::remove(path, ec);
    } else {
        // remove_all removes links as links and does not descend through them.
        fs::remove_all(path, ec);
    }
    if (ec) {
        throw FileError("cannot delete folder " + path + ": " + ec.message());
    }
    return true;
}

void OnDeleteZipByFlie(const std::string& fileToZip) {
    try {
        for (const auto& e : ListSorted(fileToZip)) {
            fs::file_status st = e.symlink_status();
            if (fs::is_directory(st)) {
                OnDeleteZipByFlie(e.path().string());
            } else if (e.path().extension() == ".zip") {
                fs::remove(e.path());
            }
        }
    } catch (const fs::filesystem_error& err) {
        throw FileError(err.what());
    }
}

// ---- packaged data ----

StreamingAssetsRequest ReadStreamingAssetsWww(std::string_view path) {
    // The request starts out done with no error. Each failure below sets the error and leaves the
    // bytes empty, so the error text is what separates a failed read from an empty file.
    StreamingAssetsRequest req;
    if (!eng::Engine::Current()) {
        req.error = "no packaged data without an engine";
        return req;
    }
    auto full = SafeJoin(eng::Application::Get().StreamingAssetsPath(), path);
    if (!full) {
        req.error = "path refused (" + full.error() + "): " + std::string(path);
        return req;
    }
    std::optional<Bytes> bytes = SafeReadAllBytes(*full);
    if (!bytes) {
        req.error = "not found: " + *full;
        return req;
    }
    req.bytes = std::move(*bytes);
    return req;
}

Bytes ReadStreamingAssetsBytes(std::string_view path) { return ReadStreamingAssetsWww(path).bytes; }

// The bytes are taken as they are: unlike SafeReadAllText, this keeps a leading byte-order mark.
std::string ReadStreamingAssetsText(std::string_view path) { return ReadStreamingAssetsWww(path).text(); }

// Reads the whole file to find out, so asking about a large file costs as much as loading it.
bool CheckStreamingAssetsFileExist(std::string_view path) { return ReadStreamingAssetsWww(path).error.empty(); }

std::optional<Bytes> SafeReadAllBytesEx(const std::string& path) {
    // On a device "jar:" names a file inside the application package, readable only through
    // the platform's web request; headless there is no package, so the plain read decides.
    return SafeReadAllBytes(path);
}

// ---- path texts ----

std::string ReplaceSuffix(std::string_view path, std::string_view suffix) {
    size_t slash = path.find_last_of('/');
    size_t segment = slash == std::string_view::npos ? 0 : slash + 1;
    size_t dot = path.find_last_of('.');
    std::string out;
    // The dot counts only inside the last segment. For "a.b/c.txt" the segment starts at 4 and the
    // dot is at 5, so ".bin" gives "a.b/c.bin". For "a.b/c" the dot at 1 lies before 4, so the
    // result is "a.b/c.bin" by appending.
    if (dot != std::string_view::npos && dot >= segment) {
        out = std::string(path.substr(0, dot));
    } else {
        out = std::string(path);
    }
    out += suffix;
    return out;
}

std::string ProcessResPath(std::string_view resPath) {
    if (resPath.empty() || resPath.find(':') != std::string_view::npos || resPath.find('/') == std::string_view::npos ||
        resPath.back() == '/') {
        return std::string(resPath);
    }
    std::string out(resPath);
    // The checks above guarantee a '/' exists, so the index is valid.
    out[out.find_last_of('/')] = ':';
    return out;
}

std::string GetArrName(const std::vector<const eng::SceneObject*>& objects) {
    std::string out;
    // The separator also follows the last name, so two objects "a" and "b" give "a, b, " and an
    // empty list gives "".
    for (const eng::SceneObject* o : objects) {
        out += o ? o->name() : std::string("null");
        out += ", ";
    }
    return out;
}

std::string WindowsPathToAssetPath(std::string_view path) {
    size_t at = path.find("Assets");
    std::string out(at == std::string_view::npos ? path : path.substr(at));
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

}  // namespace wendle::Utility
