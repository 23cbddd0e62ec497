// _DownloadHandler: temporary files, the attempt counter, the address marker and the sink operations.
#include "ui/common/download/_DownloadHandler.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "util/io/BufferAllocator.h"
#include "util/io/FileError.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

namespace fs = std::filesystem;

// Turns "data\a.bin" into "data/a.bin". The later searches for the last "/" in this class rely on
// it, as they don't look for backslashes.
std::string Normalized(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string Trimmed(std::string_view s) {
    const char* ws = " \t\r\n\v\f";
    size_t a = s.find_first_not_of(ws);
    if (a == std::string_view::npos) {
        return {};
    }
    size_t b = s.find_last_not_of(ws);
    return std::string(s.substr(a, b - a + 1));
}

// The first byte a "bytes FIRST-LAST/TOTAL" Content-Range names; nothing when it is no such text.
std::optional<uint64_t> RangeStart(std::string_view value) {
    constexpr std::string_view kUnit = "bytes ";
    if (value.substr(0, kUnit.size()) != kUnit) {
        return std::nullopt;
    }
    value.remove_prefix(kUnit.size());
    uint64_t first = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), first);
    if (ec != std::errc() || end == value.data() + value.size() || *end != '-') {
        return std::nullopt;
    }
    return first;
}

std::string HeaderOf(const eng::HttpDownloadSink::Headers& headers, std::string_view name) {
    for (const auto& [n, v] : headers) {
        // Header names match without regard to case, and the first match wins. The sizes are
        // compared first because `std::equal` would otherwise read past a shorter `name`; the
        // casts are there because `tolower` must not get a negative char.
        if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            return v;
        }
    }
    return {};
}

}  // namespace

// Sets up the buffer, the names and the parent folder but opens no file. Each Create function
// picks the temporary name and then calls `Open`, so an object becomes usable only through them.
_DownloadHandler::_DownloadHandler(std::string path, int bufferSize)
    : _buffer(BufferAllocator::Alloc(bufferSize, true)), savePath(Normalized(std::move(path))) {
    size_t slash = savePath.rfind('/');
    _fileName = slash == std::string::npos ? savePath : savePath.substr(slash + 1);
    Utility::EnsureParentFolder(savePath);
}

_DownloadHandler::~_DownloadHandler() { OnDispose(); }

std::shared_ptr<_DownloadHandler> _DownloadHandler::Create(const std::string& filePath) {
    std::shared_ptr<_DownloadHandler> h(new _DownloadHandler(filePath, kDefaultBufferSize));
    h->Open(h->savePath + ".tempac", false);
    return h;
}

std::shared_ptr<_DownloadHandler> _DownloadHandler::Create(const std::string& sPath, int bufferSize, bool bBreakpint) {
    std::shared_ptr<_DownloadHandler> h(new _DownloadHandler(sPath, bufferSize));
    // With 3 in the counter file, a resume reopens ".tempac.3", while a fresh start stores 4 and
    // empties ".tempac.4". The new number is saved before the file is opened, so a later resume
    // reads the same number. At kMaxTempNum the count goes back to 0, which also keeps `n + 1`
    // within an int.
    int n = _ReadTempFileEndNum(h->savePath);
    if (!bBreakpint) {
        n = n >= kMaxTempNum ? 0 : n + 1;
        _SaveTempFileEndNum(h->savePath, n);
    }
    h->_tmpFilePath = h->savePath + ".tempac." + std::to_string(n);
    h->Open(h->_tmpFilePath, !bBreakpint);
    return h;
}

std::shared_ptr<_DownloadHandler> _DownloadHandler::Create(const std::string& url, const std::string& filePath) {
    std::shared_ptr<_DownloadHandler> h(new _DownloadHandler(filePath, kDefaultBufferSize));
    const std::string marker = h->DirectoryPath() + "/url";
    auto held = Utility::SafeReadAllText(marker);
    // The marker is trimmed before comparing, so a trailing line break in it doesn't discard a
    // download that could go on. A missing marker counts as a different URL, and the temporary
    // file then starts empty.
    const bool same = held && Trimmed(*held) == url;
    if (!same && !Utility::SafeWriteAllText(marker, url)) {
        throw FileError("cannot write " + marker);
    }
    h->Open(h->savePath + ".tempac", !same);
    return h;
}

std::string _DownloadHandler::DirectoryPath() const {
    size_t slash = savePath.rfind('/');
    return slash == std::string::npos ? std::string() : savePath.substr(0, slash);
}

// Each write lands at the end of the file because of O_APPEND, so resuming needs no seek.
// `_downedLength` is taken from the size on disk, which makes it the offset the next partial
// answer has to start at; after truncation it is 0. If opening fails, the handler is left closed,
// as the previous file was closed first.
void _DownloadHandler::Open(const std::string& path, bool truncate) {
    CloseFile();
    int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | (truncate ? O_TRUNC : 0);
    int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0) {
        throw FileError("cannot open " + path + ": " + std::strerror(errno));
    }
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    fs_ = fd;
    openPath_ = path;
    _downedLength = ec ? 0 : size;
}

void _DownloadHandler::CloseFile() {
    if (fs_ >= 0) {
        ::close(fs_);
        fs_ = -1;
    }
    openPath_.clear();
}

void _DownloadHandler::RegisteReceiveTotalLengthBack(std::function<void(uint64_t)> back) {
    if (back) {
        _eventTotalLength.push_back(std::move(back));
    }
}

void _DownloadHandler::RegisteProgressBack(std::function<void(float)> back) {
    if (back) {
        _eventProgress.push_back(std::move(back));
    }
}

void _DownloadHandler::RegisteCompleteBack(std::function<void(const std::string&)> back) {
    if (back) {
        _eventComplete.push_back(std::move(back));
    }
}

bool _DownloadHandler::ReceiveResponse(int status, const Headers& headers) {
    if (fs_ < 0) {
        return false;
    }
    if (status == 200) {
        // With nothing held the open file is already empty, so it is only reopened when earlier
        // bytes have to go.
        if (_downedLength > 0) {
            // The whole file came instead of the rest: what is held would be doubled.
            std::string path = openPath_;
            Open(path, true);
        }
        return true;
    }
    if (status == 206) {
        std::string range = HeaderOf(headers, "Content-Range");
        auto first = RangeStart(range);
        // With 500 bytes held, "bytes 500-999/1000" is accepted and its body appended. "bytes
        // 0-999/1000" or an unreadable range is refused, since appending it would put bytes at the
        // wrong offset.
        if (first && *first == _downedLength) {
            return true;
        }
        eng::Logger::Write(eng::LogType::Warning, "download of " + _fileName + ": partial answer for other bytes (" +
                                                      eng::PeerText(range, 64) + ") than the " +
                                                      std::to_string(_downedLength) + " held; starting over");
        // The name is copied because `Open` takes it by reference and clears `openPath_` through
        // `CloseFile` before using it; passing the member itself would open an empty name.
        std::string path = openPath_;
        Open(path, true);
        return false;
    }
    // Other statuses, such as 404, are refused without touching the temporary file, so the bytes
    // held remain for a later attempt.
    return false;
}

void _DownloadHandler::ReceiveContentLengthHeader(uint64_t contentLength) {
    // Depends on `ReceiveResponse` having run, because a 200 sets the held count back to 0. With
    // 300 bytes held, a 206 announcing 700 gives 1000; a 200 announcing 1000 also gives 1000.
    _contentLength = contentLength + _downedLength;
    // The loop runs over a copy of the list, so a listener may register another one without
    // invalidating the iteration. The progress and completion loops do the same.
    for (const auto& back : std::vector(_eventTotalLength)) {
        back(_contentLength);
    }
}

bool _DownloadHandler::ReceiveData(const uint8_t* data, size_t dataLength) {
    // After `OnDispose` the buffer is empty and the descriptor is -1, so late data is refused here
    // instead of being written.
    if (_buffer.empty() || fs_ < 0 || data == nullptr || dataLength > _buffer.size()) {
        return false;
    }
    size_t done = 0;
    while (done < dataLength) {
        // A write may take only part of the block, so the loop goes on from `done`; one
        // interrupted by a signal before writing anything is simply tried again.
        ssize_t n = ::write(fs_, data + done, dataLength - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            eng::Logger::Write(eng::LogType::Error, "download of " + _fileName + ": cannot write " + openPath_ + ": " +
                                                        std::strerror(errno));
            // Bytes written before the error are in the file, so they are counted too; otherwise
            // the count would fall behind the real length and a resume would ask for the wrong
            // offset.
            _downedLength += done;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    _downedLength += dataLength;
    // Without an announced length there is nothing to divide by, so progress listeners hear
    // nothing. With 250 of 1000 bytes they get 0.25.
    if (_contentLength != 0) {
        float progress = static_cast<float>(static_cast<double>(_downedLength) / static_cast<double>(_contentLength));
        for (const auto& back : std::vector(_eventProgress)) {
            back(progress);
        }
    }
    return true;
}

void _DownloadHandler::CompleteContent() {
    const std::string finalPath = DirectoryPath() + "/" + _fileName;
    // Has to be read before `OnDispose`, which clears `openPath_`. If the file is already closed,
    // the numbered name is the only one left to try.
    const std::string temp = openPath_.empty() ? _tmpFilePath : openPath_;
    OnDispose();
    std::error_code ec;
    // The link itself is examined, not what it points to, so a symbolic link under the temporary
    // name is not moved onto the target.
    if (!temp.empty() && fs::is_regular_file(fs::symlink_status(temp, ec))) {
        fs::remove(finalPath, ec);
        fs::rename(temp, finalPath, ec);
        if (ec) {
            completeError_ = "cannot move " + temp + " onto " + finalPath + ": " + ec.message();
            eng::Logger::Write(eng::LogType::Error, completeError_);
        }
    } else {
        completeError_ = "生成文件失败=>下载的文件不存在！";
        DebugLogger::Log(completeError_);
    }
    // Listeners are called after a failed move as well, with the same path, so they need
    // `CompleteError()` to tell the outcomes apart. `TagFinish()` is still false while they run.
    for (const auto& back : std::vector(_eventComplete)) {
        back(finalPath);
    }
    TagFinish_ = true;
}

void _DownloadHandler::OnDispose() {
    if (disposed_) {
        return;
    }
    // The flag is set first and makes the later call from the destructor harmless after
    // `CompleteContent` has already disposed. Clearing the moved-from buffer ensures that
    // `ReceiveBuffer` then returns an empty span.
    disposed_ = true;
    CloseFile();
    BufferAllocator::Free(std::move(_buffer));
    _buffer.clear();
}

void _DownloadHandler::DeleteTempFile() {
    // The name is copied before `CloseFile` clears it. Once the file is closed, only the numbered
    // mode still remembers a name, so in the plain and address modes the call then deletes
    // nothing.
    std::string path = fs_ >= 0 ? openPath_ : _tmpFilePath;
    if (fs_ >= 0) {
        CloseFile();
    } else {
        _tmpFilePath.clear();
    }
    if (path.empty()) {
        return;
    }
    if (!Utility::SafeDeleteFile(path)) {
        DebugLogger::LogError("cannot delete the temporary file " + path);
    }
}

int _DownloadHandler::_ReadTempFileEndNum(const std::string& savePath) {
    auto text = Utility::SafeReadAllText(savePath + ".num");
    if (!text) {
        return 0;
    }
    std::string t = Trimmed(*text);
    int n = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // The whole trimmed text has to be a number: "12" with a line break gives 12, but "12x" gives
    // 0 because parsing stops before the end.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || n < 0 || n > kMaxTempNum) {
        return 0;
    }
    return n;
}

void _DownloadHandler::_SaveTempFileEndNum(const std::string& savePath, int num) {
    if (!Utility::SafeWriteAllText(savePath + ".num", std::to_string(num))) {
        throw FileError("cannot write " + savePath + ".num");
    }
}

}  // namespace wendle
