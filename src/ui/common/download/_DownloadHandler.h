// _DownloadHandler: the resumable file writer behind an HTTP download (plain, numbered and address modes).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"

namespace wendle {

/// Writes a download's body to a temporary file beside the target and moves it onto the target
/// when the body is complete, so an interrupted download goes on later where it stopped (the
/// caller asks for "bytes=" + DownedLength() + "-"). Its receive buffer comes from
/// `BufferAllocator` and goes back on `OnDispose`. Main thread only.
///
/// It takes only answers that fit the bytes it holds: a 206 whose Content-Range starts at
/// `DownedLength`, or a 200, which starts the temporary file over; any other answer is refused
/// (a 206 for other bytes also empties the temporary file, so the next attempt starts afresh).
class _DownloadHandler final : public eng::HttpDownloadSink {
public:
    static constexpr int kDefaultBufferSize = 204'800;  ///< plain and address modes
    static constexpr int kMaxTempNum = 2'147'483'646;   ///< the attempt number after which it wraps to 0

    /// Plain mode: appends to P + ".tempac" (made when missing). Throws FileError when the file
    /// cannot be opened.
    [[nodiscard]] static std::shared_ptr<_DownloadHandler> Create(const std::string& filePath);
    /// Numbered mode: resume (`bBreakpint`, sic) appends to P + ".tempac." + n; otherwise the
    /// counter in P + ".num" advances and a new, empty P + ".tempac." + n is made. Throws FileError
    /// when a file cannot be opened or written.
    [[nodiscard]] static std::shared_ptr<_DownloadHandler> Create(const std::string& sPath, int bufferSize,
                                                                  bool bBreakpint);
    /// Address mode: appends to P + ".tempac" when the folder's "url" marker holds `url`, else
    /// writes `url` there and starts P + ".tempac" empty. Throws FileError as above.
    [[nodiscard]] static std::shared_ptr<_DownloadHandler> Create(const std::string& url, const std::string& filePath);

    /// Closes the file and returns the buffer.
    ~_DownloadHandler() override;
    _DownloadHandler(const _DownloadHandler&) = delete;
    _DownloadHandler& operator=(const _DownloadHandler&) = delete;

    /// Total length: the announced remaining length plus the bytes held before (0 until announced).
    [[nodiscard]] uint64_t ContentLength() const { return _contentLength; }
    /// Bytes in the temporary file, those of earlier attempts included.
    [[nodiscard]] uint64_t DownedLength() const { return _downedLength; }
    /// The target's last path segment.
    [[nodiscard]] const std::string& FileName() const { return _fileName; }
    /// `FileName()` + ".tempac".
    [[nodiscard]] std::string FileNameTemp() const { return _fileName + ".tempac"; }
    /// The target path up to its last "/".
    [[nodiscard]] std::string DirectoryPath() const;
    /// The target path, every "\" turned into "/".
    [[nodiscard]] const std::string& SavePath() const { return savePath; }
    /// The numbered temporary file ("" in the other modes or once deleted).
    [[nodiscard]] const std::string& TempFilePath() const { return _tmpFilePath; }
    /// Set once the body was complete and the completion ran.
    [[nodiscard]] bool TagFinish() const { return TagFinish_; }
    /// Why the completed file could not be moved onto the target; "" when it was.
    [[nodiscard]] const std::string& CompleteError() const { return completeError_; }

    /// Adds a listener of the total length (sic); a null one is ignored.
    void RegisteReceiveTotalLengthBack(std::function<void(uint64_t)> back);
    /// Adds a listener of the progress, 0..1 (sic); a null one is ignored.
    void RegisteProgressBack(std::function<void(float)> back);
    /// Adds a listener of the final path (sic); a null one is ignored.
    void RegisteCompleteBack(std::function<void(const std::string&)> back);

    // ---- the download sink ----
    [[nodiscard]] std::span<uint8_t> ReceiveBuffer() override { return _buffer; }
    bool ReceiveResponse(int status, const Headers& headers) override;
    void ReceiveContentLengthHeader(uint64_t contentLength) override;
    bool ReceiveData(const uint8_t* data, size_t dataLength) override;
    void CompleteContent() override;

    /// Closes the file and returns the buffer to the pool; later calls do nothing. Nothing is
    /// written afterwards.
    void OnDispose();
    /// Deletes the temporary file: the open one, else the remembered numbered one. A failure is logged.
    void DeleteTempFile();

    /// The attempt number in savePath + ".num": 0 when missing or not a number from 0 to kMaxTempNum.
    [[nodiscard]] static int _ReadTempFileEndNum(const std::string& savePath);
    /// Writes `num` to savePath + ".num"; throws FileError when it cannot.
    static void _SaveTempFileEndNum(const std::string& savePath, int num);

private:
    _DownloadHandler(std::string path, int bufferSize);
    // Opens `path` for appending (or empty, with `truncate`); never through a link. Throws FileError.
    void Open(const std::string& path, bool truncate);
    void CloseFile();

    int fs_ = -1;                  // the open temporary file's descriptor, -1 when closed
    std::string openPath_;         // the name of the open file
    std::string _tmpFilePath;      // the numbered temporary file; "" in the other modes
    std::vector<uint8_t> _buffer;  // the receive buffer, from BufferAllocator
    bool TagFinish_ = false;       // the completion ran
    uint64_t _contentLength = 0;   // remaining length announced + bytes held before
    uint64_t _downedLength = 0;    // bytes in the temporary file
    std::string _fileName;         // last segment of the target
    std::string savePath;          // the target, with "/" only
    std::string completeError_;    // why the move onto the target failed
    bool disposed_ = false;        // OnDispose ran
    std::vector<std::function<void(uint64_t)>> _eventTotalLength;         // told the total length
    std::vector<std::function<void(float)>> _eventProgress;               // told the progress
    std::vector<std::function<void(const std::string&)>> _eventComplete;  // told the final path
};

}  // namespace wendle
