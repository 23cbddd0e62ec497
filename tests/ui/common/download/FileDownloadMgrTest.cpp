// FileDownloadMgr against the local file server on loopback: merging, limits, notice order and resumption.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/server/FileServer.h"
#include "engine/core/Engine.h"
#include "engine/net/NetIo.h"
#include "support/BadPaths.h"
#include "support/NetPump.h"
#include "ui/common/download/FileDownloadMgr.h"
#include "ui/common/localization/LanguageType.h"
#include "ui/common/resources/ResUtility.h"
#include "ui/common/UiCommonFixture.h"

namespace wendle {
namespace {

using devserver::FileFault;
using devserver::FileServer;
using HVFile::FileDownloadMgr;
using HVFile::NotiData;
using HVFile::ThreadEvent;
using HVFile::ThreadEventPtr;
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, the same as an empty file, so comparing the
// result with non-empty expected bytes also proves that the file exists.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Bytes are fixed by position and seed, so a test can rebuild the expected content instead of
// keeping it. The shifted index breaks the 256-byte period that the low byte of i * 31 would have:
// with seed 1, byte 0 is 7, while byte 256 is 7 ^ 2 = 5. A block written at the wrong offset or
// written twice therefore shows up in a comparison.
std::string Pattern(size_t n, int seed) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) {
        s[i] = static_cast<char>((i * 31 + static_cast<size_t>(seed) * 7) ^ (i >> 7));
    }
    return s;
}

// What one callback heard.
struct Heard {
    // The tag handed to Request, which tells apart callbacks that hear the same transfer's notice.
    std::string who;
    std::string evName;
    std::string param;  // the text form, or the list's last entry (the reason)
    int64_t code = 0;
};

class FileDownloadMgrTest : public test::UiCommonTest {
protected:
    // The languages are set and reset first because Save and the manager's base folder are built
    // from the current language. The served folder must exist before the server is constructed on
    // it. A failed start is only an EXPECT, since GoogleTest's fatal assertions cannot be used in
    // a constructor.
    FileDownloadMgrTest() {
        Localization::SetCfgLanguages("chinese,english");
        Localization::Instance()->ResetLanguages();
        served = h.sandbox() + "/served";
        fs::create_directories(served);
        server.emplace(served);
        EXPECT_TRUE(server->Start());
        mgr = FileDownloadMgr::Instance();
    }

    // The stream is a temporary, destroyed at the end of the statement, so the bytes are flushed
    // and the file closed before a request can ask for it. Serving a name again replaces its
    // content.
    void Serve(const std::string& name, const std::string& bytes) {
        std::ofstream(served + "/" + name, std::ios::binary) << bytes;
    }
    std::string Save(const std::string& name) { return ResUtility::LocalizedDataPath() + "NotVer/" + name; }

    // Builds a request without queueing it, so a test can still change it: evParams[0] is the URL
    // and evParams[1] the save path, which several tests overwrite. An empty `who` leaves Callback
    // unset, which is how the tests reach the manager's fallback callback.
    ThreadEventPtr Request(const std::string& name, const std::string& who, std::string key = "UpdateDownload") {
        auto ev = std::make_shared<ThreadEvent>();
        ev->Key = std::move(key);
        ev->evParams = {server->Url("/" + name), Save(name)};
        if (!who.empty()) {
            // `who` is copied into the callback because the notice arrives frames after Request
            // has returned; the fixture is held by pointer and has to outlive the request.
            ev->Callback = [this, who](const NotiData& n) {
                auto list = n.ParamList();
                heard.push_back({who, n.evName, list.empty() ? n.ParamText() : list.back(), n.responseCode});
            };
        }
        return ev;
    }

    bool Pump(const std::function<bool()>& pred, int frames = 2000) { return eng::test::PumpUntil(h, pred, frames); }

    // The requests the server filed for `path`, which a test expects to hold `count` of them.
    std::vector<devserver::FileRequestRecord> Seen(const std::string& path, size_t count) {
        auto seen = server->RequestsOf(path);
        // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_EQ(seen.size(), count) << path;
        seen.resize(count);  // a missing record reads as an empty one, never past the end
        return seen;
    }
    // The last request the server filed for `path` (an empty record, and a failure, when none).
    devserver::FileRequestRecord Last(const std::string& path) {
        auto seen = server->RequestsOf(path);
        EXPECT_FALSE(seen.empty()) << path;
        return seen.empty() ? devserver::FileRequestRecord{} : seen.back();
    }

    // Lets every running transfer's outcome arrive without a frame, so they end in one pass.
    void SettleWithoutFrames() {
        auto& net = h.GetEngine().Get<eng::NetIo>();
        // Draining the engine queue by hand delivers network outcomes without running the
        // manager's per-frame work, so transfers stop running but are not yet turned into notices.
        // The loop is bounded at 2000 waits, so a stuck transfer fails the assertion below instead
        // of hanging the test.
        for (int i = 0; i < 2000 && mgr->RunningTransfers() > 0; ++i) {
            net.WaitForActivity(0.05);
            h.GetEngine().Queue().Drain();
        }
        // A fatal failure here only leaves this helper; the calling test goes on and its own
        // checks run next.
        ASSERT_EQ(mgr->RunningTransfers(), 0u);
    }

    std::string served;
    // Optional because the server can only be built once the constructor has made the folder it
    // serves.
    std::optional<FileServer> server;
    FileDownloadMgr* mgr = nullptr;
    // Filled in delivery order by the callbacks that Request makes, so its order is itself
    // something the tests check.
    std::vector<Heard> heard;
};

// Adds the same file's request at four moments: twice while waiting, once while the transfer runs,
// and once while its notice is queued. One server request and four callbacks in the order of
// asking show that each late request joined the existing work.
TEST_F(FileDownloadMgrTest, RequestsForOneFileMergeIntoOneTransferAtEveryStage) {
    const std::string file = Pattern(5000, 1);
    Serve("a.png", file);
    FileFault slow;
    // The delay holds the answer back long enough for the "during" request to find the transfer
    // still running.
    slow.delaySeconds = 0.1;
    slow.times = 1;
    server->SetFault("/a.png", slow);
    mgr->AddEvent(Request("a.png", "first"));
    mgr->AddEvent(Request("a.png", "second"));
    EXPECT_EQ(mgr->WaitingCount(), 1u);
    h.Frame();
    ASSERT_EQ(mgr->WorkingCount(), 1u);
    mgr->AddEvent(Request("a.png", "during"));  // chained to the running transfer
    EXPECT_EQ(mgr->WaitingCount(), 0u);
    SettleWithoutFrames();
    h.Frame();  // polls: the notice is queued, not yet delivered
    ASSERT_EQ(mgr->NoticeCount(), 1u);
    EXPECT_TRUE(heard.empty());
    mgr->AddEvent(Request("a.png", "late"));  // chained to the waiting notice
    EXPECT_EQ(mgr->WaitingCount(), 0u);
    h.Frame();
    // Extra frames give a repeated notice time to appear; it would add a fifth name to `order`.
    h.RunFrames(3);
    std::vector<std::string> order;
    for (const auto& x : heard) {
        EXPECT_EQ(x.evName, "UPDATE_FINISH_ONE");
        EXPECT_EQ(x.param, Save("a.png"));
        order.push_back(x.who);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "during", "late"}));
    // A fresh download already sends an open-ended range from byte 0, the form that a resume uses
    // with a later offset.
    EXPECT_EQ(Seen("/a.png", 1)[0].range, "bytes=0-");
    EXPECT_EQ(Read(Save("a.png")), file);
    // A finished download gives up its writer; a broken one keeps it, as the resume test below
    // shows.
    EXPECT_FALSE(mgr->HasWriter(Save("a.png")));
}

// Queues six slow downloads and watches two limits together: one start per frame and five
// transfers at once. Bounds that hold at any speed are checked in every frame, exact counts only
// while no transfer has ended.
TEST_F(FileDownloadMgrTest, FiveTransfersAtOnceStartedOnePerFrame) {
    FileFault slow;
    slow.delaySeconds = 0.3;
    for (int i = 0; i < 6; ++i) {
        Serve("f" + std::to_string(i), Pattern(100, i));
        server->SetFault("/f" + std::to_string(i), slow);
        mgr->AddEvent(Request("f" + std::to_string(i), "f" + std::to_string(i)));
    }
    for (size_t frame = 1; frame <= 7; ++frame) {
        h.Frame();
        EXPECT_LE(mgr->WorkingCount(), 5u);
        // Six minus the waiting count is the number started so far. After frame 3, for example, at
        // least three requests must still be waiting.
        EXPECT_LE(6 - mgr->WaitingCount(), frame) << "at most one start a frame";
        // The server's delay is wall time: on a loaded machine a transfer may end within these
        // frames, and then the sixth may start. Until one has ended, the counts are exact.
        if (heard.empty() && mgr->NoticeCount() == 0) {
            // Frames 1 to 5 raise the working count from 1 to 5 and lower the waiting count from 5
            // to 1; in frames 6 and 7 both stay put, because the sixth request finds no free
            // place.
            EXPECT_EQ(mgr->WorkingCount(), std::min<size_t>(frame, 5));
            EXPECT_EQ(mgr->WaitingCount(), frame < 5 ? 6 - frame : 1);
        }
    }
    // The sixth starts only in a frame after one has ended, that is once a notice exists.
    size_t endedBeforeSixth = 0;
    ASSERT_TRUE(Pump([&] {
        if (mgr->WaitingCount() == 0) {
            // The count is taken inside the predicate, at the first moment the queue is seen
            // empty, since later frames would add more endings. An ended transfer is either still
            // a queued notice or already in `heard`, so the sum covers both.
            endedBeforeSixth = heard.size() + mgr->NoticeCount();
            return true;
        }
        return false;
    }));
    EXPECT_GE(endedBeforeSixth, 1u);
    ASSERT_TRUE(Pump([&] { return heard.size() == 6; }));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Read(Save("f" + std::to_string(i))), Pattern(100, i));
    }
}

// Separates the end of transfers from the delivery of their notices: three transfers end in one
// pass, yet one notice goes out per frame, in reverse order of starting.
TEST_F(FileDownloadMgrTest, TransfersEndingTogetherAreReportedOnePerFrameLastStartedFirst) {
    FileFault slow;
    slow.delaySeconds = 0.2;
    for (const char* name : {"x", "y", "z"}) {
        Serve(name, name);
        server->SetFault(std::string("/") + name, slow);
        mgr->AddEvent(Request(name, name));
    }
    // A key the downloader does not act on. The request carries a callback so that a wrongly sent
    // notice would be heard as "never".
    auto dropped = Request("other", "never", "UpdateMessage");
    mgr->AddEvent(dropped);
    // One start per frame, so three frames bring x, y and z into work while the fourth request
    // still waits behind them.
    h.RunFrames(3);
    ASSERT_EQ(mgr->WorkingCount(), 3u);
    SettleWithoutFrames();
    h.Frame();  // one pass ends all three; the dropped request leaves the queue unheard
    EXPECT_EQ(mgr->NoticeCount(), 3u);
    EXPECT_EQ(mgr->WaitingCount(), 0u);
    std::vector<std::string> order;
    for (int frame = 0; frame < 3; ++frame) {
        h.Frame();
        // Fatal, because the next line reads the newest entry and the order only means something
        // if exactly one arrived in this frame.
        ASSERT_EQ(heard.size(), static_cast<size_t>(frame + 1));
        order.push_back(heard.back().who);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"z", "y", "x"}));
    // Three more frames with nothing new in `heard` show that neither a repeat nor the dropped
    // request's notice was still to come.
    h.RunFrames(3);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_TRUE(server->RequestsOf("/other").empty());
}

// Takes one file through three broken transfers, followed by a proper resume, a 404 and an answer
// that ignores the range. The steps build on each other: the partial file and the writer left by
// one run are what the next run starts from.
TEST_F(FileDownloadMgrTest, BrokenTransfersResumeOrStartOver) {
    const std::string file = Pattern(1000, 9);
    Serve("big.bin", file);
    const std::string save = Save("big.bin");
    // The partial file stands beside the target with a number at its end. It is 1 for the first
    // download here and 2 after that one has finished, so the name changes with a new writer but
    // not with a resume.
    const std::string temp = save + ".tempac.1";
    auto run = [&](const std::string& who) {
        // `heard` is not cleared between runs, so the wait is for growth past the earlier size;
        // otherwise an old notice would end it at once.
        size_t before = heard.size();
        mgr->AddEvent(Request("big.bin", who));
        EXPECT_TRUE(Pump([&] { return heard.size() > before; }));
        return heard.back();
    };

    FileFault cut;
    cut.cutAfter = 300;
    // The fault is spent on one request, so the next run meets a server that behaves normally.
    cut.times = 1;
    server->SetFault("/big.bin", cut);
    Heard broken = run("cut");
    EXPECT_EQ(broken.evName, "UPDATE_ERROR");
    // The cut transfer still reports 206, the status of the partial answer it had begun to
    // receive, so a success status does not mean a finished download.
    EXPECT_EQ(broken.code, 206);
    EXPECT_NE(broken.param.find(" responseCode:206 len:300"), std::string::npos) << broken.param;
    // The 300 bytes that arrived are kept, and the writer with them; the next request continues
    // from there.
    EXPECT_EQ(Read(temp), file.substr(0, 300));
    EXPECT_TRUE(mgr->HasWriter(save));

    Heard resumed = run("resume");
    EXPECT_EQ(resumed.evName, "UPDATE_FINISH_ONE");
    // The offset is the length of the partial file: 300 bytes on disk, so the server is asked for
    // byte 300 onwards.
    EXPECT_EQ(Last("/big.bin").range, "bytes=300-");
    EXPECT_EQ(Read(save), file);
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_FALSE(mgr->HasWriter(save));

    // A 404 after a partial answer throws the partial file away.
    fs::remove(save);
    server->SetFault("/big.bin", cut);
    run("cut again");
    const std::string temp2 = save + ".tempac.2";
    EXPECT_EQ(Read(temp2).size(), 300u);
    FileFault missing;
    missing.status = 404;
    missing.times = 1;
    server->SetFault("/big.bin", missing);
    Heard gone = run("404");
    EXPECT_EQ(gone.code, 404);
    EXPECT_NE(gone.param.find(" responseCode:404 len:0"), std::string::npos) << gone.param;
    EXPECT_FALSE(fs::exists(temp2));
    EXPECT_FALSE(mgr->HasWriter(save));
    // The 404 was the answer to a resume attempt. Only the request after it starts from 0, because
    // the partial file and its writer were dropped.
    EXPECT_EQ(Last("/big.bin").range, "bytes=300-");
    run("fresh");
    EXPECT_EQ(Last("/big.bin").range, "bytes=0-");
    EXPECT_EQ(Read(save), file);

    // A server that answers the resume with the whole file still gives the exact file.
    fs::remove(save);
    server->SetFault("/big.bin", cut);
    run("cut third");
    FileFault whole;
    // The server answers 200 with all 1000 bytes although bytes=300- was asked for. Appending them
    // to the 300 already held would give 1300 bytes, so the comparison below requires that the old
    // part does not stay in front.
    whole.ignoreRange = true;
    whole.times = 1;
    server->SetFault("/big.bin", whole);
    Heard full = run("whole");
    EXPECT_EQ(full.evName, "UPDATE_FINISH_ONE");
    EXPECT_EQ(Last("/big.bin").status, 200);
    EXPECT_EQ(Read(save), file);
}

// Each bad path is paired with a URL that would work, so the save path is the only ground for
// refusal. The check must come before the fetch: the server must see no request at all.
TEST_F(FileDownloadMgrTest, SavePathsOutsideTheBaseFolderAreRefused) {
    Serve("ok.png", "ok");
    const std::string base = mgr->BaseSavePath();
    fs::create_directories(base);
    fs::create_directories(h.sandbox() + "/outside");
    // A link inside the base folder that leads out of it. It has to exist before the paths are
    // tried, because a path through it looks harmless as text and only resolves to the outside on
    // disk.
    fs::create_directory_symlink(h.sandbox() + "/outside", base + std::string(eng::test::kOutsideLink));
    // The entries cover different ways out: another absolute path, climbing with "..", special
    // characters, the bare folder and a doubled slash. The last one cuts the base's closing slash
    // and adds "2", so ".../English/" becomes ".../English2/x.png", a neighbour that a plain
    // prefix comparison without the slash would accept.
    std::vector<std::string> bad{
        h.sandbox() + "/elsewhere.png",
        base + "../escape.png",
        base + "NotVer/../../escape.png",
        base + "a\\b.png",
        base + "c:d.png",
        base + "line\nbreak.png",
        base,
        base + "/abs.png",
        base.substr(0, base.size() - 1) + "2/x.png",
    };
    // Whatever the one path check refuses below a folder, the downloader refuses too.
    for (const auto& path : eng::test::BadRelativePaths()) {
        bad.push_back(base + path.relative);
    }
    for (const auto& path : bad) {
        SCOPED_TRACE(path);
        heard.clear();
        auto ev = Request("ok.png", "bad");
        ev->evParams[1] = path;
        mgr->AddEvent(ev);
        // Twenty frames are enough because a refusal waits for no network answer.
        ASSERT_TRUE(Pump([&] { return !heard.empty(); }, 20));
        EXPECT_EQ(heard[0].evName, "UPDATE_ERROR");
        EXPECT_EQ(heard[0].param, "Invalid save path");
    }
    EXPECT_TRUE(server->Requests().empty());
    EXPECT_FALSE(fs::exists(h.sandbox() + "/elsewhere.png"));
    EXPECT_TRUE(fs::is_empty(h.sandbox() + "/outside")) << "nothing is written through the link";
}

// Runs three pairs of request kinds for one URL with two save paths. What counts is the kind of
// the request already waiting: a download takes in the later request, an extract does not.
TEST_F(FileDownloadMgrTest, AWaitingDownloadTakesInARequestOfItsUrlWhateverItsSavePath) {
    Serve("u.png", "picture");
    struct Case {
        const char* name;
        std::string waitingKey;  // the request already waiting
        std::string newKey;      // the one made after it, for the same URL and another save path
        bool merged;
    };
    const std::vector<Case> cases{
        {"a waiting download", "UpdateDownload", "UpdateDownload", true},
        {"a waiting download, asked for by an extract", "UpdateDownload", "ResourceExtract", true},
        {"a waiting extract", "ResourceExtract", "UpdateDownload", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        // The server's records pile up over the cases, so each case counts only what was added
        // after this point.
        const size_t fetchedBefore = server->RequestsOf("/u.png").size();
        // The case name is part of both paths, so a file left by an earlier case cannot satisfy or
        // spoil the existence checks of a later one.
        const std::string firstPath = Save(std::string("first-") + c.name + ".png");
        const std::string secondPath = Save(std::string("second-") + c.name + ".png");
        auto first = Request("u.png", "first", c.waitingKey);
        first->evParams[1] = firstPath;
        auto second = Request("u.png", "second", c.newKey);
        second->evParams[1] = secondPath;
        mgr->AddEvent(first);
        mgr->AddEvent(second);
        // Checked before any frame runs, which shows that merging happens inside AddEvent and not
        // when a transfer starts.
        EXPECT_EQ(mgr->WaitingCount(), c.merged ? 1u : 2u);
        ASSERT_TRUE(Pump([&] { return heard.size() == 2 && mgr->WorkingCount() == 0; }));
        h.RunFrames(3);
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_EQ(server->RequestsOf("/u.png").size() - fetchedBefore, c.merged ? 1u : 2u);
        std::map<std::string, std::string> files;  // who heard which file
        for (const auto& x : heard) {
            EXPECT_EQ(x.evName, "UPDATE_FINISH_ONE") << x.who;
            files[x.who] = x.param;
        }
        // Merged, both hear the one transfer's notice, which names the first one's file.
        EXPECT_EQ(files["first"], firstPath);
        EXPECT_EQ(files["second"], c.merged ? firstPath : secondPath);
        EXPECT_EQ(Read(firstPath), "picture");
        // A merged request's own save path is given up: its callback is told the first path and no
        // file appears at the second.
        EXPECT_EQ(fs::exists(secondPath), !c.merged);
    }
}

// Two downloads of one URL wait apart (the queued form takes no merge); a repeat of the later one
// merges into the older, the oldest request it matches, though its save path is the later one's.
TEST_F(FileDownloadMgrTest, ARequestMergesIntoTheOldestOfTwoWaitingUnderItsUrl) {
    Serve("c.png", "picture");
    const std::string firstPath = Save("crowd-first.png");
    const std::string secondPath = Save("crowd-second.png");
    auto first = Request("c.png", "first");
    first->evParams[1] = firstPath;
    auto second = Request("c.png", "second");
    second->evParams[1] = secondPath;
    auto repeat = Request("c.png", "repeat");
    repeat->evParams[1] = secondPath;
    mgr->AddEvent(first);
    // The callback argument is an empty one, there only to choose the form of AddEvent that does
    // not merge; `second` is still heard through its own Callback.
    mgr->AddEvent(second, [](const NotiData&) {});
    mgr->AddEvent(repeat);
    // Three requests but two waiting: the repeat has already joined one of them. Which one shows
    // only in the file it is told about below.
    EXPECT_EQ(mgr->WaitingCount(), 2u);
    ASSERT_TRUE(Pump([&] { return heard.size() == 3 && mgr->WorkingCount() == 0; }));
    std::map<std::string, std::string> files;  // who heard which file
    for (const auto& x : heard) {
        EXPECT_EQ(x.evName, "UPDATE_FINISH_ONE") << x.who;
        files[x.who] = x.param;
    }
    EXPECT_EQ(files["first"], firstPath);
    EXPECT_EQ(files["second"], secondPath);
    EXPECT_EQ(files["repeat"], firstPath);
}

// Follows an extract, then a request without a callback, first with a fallback installed and then
// with it cleared. In the last case the file is still downloaded and only the notice goes nowhere.
TEST_F(FileDownloadMgrTest, ExtractsPrefetchesAndTheFallback) {
    Serve("e.txt", "extracted");
    Serve("p.txt", "prefetched");
    mgr->AddEvent(Request("e.txt", "extract", "ResourceExtract"));
    ASSERT_TRUE(Pump([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard[0].evName, "UPDATE_FINISH_ONE");
    EXPECT_EQ(Read(Save("e.txt")), "extracted");
    // An extract sends no range at all, unlike an update download, which sends "bytes=0-" even for
    // a new file.
    EXPECT_TRUE(Seen("/e.txt", 1)[0].range.empty());

    std::vector<std::string> fallback;
    auto first = Request("p.txt", "");
    mgr->AddEvent(first, [&](const NotiData& n) { fallback.push_back(n.evName + " " + n.ParamText()); });
    ASSERT_TRUE(Pump([&] { return fallback.size() == 1; }));
    EXPECT_EQ(fallback[0], "UPDATE_FINISH_ONE " + Save("p.txt"));
    mgr->ClearCallBack();
    // With no callback left to report the end, the file's return is the only signal the test can
    // wait for, so the first copy has to go.
    fs::remove(Save("p.txt"));
    mgr->AddEvent(Request("p.txt", ""));
    ASSERT_TRUE(Pump([&] { return fs::exists(Save("p.txt")); }));
    h.RunFrames(3);
    EXPECT_EQ(fallback.size(), 1u);  // dropped: no callback and no fallback
}

// The default folder is worked out from the language at the time of the call, so a switch shows
// without telling the manager. A folder set by hand is returned exactly as given.
TEST_F(FileDownloadMgrTest, BaseSavePathFollowsTheLanguageUntilSet) {
    EXPECT_EQ(mgr->BaseSavePath(), Utility::PersistentDataPath() + "/GameData/English/");
    ASSERT_TRUE(Localization::Instance()->SetLanguage(LanguageType::ChineseSimplified));
    EXPECT_EQ(mgr->BaseSavePath(), Utility::PersistentDataPath() + "/GameData/Chinese/");
    mgr->SetBaseSavePath("/fixed/");
    EXPECT_EQ(mgr->BaseSavePath(), "/fixed/");
}

// Starts two single-file downloads back to back. The second fails without disturbing the first,
// and its error arrives before the first one's progress.
TEST_F(FileDownloadMgrTest, SingleFileDownloadReportsSpeedThenTheFileAndRefusesASecond) {
    const std::string file = Pattern(3000, 4);
    Serve("one.bin", file);
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> params;
    // A null request queues nothing and only installs the fallback, which is where single-file
    // downloads report, as OnDownloadFile is given no callback.
    mgr->AddEvent(nullptr, [&](const NotiData& n) {
        names.push_back(n.evName);
        // Text notices are wrapped into a one-entry list so that the checks below can index both
        // forms alike.
        params.push_back(n.ParamList().empty() ? std::vector<std::string>{n.ParamText()} : n.ParamList());
    });
    const std::string target = h.sandbox() + "/single/one.bin";
    fs::create_directories(h.sandbox() + "/single");
    mgr->OnDownloadFile({server->Url("/one.bin"), target});
    mgr->OnDownloadFile({server->Url("/one.bin"), h.sandbox() + "/single/two.bin"});
    ASSERT_TRUE(Pump([&] { return !names.empty() && names.back() == "UPDATE_FINISH_ONE"; }));
    // At least three: the refusal, one speed report and the finish. More speed reports may come
    // between, so the finish is read from the back.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "UPDATE_ERROR");  // the second, refused at once
    EXPECT_EQ(params[0][1], h.sandbox() + "/single/two.bin");
    EXPECT_EQ(names[1], "UPDATE_SPEED");
    ASSERT_EQ(params[1].size(), 2u);
    EXPECT_NE(params[1][0].find('.'), std::string::npos);
    // The length from the point to the end counts the point itself: for "12.34" it is 5 - 2 = 3.
    EXPECT_EQ(params[1][0].size() - params[1][0].find('.'), 3u);  // two decimals
    EXPECT_EQ(params.back()[0], target);
    EXPECT_EQ(Read(target), file);
    EXPECT_FALSE(fs::exists(h.sandbox() + "/single/__tmpfile"));
    EXPECT_FALSE(fs::exists(h.sandbox() + "/single/two.bin"));
}

// The names in a folder, sorted; empty when it does not exist.
std::vector<std::string> Listing(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code the constructor yields an end iterator for a missing folder instead of
    // throwing, so the loop is skipped.
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        names.push_back(e.path().filename().string());
    }
    // Directory order is unspecified; without the sort two listings of the same folder could
    // differ.
    std::sort(names.begin(), names.end());
    return names;
}

// Runs one success and five failures against a folder whose content is known. After each, the
// target must be either the whole new file or exactly what stood there before, and no extra file
// may remain.
TEST_F(FileDownloadMgrTest, SingleFileDownloadReplacesTheTargetOnlyOnceTheNewFileIsWholeAndInPlace) {
    const std::string file = Pattern(5000, 2);
    Serve("new.bin", file);
    std::vector<NotiData> notices;
    mgr->AddEvent(nullptr, [&](const NotiData& n) { notices.push_back(n); });
    FileFault missing;
    missing.status = 404;
    FileFault silent;
    silent.noAnswer = true;
    struct Case {
        const char* name;
        std::optional<FileFault> fault;
        std::function<void(const std::string& target)> before;  // what stands at the target
        std::function<void(HVFile::FileDownloadSettings&)> settings;
        bool ok;
        std::string reason;                                    // a part of the error's description
        std::function<void(const std::string& target)> after;  // what stands there afterwards
    };
    auto oldFile = [](const std::string& target) { std::ofstream(target, std::ios::binary) << "old"; };
    auto keptOld = [](const std::string& target) { EXPECT_EQ(Read(target), "old"); };
    auto folderWithFile = [](const std::string& target) {
        fs::create_directories(target);
        std::ofstream(target + "/inside", std::ios::binary) << "old";
    };
    auto keptFolderWithFile = [](const std::string& target) {
        EXPECT_TRUE(fs::is_directory(target));
        EXPECT_EQ(Read(target + "/inside"), "old");
    };
    // Each failure strikes at a different stage: the server's answer, the size check (5000 bytes
    // against a cap of 1000), the time limit, and the last move into place once the content has
    // arrived.
    const std::vector<Case> cases{
        {"replaced", std::nullopt, oldFile, nullptr, true, "",
         [&](const std::string& target) { EXPECT_EQ(Read(target), file); }},
        {"the server fails", missing, oldFile, nullptr, false, "HTTP error 404", keptOld},
        {"over the size cap", std::nullopt, oldFile,
         [](HVFile::FileDownloadSettings& s) { s.fileDownloadMaxBytes = 1000; }, false, "over the file limit", keptOld},
        {"a server that never answers", silent, oldFile,
         [](HVFile::FileDownloadSettings& s) { s.fileDownloadTimeoutSeconds = 0.3; }, false, "timed out", keptOld},
        // The final rename fails: the staged file cannot replace a folder. What stands there stays.
        {"the final rename fails", std::nullopt, folderWithFile, nullptr, false, "cannot replace", keptFolderWithFile},
        {"the final rename fails, an empty folder", std::nullopt,
         [](const std::string& target) { fs::create_directories(target); }, nullptr, false, "cannot replace",
         [](const std::string& target) { EXPECT_TRUE(fs::is_directory(target)); }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = h.sandbox() + "/single" + std::to_string(n++);
        fs::create_directories(folder);
        // Someone's file under the name a fixed staging file would take.
        std::ofstream(folder + "/__tmpfile", std::ios::binary) << "not the download's";
        const std::string target = folder + "/one.bin";
        c.before(target);
        // Taken after `before` has run, so it includes the old target. Since the target exists in
        // every case, even a successful replacement must leave the same list of names.
        const auto listed = Listing(folder);
        // The settings are shared and reached by reference. This copy restores them after the
        // case, so a cap or a short timeout does not carry over to the next one.
        HVFile::FileDownloadSettings saved = HVFile::GetFileDownloadSettings();
        if (c.settings) {
            c.settings(HVFile::GetFileDownloadSettings());
        }
        if (c.fault) {
            server->SetFault("/new.bin", *c.fault);
        }
        notices.clear();
        mgr->OnDownloadFile({server->Url("/new.bin"), target});
        // Speed reports may come first; the first notice of another kind is the outcome, whether
        // success or error.
        ASSERT_TRUE(Pump([&] { return !notices.empty() && notices.back().evName != "UPDATE_SPEED"; }));
        HVFile::GetFileDownloadSettings() = saved;
        server->ClearFault("/new.bin");
        const NotiData& last = notices.back();
        if (c.ok) {
            EXPECT_EQ(last.evName, "UPDATE_FINISH_ONE");
            EXPECT_EQ(last.ParamText(), target);
        } else {
            ASSERT_EQ(last.evName, "UPDATE_ERROR");
            // Fatal, because the lines below index the list: entry 1 is the target path and entry
            // 2 the reason.
            ASSERT_EQ(last.ParamList().size(), 3u);
            EXPECT_EQ(last.ParamList()[1], target);
            EXPECT_NE(last.ParamList()[2].find(c.reason), std::string::npos) << last.ParamList()[2];
        }
        c.after(target);
        EXPECT_EQ(Read(folder + "/__tmpfile"), "not the download's");
        EXPECT_EQ(Listing(folder), listed) << "no staging file is left";
    }
    // None of them holds the single-file download: the next one runs.
    notices.clear();
    // Reuses the folder made for the first case. A failure that left the manager busy would turn
    // this download into the refusal shown in the previous test.
    mgr->OnDownloadFile({server->Url("/new.bin"), h.sandbox() + "/single0/again.bin"});
    ASSERT_TRUE(Pump([&] { return !notices.empty() && notices.back().evName != "UPDATE_SPEED"; }));
    EXPECT_EQ(notices.back().evName, "UPDATE_FINISH_ONE");
    EXPECT_EQ(Read(h.sandbox() + "/single0/again.bin"), file);
}

// Checks how the downloaded amount is written in a speed report. 100000 / 1024 is 3125 / 32 =
// 97.65625, which a float holds exactly, so the expected text has no rounding in it.
TEST_F(FileDownloadMgrTest, SingleFileDownloadStepIsTheDefaultTextOfItsFloat) {
    Serve("step.bin", Pattern(100'000, 3));  // 97.65625 KB: "%g" would write 97.6562
    std::vector<std::vector<std::string>> speeds;
    bool finished = false;
    mgr->AddEvent(nullptr, [&](const NotiData& n) {
        if (n.evName == "UPDATE_SPEED") {
            speeds.push_back(n.ParamList());
        }
        finished = finished || n.evName == "UPDATE_FINISH_ONE";
    });
    mgr->OnDownloadFile({server->Url("/step.bin"), h.sandbox() + "/step.bin"});
    // Let the whole exchange end before the main thread hears of it, so its progress reports
    // merge into one: the first report and the outcome are then all that waits.
    auto& net = h.GetEngine().Get<eng::NetIo>();
    // No frame runs and the queue is not drained here, so what the network side posts stays
    // pending; running frames would deliver progress early and could give several speed reports.
    for (int i = 0; i < 2000 && h.GetEngine().Queue().Pending() < 2; ++i) {
        net.WaitForActivity(0.05);
    }
    ASSERT_EQ(h.GetEngine().Queue().Pending(), 2u);
    ASSERT_TRUE(Pump([&] { return finished; }));
    // Exactly one report, so the amount it carries is the full file's and can be compared as fixed
    // text.
    ASSERT_EQ(speeds.size(), 1u);
    ASSERT_EQ(speeds[0].size(), 2u);
    EXPECT_EQ(speeds[0][1], "97.65625");
    EXPECT_EQ(speeds[0][0].size() - speeds[0][0].find('.'), 3u) << "the speed has two decimals";
}

}  // namespace
}  // namespace wendle
