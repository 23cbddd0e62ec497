// HVFile.FileDownloadMgr: background downloads of single files into the data folder, merged per file and
// reported one notice a frame.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/net/HttpClient.h"
#include "foundation/design/Action.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {
class _DownloadHandler;
}

namespace wendle::HVFile {

/// Request keys and notice names.
struct NotiConst {
    static constexpr std::string_view UPDATE_DOWNLOAD = "UpdateDownload";       ///< resumable download into a file
    static constexpr std::string_view RESOURCE_EXTRACT = "ResourceExtract";     ///< whole body, then the file
    static constexpr std::string_view UPDATE_FINISH_ONE = "UPDATE_FINISH_ONE";  ///< the file is in place
    static constexpr std::string_view UPDATE_ERROR = "UPDATE_ERROR";            ///< the transfer failed
    static constexpr std::string_view UPDATE_SPEED = "UPDATE_SPEED";            ///< single-file progress
    static constexpr std::string_view UPDATE_MESSAGE = "UpdateMessage";         ///< reserved
    static constexpr std::string_view UPDATE_PROGRESS = "UpdateProgress";       ///< reserved
    static constexpr std::string_view UPDATE_FILE_NAME = "UPDATE_FILE_NAME";    ///< reserved
    static constexpr std::string_view UPDATE_ALL_COUNT = "UPDATE_ALL_COUNT";    ///< reserved
    static constexpr std::string_view LOAD_FILE_TIME_OUT = "TIME_OUT";          ///< reserved
};

struct NotiData;

/// Chained callbacks of a request or a notice, called in the order they were chained.
class NotiCallback {
public:
    NotiCallback() = default;
    /// One callback (an empty function chains nothing).
    NotiCallback(std::function<void(const NotiData&)> callback);  // NOLINT: converts like a delegate
    /// One callable, as a delegate takes a lambda.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, NotiCallback> &&
             !std::is_same_v<std::decay_t<F>, std::function<void(const NotiData&)>> &&
             std::is_constructible_v<std::function<void(const NotiData&)>, F>)
        NotiCallback(F f)  // NOLINT: converts like a delegate
        : NotiCallback(std::function<void(const NotiData&)>(std::move(f))) {}
    /// Appends the callbacks of `more` after these.
    void Chain(const NotiCallback& more);
    [[nodiscard]] bool Empty() const { return list_.empty(); }
    [[nodiscard]] size_t Count() const { return list_.size(); }
    /// Calls each callback in order with `data`.
    void operator()(const NotiData& data) const;

private:
    std::vector<std::function<void(const NotiData&)>> list_;  // in chaining order
};

/// A request, built by the requester.
struct ThreadEvent {
    std::string Key;                    ///< "UpdateDownload" or "ResourceExtract"; others are dropped
    std::vector<std::string> evParams;  ///< [0] URL, [1] save path, [2] optional append text
    NotiCallback Callback;              ///< who hears the outcome; may be empty (a prefetch)
};
using ThreadEventPtr = std::shared_ptr<ThreadEvent>;

/// A notice's parameter: the save path, or a list ([URL, save path, reason] or [speed, step]).
using NotiParam = std::variant<std::string, std::vector<std::string>>;

/// A notice.
struct NotiData {
    NotiData(std::string evName, NotiParam evParam);
    ThreadEventPtr Evt;        ///< the request a failure answers; null on the other notices
    std::string evName;        ///< "UPDATE_FINISH_ONE", "UPDATE_ERROR" or "UPDATE_SPEED"
    NotiParam evParam;         ///< see NotiParam
    std::string Url;           ///< the transfer's URL ("" for the single-file download)
    std::string SavePath;      ///< the transfer's save path ("" for the single-file download)
    int64_t responseCode = 0;  ///< the HTTP status of a failed transfer
    NotiCallback Callback;     ///< who receives it

    /// The parameter as text ("" when it is a list).
    [[nodiscard]] std::string ParamText() const;
    /// The parameter as a list (empty when it is text).
    [[nodiscard]] std::vector<std::string> ParamList() const;
};
using NotiDataPtr = std::shared_ptr<NotiData>;

/// The bookkeeping of one active transfer.
struct FileDownloadData {
    explicit FileDownloadData(std::string savePath);
    ThreadEventPtr Evt;       ///< the request
    bool TagExtract = false;  ///< the key was "ResourceExtract"
    float Process = 0;        ///< not updated
    std::string SavePath;     ///< the target
    bool IsAppend = false;    ///< `Append` is not empty
    std::string Append;       ///< the request's third parameter, recorded only
    NotiCallback Callback;    ///< the callbacks of the request and of those merged into it
    /// Records the append text.
    void SetAppend(std::string append);
};

/// What may be set about the downloads; start-up may replace them. Global state: a reset brings
/// back the defaults.
struct FileDownloadSettings {
    std::string CDNBase = "http://127.0.0.1";             ///< content server: scheme and host, no trailing "/"
    double downloadTimeoutSeconds = 30;                   ///< one "UpdateDownload" request, start to last byte
    double fileDownloadTimeoutSeconds = 600;              ///< the single-file download, start to last byte
    uint64_t fileDownloadMaxBytes = uint64_t{512} << 20;  ///< the single-file download's largest body
    int writerBufferBytes = 1'048'576;                    ///< the resumable writer's buffer
    eng::TlsOptions tls;                                  ///< trust for https:// content servers
};
[[nodiscard]] FileDownloadSettings& GetFileDownloadSettings();

/// The engine's web request of one transfer, polled by the manager.
struct WebRequest {
    eng::HttpClient::Id id = 0;
    bool isDone = false;                       ///< the outcome arrived
    eng::HttpResponse response;                ///< the outcome once done
    std::shared_ptr<_DownloadHandler> writer;  ///< the body's receiver ("UpdateDownload")
};

/// Downloads single files from the content server while the game runs: at most five at once,
/// merged per file, resumed after a partial answer, and reported one notice a frame on the main
/// thread from the scheduler's per-frame task.
class FileDownloadMgr : public Singleton<FileDownloadMgr>, public AutoCreateSingletonAttribute {
public:
    static constexpr int kMaxWorkers = 5;
    static constexpr std::string_view VirtualRes = "/Res/";
    static constexpr std::string_view NotVerFolder = "NotVer/";

    /// One active transfer.
    struct Downloader {
        std::string savePath;
        std::string url;
        std::shared_ptr<WebRequest> uwr;
    };

    FileDownloadMgr();
    ~FileDownloadMgr() override;

    /// The folder requesters put their files under: the one set, else the current language's
    /// localized data folder at the time of reading.
    [[nodiscard]] std::string BaseSavePath() const;
    void SetBaseSavePath(std::string path) { _baseSavePath = std::move(path); }
    /// The content server's base address (a setting).
    [[nodiscard]] static std::string CDNBase() { return GetFileDownloadSettings().CDNBase; }

    /// Queues `ev`, merged into a waiting request, a transfer or a waiting notice of the same
    /// file. A request without a URL and a save path is ignored.
    void AddEvent(const ThreadEventPtr& ev);
    /// Makes `func` the fallback callback and queues `ev` without merging.
    void AddEvent(const ThreadEventPtr& ev, std::function<void(const NotiData&)> func);
    /// Removes the fallback callback.
    void ClearCallBack() { _func = nullptr; }

    // ---- the wait list (nothing fills it at present) ----
    static void SetCallBack(std::function<void()> callBack);
    static void CheckNeedDoneRes(const std::string& res);
    static void ClearNeedDoneRes();
    [[nodiscard]] static std::vector<std::string>& NeedDoneCDNRes();
    [[nodiscard]] static bool& IsLoading();

    /// The single-file download: [0] URL, [1] target path; progress and outcome go to the
    /// fallback callback. Refused with "UPDATE_ERROR" while one runs. The body is written to a
    /// temporary file of its own beside the target, which replaces the target in one step once
    /// the whole body is in: a failure at any point (the final replacement included) leaves the
    /// old file as it was. It fails past the settings' time-out and size cap.
    void OnDownloadFile(const std::vector<std::string>& evParams);

    /// The per-frame step: deliver one notice, start at most one request, poll the transfers.
    void Update();
    void CheckEventQueue();
    void CheckWorkList();

    void Initialize() override;
    void Uninitialize() override;

    // ---- what tests and tools look at ----
    [[nodiscard]] size_t WaitingCount() const { return _events().size(); }
    [[nodiscard]] size_t WorkingCount() const { return _workDownloaderList.size(); }
    [[nodiscard]] size_t NoticeCount() const;
    /// Active transfers whose outcome has not arrived yet.
    [[nodiscard]] size_t RunningTransfers() const;
    [[nodiscard]] bool HasWriter(const std::string& savePath) const { return _downloadHanders.count(savePath) > 0; }

private:
    /// One waiting request with its place in the queue.
    struct Waiting {
        uint64_t seq = 0;
        ThreadEventPtr ev;
    };
    /// The waiting requests and their look-ups by URL (of "UpdateDownload" requests) and by save
    /// path, so a merge finds the oldest match without walking the queue. Process-wide state.
    /// A look-up's list is a vector, oldest first: a request that matches a waiting one merges
    /// into it instead of waiting too, so a list seldom holds more than one, and a deque's blocks
    /// per key would spread a few hundred waiting requests over far more memory than they fill.
    struct EventQueue {
        std::deque<Waiting> queue;
        std::unordered_map<std::string, std::vector<Waiting>> byUrl;
        std::unordered_map<std::string, std::vector<Waiting>> bySavePath;
        uint64_t nextSeq = 1;
        /// URLs under which more than one request waits. While there are none, the oldest request
        /// waiting under a save path that has the URL asked for is also the only one under that
        /// URL, so a merge into it needs no look-up by URL.
        size_t crowdedUrls = 0;
        [[nodiscard]] size_t size() const { return queue.size(); }
        void Push(const ThreadEventPtr& ev);
        ThreadEventPtr Pop();
        /// The oldest waiting request that matches `url` or `savePath`; null when none.
        [[nodiscard]] ThreadEvent* FirstMatch(const std::string& url, const std::string& savePath) const;
        void Clear();
    };
    [[nodiscard]] static EventQueue& _events();

    void OnSyncEvent(const NotiDataPtr& data);
    void Notify(NotiDataPtr data) { m_SyncEvent(std::move(data)); }
    void Start(const ThreadEventPtr& ev);
    /// Takes the running transfer at `index` out of the work list, with its request's data
    /// (null when none waits under its save path).
    [[nodiscard]] std::pair<Downloader, std::shared_ptr<FileDownloadData>> TakeWork(size_t index);
    void Finish(size_t index);
    void Fail(size_t index);
    [[nodiscard]] bool SavePathAllowed(const std::string& savePath) const;
    [[nodiscard]] eng::HttpClient* Client();

    mutable std::mutex msgMutex_;                  // guards _msgQueue only
    std::deque<NotiDataPtr> _msgQueue;             // notices waiting for delivery, oldest first
    std::function<void(NotiDataPtr)> m_SyncEvent;  // the notice sink
    std::map<std::string, std::shared_ptr<FileDownloadData>> _downloadDatas;    // active transfers by save path
    std::vector<Downloader> _workDownloaderList;                                // active transfers, start order
    std::map<std::string, std::shared_ptr<_DownloadHandler>> _downloadHanders;  // writers by save path (sic)
    std::function<void(const NotiData&)> _func;                                 // fallback callback
    std::string _baseSavePath;  // set base folder; "" follows the language

    // the single-file download
    bool fileDownloadRunning_ = false;        // one at a time: the state below is one download's
    eng::HttpClient::Id fileDownloadId_ = 0;  // its request
    uint64_t _swStartNs = 0;                  // the stopwatch's start (steady clock)
    std::string _currDownUrl;
    std::string _currDownFile;
    float _lastSize = 0;  // kilobytes reported so far

    std::unique_ptr<eng::HttpClient> client_;  // the transfers, made on first use
    eng::Engine* clientEngine_ = nullptr;      // the engine `client_` belongs to
    Action updateTask_;                        // the scheduler task
};

}  // namespace wendle::HVFile
