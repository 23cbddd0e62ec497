// FileDownloadMgr: merging requests, starting and polling transfers, resumption and the notices.
#include "ui/common/download/FileDownloadMgr.h"

#include <chrono>
#include <cstdio>

#include "engine/app/Files.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/core/Result.h"
#include "foundation/schedule/Scheduler.h"
#include "foundation/text/NumberText.h"
#include "ui/common/download/_DownloadHandler.h"
#include "ui/common/resources/ResUtility.h"
#include "util/io/FileError.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugLogger.h"

namespace wendle::HVFile {

namespace {

/// The wait list's process-wide state.
struct WaitList {
    // Resource names still awaited. CheckNeedDoneRes removes them one by one, and an empty list is
    // the signal to run the callback.
    std::vector<std::string> NeedDoneCDNRes;
    // Gate for CheckNeedDoneRes: while this is false, reported resources are ignored and the list
    // stays as it is.
    bool IsLoading = false;
    std::function<void()> _CallBack;
};

// The static wait-list functions all reach the same instance through here, so the list belongs to
// no particular manager.
WaitList& Waits() { return eng::Global<WaitList>(); }

// The steady clock never runs backwards, so the difference of two readings is a valid unsigned
// elapsed time even if the wall clock is changed during a download.
uint64_t SteadyNs() {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

// The client's own error text wins when there is one; otherwise the status stands in, so 404 gives
// "HTTP error 404".
std::string ErrorText(const eng::HttpResponse& r) {
    if (!r.error.empty()) {
        return r.error;
    }
    return "HTTP error " + std::to_string(r.status);
}

}  // namespace

// ---------------------------------------------------------------- records

NotiCallback::NotiCallback(std::function<void(const NotiData&)> callback) {
    // An empty std::function throws when called, so it is left out here and operator() can call
    // each entry without a test.
    if (callback) {
        list_.push_back(std::move(callback));
    }
}

void NotiCallback::Chain(const NotiCallback& more) {
    // A copy first: chaining a list onto itself doubles it once.
    auto added = more.list_;
    list_.insert(list_.end(), added.begin(), added.end());
}

void NotiCallback::operator()(const NotiData& data) const {
    // Callbacks chained during the loop land in list_ but not in the snapshot, so they do not hear
    // this notice.
    auto snapshot = list_;  // a callback may chain more onto the notice it hears
    for (const auto& cb : snapshot) {
        cb(data);
    }
}

NotiData::NotiData(std::string name, NotiParam param) : evName(std::move(name)), evParam(std::move(param)) {}

std::string NotiData::ParamText() const {
    // The parameter holds one of several types. Asking for the wrong one yields an empty result
    // instead of throwing, so a path list reads as "" here and a single text reads as an empty
    // list in ParamList.
    const auto* text = std::get_if<std::string>(&evParam);
    return text ? *text : std::string();
}

std::vector<std::string> NotiData::ParamList() const {
    const auto* list = std::get_if<std::vector<std::string>>(&evParam);
    return list ? *list : std::vector<std::string>();
}

FileDownloadData::FileDownloadData(std::string savePath) : SavePath(std::move(savePath)) {}

void FileDownloadData::SetAppend(std::string append) {
    Append = std::move(append);
    // The flag follows the text: setting an empty text switches appending off again.
    IsAppend = !Append.empty();
}

// Start and OnDownloadFile read these settings at each request, so a change applies from the next
// request on and leaves running transfers alone.
FileDownloadSettings& GetFileDownloadSettings() { return eng::Global<FileDownloadSettings>(); }

// ---------------------------------------------------------------- the waiting queue

void FileDownloadMgr::EventQueue::Push(const ThreadEventPtr& ev) {
    // The sequence number ties the three containers together: Pop uses it to recognise the same
    // request in the indexes, and FirstMatch uses it to tell which of two candidates is older.
    Waiting w{nextSeq++, ev};
    queue.push_back(w);
    // Only plain downloads are indexed by URL. An extraction is found by its save path alone.
    if (ev->Key == NotiConst::UPDATE_DOWNLOAD) {
        std::vector<Waiting>& sameUrl = byUrl[ev->evParams[0]];
        sameUrl.push_back(w);
        // Counts URLs with two or more waiting downloads, so it rises only when a list reaches
        // exactly two. Three requests for one URL give sizes 1, 2, 3 and add 1 in total.
        crowdedUrls += sameUrl.size() == 2 ? 1 : 0;
    }
    bySavePath[ev->evParams[1]].push_back(w);
}

ThreadEventPtr FileDownloadMgr::EventQueue::Pop() {
    // The queue must not be empty; CheckEventQueue tests its size first.
    Waiting w = queue.front();
    queue.pop_front();
    // The oldest request is the oldest of each list it is in.
    // Returns how many requests the key's list holds after the drop (none when it held none).
    auto drop = [&](std::unordered_map<std::string, std::vector<Waiting>>& index, const std::string& key) -> size_t {
        auto it = index.find(key);
        // The sequence check ensures that only the popped request is dropped, never a different
        // one that happens to stand first under the same key.
        if (it == index.end() || it->second.empty() || it->second.front().seq != w.seq) {
            return 0;
        }
        it->second.erase(it->second.begin());
        const size_t left = it->second.size();
        if (left == 0) {
            // Emptied lists are removed so that the index does not keep a key for every URL or
            // path ever requested.
            index.erase(it);
        }
        return left;
    };
    // Mirror of the count in Push: a URL stops being crowded when its list falls from two to one.
    // Going from three to two, or from one to none, changes nothing.
    if (w.ev->Key == NotiConst::UPDATE_DOWNLOAD && drop(byUrl, w.ev->evParams[0]) == 1) {
        --crowdedUrls;
    }
    drop(bySavePath, w.ev->evParams[1]);
    return w.ev;
}

// Returns the oldest waiting request that shares the URL or the save path, or null. The pointer is
// borrowed from the queue, so it is for immediate use, before the next Pop or Clear.
ThreadEvent* FileDownloadMgr::EventQueue::FirstMatch(const std::string& url, const std::string& savePath) const {
    const Waiting* oldestOnPath = nullptr;
    if (auto it = bySavePath.find(savePath); it != bySavePath.end() && !it->second.empty()) {
        // With no crowded URL, a download found under this path with this URL is the sole entry in
        // its URL list. It is therefore the oldest by both keys, and the second lookup can be
        // skipped.
        oldestOnPath = &it->second.front();
        // The usual repeat of a waiting download: no other request waits under its URL.
        if (crowdedUrls == 0 && oldestOnPath->ev->Key == NotiConst::UPDATE_DOWNLOAD &&
            oldestOnPath->ev->evParams[0] == url) {
            return oldestOnPath->ev.get();
        }
    }
    const Waiting* best = nullptr;
    if (auto it = byUrl.find(url); it != byUrl.end() && !it->second.empty()) {
        best = &it->second.front();
    }
    // Both keys may match different requests; the lower number wins. If the URL finds number 7 and
    // the path finds number 4, number 4 is returned.
    if (oldestOnPath && (!best || oldestOnPath->seq < best->seq)) {
        best = oldestOnPath;
    }
    return best ? best->ev.get() : nullptr;
}

// The indexes and the crowded count describe the queue, so all four are reset together; a stale
// count would disable the short cut in FirstMatch.
void FileDownloadMgr::EventQueue::Clear() {
    queue.clear();
    byUrl.clear();
    bySavePath.clear();
    crowdedUrls = 0;
}

// The queue lives in global state, not in the manager: Uninitialize does not empty it, and
// requests still waiting there are seen by a later manager.
FileDownloadMgr::EventQueue& FileDownloadMgr::_events() { return eng::Global<EventQueue>(); }

// ---------------------------------------------------------------- life

FileDownloadMgr::FileDownloadMgr() = default;

FileDownloadMgr::~FileDownloadMgr() = default;

void FileDownloadMgr::Initialize() {
    m_SyncEvent = [this](NotiDataPtr data) { OnSyncEvent(data); };
    // The action is kept in a member because Uninitialize must hand the same one to RemoveTask.
    updateTask_ = Action(this, &FileDownloadMgr::Update);
    if (Scheduler* scheduler = Scheduler::Instance()) {
        scheduler->AddLoopTask(updateTask_, -1, 0, 0);
    } else {
        eng::Logger::Write(eng::LogType::Error, "FileDownloadMgr: no scheduler; downloads will not advance");
    }
}

void FileDownloadMgr::Uninitialize() {
    // HasInstance is asked first so that shutting down does not depend on the scheduler still
    // being there.
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->RemoveTask(updateTask_);
    }
    // Transfers are cancelled before their writers are disposed below, and the client goes last
    // because the cancellations need it.
    for (auto& d : _workDownloaderList) {
        if (d.uwr && client_ && !d.uwr->isDone) {
            client_->Cancel(d.uwr->id);
        }
    }
    _workDownloaderList.clear();
    for (auto& [path, writer] : _downloadHanders) {
        writer->OnDispose();
    }
    _downloadHanders.clear();
    // The single-file request has handlers that capture this manager, so it must not outlive it.
    if (client_ && fileDownloadRunning_) {
        client_->Cancel(fileDownloadId_);
    }
    client_.reset();
}

eng::HttpClient* FileDownloadMgr::Client() {
    eng::Engine* engine = eng::Engine::Current();
    if (!engine) {
        return nullptr;
    }
    // The client is made on first use and is bound to one engine. If the current engine has
    // changed, it is replaced, so no request goes through the old one.
    if (!client_ || clientEngine_ != engine) {
        client_ = std::make_unique<eng::HttpClient>(*engine);
        clientEngine_ = engine;
    }
    return client_.get();
}

std::string FileDownloadMgr::BaseSavePath() const {
    return _baseSavePath.empty() ? ResUtility::LocalizedDataPath() : _baseSavePath;
}

// ---------------------------------------------------------------- requests

void FileDownloadMgr::AddEvent(const ThreadEventPtr& ev) {
    // Parameter 0 is the URL and parameter 1 the save path. A request without both is dropped
    // without a notice.
    if (!ev || ev->evParams.size() < 2) {
        return;
    }
    const std::string& url = ev->evParams[0];
    const std::string& savePath = ev->evParams[1];
    bool merged = false;
    // A repeat is not downloaded twice: its callbacks join whatever already covers it, be it a
    // waiting request, a running transfer or a notice not yet delivered. Waiting requests and
    // notices match on URL or path, running transfers on the path alone.
    if (ThreadEvent* waiting = _events().FirstMatch(url, savePath)) {
        waiting->Callback.Chain(ev->Callback);
        merged = true;
    }
    if (auto it = _downloadDatas.find(savePath); it != _downloadDatas.end()) {
        it->second->Callback.Chain(ev->Callback);
        merged = true;
    }
    {
        // Covers a transfer that has ended but whose notice is still queued. The newcomer hears
        // that result, success or error, and no new request is queued.
        std::lock_guard lock(msgMutex_);
        for (auto& notice : _msgQueue) {
            if (notice->Url == url || notice->SavePath == savePath) {
                notice->Callback.Chain(ev->Callback);
                return;
            }
        }
    }
    if (!merged) {
        _events().Push(ev);
    }
}

void FileDownloadMgr::AddEvent(const ThreadEventPtr& ev, std::function<void(const NotiData&)> func) {
    // This overload queues without looking for a match. The function is kept by the manager, not
    // by the request: Update calls it for any notice that has no callbacks of its own, and the
    // next call here replaces it.
    _func = std::move(func);
    if (!ev || ev->evParams.size() < 2) {
        return;
    }
    _events().Push(ev);
}

void FileDownloadMgr::OnSyncEvent(const NotiDataPtr& data) {
    std::lock_guard lock(msgMutex_);
    _msgQueue.push_back(data);
}

size_t FileDownloadMgr::NoticeCount() const {
    std::lock_guard lock(msgMutex_);
    return _msgQueue.size();
}

size_t FileDownloadMgr::RunningTransfers() const {
    size_t n = 0;
    for (const auto& d : _workDownloaderList) {
        // Finished transfers stay in the list until CheckWorkList collects them, so this can be
        // lower than the list's size.
        n += d.uwr->isDone ? 0 : 1;
    }
    return n;
}

// ---------------------------------------------------------------- the wait list

void FileDownloadMgr::SetCallBack(std::function<void()> callBack) { Waits()._CallBack = std::move(callBack); }

void FileDownloadMgr::CheckNeedDoneRes(const std::string& res) {
    WaitList& w = Waits();
    if (res.empty() || !w.IsLoading) {
        return;
    }
    // Removes every entry equal to the name. An unknown name removes nothing, yet still leads to
    // the callback if the list is already empty.
    std::erase(w.NeedDoneCDNRes, res);
    if (w.NeedDoneCDNRes.empty() && w._CallBack) {
        // Called through a copy because the callback may itself call ClearNeedDoneRes or
        // SetCallBack, which would destroy the function while it runs.
        auto cb = w._CallBack;
        cb();
    }
}

void FileDownloadMgr::ClearNeedDoneRes() {
    WaitList& w = Waits();
    w._CallBack = nullptr;
    w.IsLoading = false;
    w.NeedDoneCDNRes.clear();
}

std::vector<std::string>& FileDownloadMgr::NeedDoneCDNRes() { return Waits().NeedDoneCDNRes; }

bool& FileDownloadMgr::IsLoading() { return Waits().IsLoading; }

// ---------------------------------------------------------------- the frame step

void FileDownloadMgr::Update() {
    CallGuard guard(*this);  // a callback may destroy the manager; this call ends first
    NotiDataPtr notice;
    {
        std::lock_guard lock(msgMutex_);
        if (!_msgQueue.empty()) {
            // One notice is delivered per step. It is taken out under the lock but called after
            // the lock is released, because a callback may call AddEvent, which locks the same
            // mutex.
            notice = _msgQueue.front();
            _msgQueue.pop_front();
        }
    }
    if (notice) {
        if (!notice->Callback.Empty()) {
            notice->Callback(*notice);
        } else if (_func) {
            // Copied because the function may queue another request with a new function and so
            // overwrite _func during its own call.
            auto func = _func;
            func(*notice);
        }
        // The callback may have removed or replaced this manager; in that case no member may be
        // touched any more.
        if (!HasInstance() || Instance() != this) {
            return;
        }
    }
    CheckEventQueue();
    CheckWorkList();
}

bool FileDownloadMgr::SavePathAllowed(const std::string& savePath) const {
    const std::string baseFolder = BaseSavePath();
    std::string_view base = baseFolder;
    if (!eng::Files::IsUnder(base, savePath)) {
        return false;
    }
    // Trailing slashes go so that the check below starts at the separator. With the base
    // "C:/data/" and the path "C:/data/a.bin", only "/a.bin" is examined, and the colon of the
    // drive does not count against it. A base of "/" is kept.
    while (base.size() > 1 && base.back() == '/') {
        base.remove_suffix(1);
    }
    // A save path is made from names a server hands out: besides staying under the folder it
    // must be a plain name here, one that means the same file on every platform and logs as it is.
    for (char c : std::string_view(savePath).substr(base.size())) {
        if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

void FileDownloadMgr::CheckEventQueue() {
    // At most one request is started per step, and only below kMaxWorkers. A finished transfer
    // holds its slot until CheckWorkList takes it out.
    if (_events().size() == 0 || _workDownloaderList.size() > kMaxWorkers - 1) {
        return;
    }
    ThreadEventPtr ev = _events().Pop();
    if (ev->Key != NotiConst::UPDATE_DOWNLOAD && ev->Key != NotiConst::RESOURCE_EXTRACT) {
        return;
    }
    Start(ev);
}

void FileDownloadMgr::Start(const ThreadEventPtr& ev) {
    const std::string url = ev->evParams[0];
    const std::string savePath = ev->evParams[1];
    // A request that cannot start still gets an error notice with its own callbacks, so the caller
    // hears of it in the same way as of a failed transfer.
    auto refuse = [&](const std::string& reason) {
        eng::Logger::Write(eng::LogType::Error, "FileDownloadMgr: " + reason + " for " + eng::PeerText(savePath, 200));
        auto notice = std::make_shared<NotiData>(std::string(NotiConst::UPDATE_ERROR),
                                                 std::vector<std::string>{url, savePath, reason});
        notice->Evt = ev;
        notice->Url = url;
        notice->SavePath = savePath;
        notice->Callback = ev->Callback;
        Notify(notice);
    };
    if (!SavePathAllowed(savePath)) {
        return refuse("Invalid save path");
    }
    eng::HttpClient* client = Client();
    if (!client) {
        return refuse("no engine to download with");
    }
    auto data = std::make_shared<FileDownloadData>(savePath);
    data->Evt = ev;
    data->Callback = ev->Callback;
    data->TagExtract = ev->Key == NotiConst::RESOURCE_EXTRACT;
    if (ev->evParams.size() > 2) {
        data->SetAppend(ev->evParams[2]);
    }
    // From here on AddEvent finds the transfer by its path and chains repeats onto this record,
    // whose callbacks TakeWork later hands to the final notice.
    _downloadDatas[savePath] = data;

    auto uwr = std::make_shared<WebRequest>();
    eng::HttpRequest req;
    req.url = url;
    req.tls = GetFileDownloadSettings().tls;
    // A download streams into a writer. An extraction has none: its body is collected in the
    // response, and Finish writes it out in one go.
    if (!data->TagExtract) {
        const FileDownloadSettings& settings = GetFileDownloadSettings();
        bool resume = false;
        // A writer still registered here was left by Fail after a 206 response. It is disposed
        // before a new one opens the same path, and its existence is what asks for resumption.
        if (auto it = _downloadHanders.find(savePath); it != _downloadHanders.end()) {
            it->second->OnDispose();
            _downloadHanders.erase(it);
            resume = true;
        }
        try {
            uwr->writer = _DownloadHandler::Create(savePath, settings.writerBufferBytes, resume);
        } catch (const std::exception& e) {
            // Without this, later requests for the path would be chained onto a transfer that
            // never began.
            _downloadDatas.erase(savePath);
            return refuse(std::string("cannot open the download file: ") + e.what());
        }
        _downloadHanders[savePath] = uwr->writer;
        req.timeoutSeconds = settings.downloadTimeoutSeconds;
        req.sink = uwr->writer;
        // Asks for everything from the first byte not yet held: "bytes=0-" for a fresh file,
        // "bytes=1000-" when 1000 bytes are there already.
        req.headers = {{"Range", "bytes=" + std::to_string(uwr->writer->DownedLength()) + "-"}};
    }
    // The handler does not keep the request alive. If Uninitialize has dropped the worker, a late
    // response finds nothing to fill. Otherwise it only stores the result, and CheckWorkList acts
    // on it in a later pass.
    std::weak_ptr<WebRequest> weak = uwr;
    uwr->id = client->Get(std::move(req), [weak](eng::HttpResponse response) {
        if (auto r = weak.lock()) {
            r->response = std::move(response);
            r->isDone = true;
        }
    });
    _workDownloaderList.push_back(Downloader{savePath, url, uwr});
}

void FileDownloadMgr::CheckWorkList() {
    // Finish and Fail erase entry i, so the walk goes backwards: if entry 1 of three is erased,
    // old entry 2 moves into its place, but it has been visited already and entry 0 is next.
    for (size_t i = _workDownloaderList.size(); i-- > 0;) {
        // This reference is dead once Finish or Fail has run, since they erase the element; read
        // nothing through it afterwards.
        const Downloader& d = _workDownloaderList[i];
        if (!d.uwr->isDone) {
            continue;
        }
        if (d.uwr->response.Ok()) {
            Finish(i);
        } else {
            Fail(i);
        }
    }
}

// Takes the transfer and its record out together, which frees the worker slot and ends chaining by
// path. The record is null if none was registered, so callers must test it.
std::pair<FileDownloadMgr::Downloader, std::shared_ptr<FileDownloadData>> FileDownloadMgr::TakeWork(size_t index) {
    Downloader d = std::move(_workDownloaderList[index]);
    _workDownloaderList.erase(_workDownloaderList.begin() + static_cast<std::ptrdiff_t>(index));
    std::shared_ptr<FileDownloadData> data;
    if (auto it = _downloadDatas.find(d.savePath); it != _downloadDatas.end()) {
        data = it->second;
        _downloadDatas.erase(it);
    }
    return {std::move(d), std::move(data)};
}

void FileDownloadMgr::Fail(size_t index) {
    auto [d, data] = TakeWork(index);
    const eng::HttpResponse& r = d.uwr->response;
    // Status 206 means the server honoured the range, so the partial file is usable: the writer
    // stays registered and the next Start for this path resumes. With any other status the
    // temporary file is deleted and the next attempt begins at zero.
    if (r.status != 206) {
        if (auto it = _downloadHanders.find(d.savePath); it != _downloadHanders.end()) {
            it->second->OnDispose();
            it->second->DeleteTempFile();
            _downloadHanders.erase(it);
        }
    }
    // With no client error, status 404 and 0 bytes this reads "HTTP error 404 responseCode:404
    // len:0".
    std::string reason = ErrorText(r) + " responseCode:" + std::to_string(r.status) + " len:" + std::to_string(r.bytes);
    DebugLogger::Log(reason);
    // A failed extraction is logged only as plain text above; a failed download, or one without a
    // record, is also logged as an error.
    if (!data || !data->TagExtract) {
        DebugLogger::LogError("UpdateDownload failed: " + eng::PeerText(d.url, 200) + " " + reason);
    }
    auto notice = std::make_shared<NotiData>(std::string(NotiConst::UPDATE_ERROR),
                                             std::vector<std::string>{d.url, d.savePath, reason});
    notice->Evt = data ? data->Evt : nullptr;
    notice->Url = d.url;
    notice->SavePath = d.savePath;
    notice->responseCode = r.status;
    if (data) {
        notice->Callback = data->Callback;
    }
    Notify(notice);
}

void FileDownloadMgr::Finish(size_t index) {
    auto [d, data] = TakeWork(index);
    bool written = false;
    // Without a record, the missing writer is what identifies an extraction.
    const bool extract = data ? data->TagExtract : !d.uwr->writer;
    if (extract) {
        const std::string& body = d.uwr->response.body;
        written = Utility::SafeWriteAllBytes(d.savePath, Utility::Bytes(body.begin(), body.end()));
    } else {
        // Unregistering the writer keeps a later Start for this path from treating the finished
        // file as something to resume.
        if (auto it = _downloadHanders.find(d.savePath); it != _downloadHanders.end()) {
            it->second->OnDispose();
            _downloadHanders.erase(it);
        }
        const auto& writer = d.uwr->writer;
        // A successful response is not enough: the writer must also have finished and report no
        // error from completing the file.
        written = writer && writer->TagFinish() && writer->CompleteError().empty();
        if (!written) {
            DebugLogger::LogError("UpdateDownload: the completed file is not in place: " +
                                  (writer ? writer->CompleteError() : std::string("no writer")));
        }
    }
    NotiDataPtr notice;
    if (written) {
        // Success carries the path as a single text, to be read with ParamText; errors carry URL,
        // path and reason as a list, to be read with ParamList.
        notice = std::make_shared<NotiData>(std::string(NotiConst::UPDATE_FINISH_ONE), d.savePath);
    } else {
        notice = std::make_shared<NotiData>(std::string(NotiConst::UPDATE_ERROR),
                                            std::vector<std::string>{d.url, d.savePath, "Write Failed!"});
        notice->Evt = data ? data->Evt : nullptr;
    }
    // AddEvent compares these two fields with new requests while the notice is still queued.
    notice->Url = d.url;
    notice->SavePath = d.savePath;
    if (data) {
        notice->Callback = data->Callback;
    }
    Notify(notice);
}

// ---------------------------------------------------------------- the single-file download

void FileDownloadMgr::OnDownloadFile(const std::vector<std::string>& evParams) {
    // Missing parameters become empty strings, so they end in the error notice below instead of an
    // out-of-range access.
    std::string url = evParams.size() > 0 ? evParams[0] : std::string();
    std::string target = evParams.size() > 1 ? evParams[1] : std::string();
    auto error = [this](std::string u, std::string t, std::string reason) {
        Notify(std::make_shared<NotiData>(std::string(NotiConst::UPDATE_ERROR),
                                          std::vector<std::string>{std::move(u), std::move(t), std::move(reason)}));
    };
    // The URL, target, start time and last size exist once per manager, so a second download would
    // overwrite those of the first.
    if (fileDownloadRunning_) {
        return error(url, target, "a single-file download is already running");
    }
    eng::HttpClient* client = Client();
    if (url.empty() || target.empty() || !client) {
        return error(url, target, !client ? "no engine to download with" : "no URL or target path");
    }
    _currDownUrl = url;
    _currDownFile = target;
    // Start time and last size are set before the request goes out because the progress handler
    // computes from them.
    _swStartNs = SteadyNs();
    _lastSize = 0;
    fileDownloadRunning_ = true;
    const FileDownloadSettings& settings = GetFileDownloadSettings();
    eng::HttpRequest req;
    req.url = url;
    // The client stages the body in a temporary file of its own beside the target and renames it
    // over the target once complete: the old file stays until the new one is whole and in place.
    req.outputFile = target;
    req.timeoutSeconds = settings.fileDownloadTimeoutSeconds;
    req.maxFileBytes = settings.fileDownloadMaxBytes;
    req.tls = settings.tls;
    req.progress = [this](uint64_t received, uint64_t) {
        // The floor of one millisecond avoids dividing by zero on an immediate report. 1048576
        // bytes after 2 seconds are 1024 KB and give "512.00" KB per second.
        double seconds = std::max(1e-3, static_cast<double>(SteadyNs() - _swStartNs) / 1e9);
        double kb = static_cast<double>(received) / 1024.0;
        char speed[64];
        std::snprintf(speed, sizeof speed, "%.2f", kb / seconds);
        // The second value is the growth since the last report, not the total: 1024 KB after an
        // earlier 1000 KB gives a step of 24.
        float step = static_cast<float>(kb) - _lastSize;
        _lastSize = static_cast<float>(kb);
        Notify(std::make_shared<NotiData>(std::string(NotiConst::UPDATE_SPEED),
                                          std::vector<std::string>{speed, NumberText(step)}));
    };
    fileDownloadId_ = client->Get(std::move(req), [this](eng::HttpResponse r) {
        // Cleared ahead of both outcomes, so a failed download also makes room for the next one.
        fileDownloadRunning_ = false;
        _swStartNs = 0;
        const std::string url = _currDownUrl;
        const std::string target = _currDownFile;
        if (!r.Ok()) {
            std::string why = ErrorText(r);
            DebugLogger::LogError("OnDownloadFile failed: " + why);
            Notify(std::make_shared<NotiData>(std::string(NotiConst::UPDATE_ERROR),
                                              std::vector<std::string>{url, target, why}));
            return;
        }
        Notify(std::make_shared<NotiData>(std::string(NotiConst::UPDATE_FINISH_ONE), target));
    });
}

}  // namespace wendle::HVFile
