// Safe file access: whole-file reads and writes, persistent files, first-run marker, folder
// walks that never follow links, the path join that keeps outside names under their root.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Result.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/SceneObject.h"
#include "util/log/LogHandler.h"
#include "util/UtilStateFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace wendle;
using namespace wendle::Utility;

class UtilityFileTest : public test::UtilStateTest {};

TEST_F(UtilityFileTest, MissingFilesReadAsNullOrEmptyByOperation) {
    // The Safe readers for text and bytes return no value for a missing file. The line reader and
    // the Search functions return something empty instead, so their callers cannot tell a missing
    // file from an empty one.
    EXPECT_FALSE(SafeReadAllText(Persistent("nope.txt")).has_value());
    EXPECT_FALSE(SafeReadAllBytes(Persistent("nope.txt")).has_value());
    EXPECT_TRUE(SafeReadAllLines(Persistent("nope.txt")).empty());
    EXPECT_EQ(SearchPersistentText("nope.txt"), "");
    EXPECT_TRUE(SearchPersistentLines("nope.txt").empty());
    EXPECT_TRUE(SearchPersistentBytes("nope.txt").empty());
    EXPECT_TRUE(SafeDeleteFile(Persistent("nope.txt"))) << "deleting a missing file succeeds";
}

TEST_F(UtilityFileTest, WholeFilesReadAsTheirBytesAndFoldersAsNothing) {
    Bytes large(300000);
    for (size_t i = 0; i < large.size(); ++i) {
        // The i / 7 term keeps the pattern from repeating every 256 bytes, so a lost or misplaced
        // block would be noticed.
        large[i] = static_cast<uint8_t>(i * 131 + i / 7);
    }
    // An empty file must read as a value holding no bytes, which differs from the missing value of
    // an absent file. The zero bytes check that the content is not cut off at a NUL.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty.bin", Bytes{}},
        {"zeros.bin", Bytes{0, 0, 7, 0}},
        {"large.bin", large},
    };
    for (const auto& [name, bytes] : cases) {
        ASSERT_TRUE(SavePersistentBytes(name, bytes)) << name;
        const auto read = SafeReadAllBytes(Persistent(name));
        ASSERT_TRUE(read.has_value()) << name;
        EXPECT_EQ(*read, bytes) << name;
    }
    fs::create_directories(Persistent("a-folder"));
    EXPECT_FALSE(SafeReadAllBytes(Persistent("a-folder")).has_value());
    EXPECT_FALSE(SafeReadAllBytes("").has_value());
}

TEST_F(UtilityFileTest, WritesCreateMissingFoldersAndReplaceWholeFiles) {
    std::string path = Persistent("deep/er/file.txt");
    ASSERT_TRUE(SafeWriteAllText(path, "first version, long"));
    // The second text is shorter than the first, so a write that did not replace the whole file
    // would leave the old tail behind.
    ASSERT_TRUE(SafeWriteAllText(path, "second"));
    EXPECT_EQ(SafeReadAllText(path).value(), "second");
    EXPECT_TRUE(SavePersistentText("a/lines.txt", std::vector<std::string>{"x", "", "y"}));
    // Each line is written with a newline after it, the last one included. Reading does not turn
    // that final newline into an extra empty line, so the list survives the round trip.
    EXPECT_EQ(Read(Persistent("a/lines.txt")), "x\n\ny\n");
    EXPECT_EQ(SearchPersistentLines("a/lines.txt"), (std::vector<std::string>{"x", "", "y"}));
    EXPECT_TRUE(SavePersistentBytes("b.bin", Bytes{0, 1, 255}));
    EXPECT_EQ(SearchPersistentBytes("b.bin"), (Bytes{0, 1, 255}));
    EXPECT_TRUE(DeletePersistentFile("b.bin"));
    EXPECT_FALSE(fs::exists(Persistent("b.bin")));
    EXPECT_FALSE(SafeWriteAllText("no-folder.txt", "x")) << "a path without a parent folder";
}

TEST_F(UtilityFileTest, ByteOrderMarkIsWrittenOnRequestAndSkippedOnReading) {
    std::string path = Persistent("bom.txt");
    ASSERT_TRUE(SafeWriteAllText(path, "héllo", TextEncoding::Utf8Bom));
    EXPECT_EQ(Read(path), "\xEF\xBB\xBFhéllo");
    EXPECT_EQ(SafeReadAllText(path).value(), "héllo");
    // Without an encoding argument no mark is written, and the one from the earlier write goes
    // away with the old content.
    ASSERT_TRUE(SafeWriteAllText(path, "plain"));
    EXPECT_EQ(Read(path), "plain");
    // This overload splits bytes already in memory. CR LF, a lone CR and a lone LF each end one
    // line, so CR LF does not produce an empty line between a and b.
    EXPECT_EQ(SafeReadAllLines(Bytes{0xEF, 0xBB, 0xBF, 'a', '\r', '\n', 'b', '\r', 'c', '\n'}),
              (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(UtilityFileTest, WriteAndDeleteFailuresReachTheExceptionLog) {
    std::vector<std::string> reports;
    // The callback refers to the local vector, so the subscription has to be reset before that
    // vector goes away.
    eng::Subscription sink = LogHandler::Instance()->AddHandleExceptionCallback(
        [&](const std::string& condition, const std::string&) { reports.push_back(condition); });
    // The subfolder matters for the delete below: a filesystem remove call can succeed on an empty
    // folder but fails on one with content.
    fs::create_directories(Persistent("adir/sub"));
    EXPECT_FALSE(SafeWriteAllText(Persistent("adir"), "x")) << "a folder stands where the file should go";
    EXPECT_FALSE(SafeDeleteFile(Persistent("adir")));
    sink.Reset();
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(UtilityFileTest, WriteFileAppendsAndStartsANewFileWithAMark) {
    std::string path = Persistent("log.txt");
    WriteFile(path, "one");
    // Only the call that creates the file writes the byte order mark. A second mark here would end
    // up in the middle of the text.
    WriteFile(path, "two");
    EXPECT_EQ(Read(path), "\xEF\xBB\xBFone\ntwo\n");
}

TEST_F(UtilityFileTest, CopyAndMoveKeepOrReplaceTheDestination) {
    std::string src = Persistent("src.txt");
    std::string dst = Persistent("out/dst.txt");
    Write(src, "new");
    Write(dst, "old");
    // The last argument allows overwriting. With false an existing destination is kept and the
    // call does not throw, so a caller gets no sign that nothing was copied.
    SafeCopyFile(src, dst, false);
    EXPECT_EQ(Read(dst), "old");
    SafeCopyFile(src, dst, true);
    EXPECT_EQ(Read(dst), "new");
    // The folder made does not exist yet and is created. No file stands in the way, so false does
    // not stop the copy.
    SafeCopyFile(src, Persistent("made/copy.txt"), false);
    EXPECT_EQ(Read(Persistent("made/copy.txt")), "new");

    Write(dst, "old");
    SafeMoveFile(src, dst, false);
    EXPECT_TRUE(fs::exists(src)) << "move skipped without override";
    EXPECT_EQ(Read(dst), "old");
    SafeMoveFile(src, dst, true);
    EXPECT_FALSE(fs::exists(src));
    EXPECT_EQ(Read(dst), "new");
    // A destination without a parent folder throws here, whereas SafeWriteAllText answers the same
    // kind of path with false.
    EXPECT_THROW(SafeCopyFile(dst, "nofolder.txt", true), FileError);
}

TEST_F(UtilityFileTest, MissingCopySourceIsAnErrorLineInDebugMode) {
    // The order matters: debug files are allowed first, then the config file is written, and the
    // reload comes last so that it picks up debug=true before the copy runs.
    AllowDebugFiles();
    Write(Persistent("wendle_debugconfig.txt"), "debug=true\n");
    DebugConfig::Reload();
    eng::test::LogCapture log;
    SafeCopyFile(Persistent("gone.txt"), Persistent("x/y.txt"), true);
    EXPECT_TRUE(log.Contains("srcFile is not exist==" + Persistent("gone.txt")));
    EXPECT_FALSE(fs::exists(Persistent("x/y.txt")));
}

TEST_F(UtilityFileTest, FirstRunMarkerFollowsTheApplicationVersion) {
    EXPECT_FALSE(IsFirstRun()) << "no marker";
    SetIsFirstRun(true);
    // The marker holds the application version, and IsFirstRun is true when the marker matches the
    // running version. A missing marker or another version reads as false.
    EXPECT_EQ(Read(Persistent("Version.txt")), "1.0.0");
    EXPECT_TRUE(IsFirstRun());
    // An update: the marker holds an older version, and a fresh process reads false.
    Write(Persistent("Version.txt"), "0.9.0");
    EXPECT_TRUE(IsFirstRun()) << "kept for the process once read";
    // The answer is read once and then kept, so the 0.9.0 written above takes effect after a
    // restart.
    h.Restart();
    EXPECT_FALSE(IsFirstRun());
    SetIsFirstRun(false);
    EXPECT_EQ(Read(Persistent("Version.txt")), "0.9.0") << "setting the stored value again does nothing";
    // A real change is needed to remove the file: true writes the marker with the current version,
    // then false deletes it.
    SetIsFirstRun(true);
    SetIsFirstRun(false);
    EXPECT_FALSE(fs::exists(Persistent("Version.txt")));
}

TEST_F(UtilityFileTest, PathTypes) {
    Write(Persistent("f.txt"), "x");
    // The codes are 1 for an empty path, 2 for a file, 3 for a folder and 0 for a path where
    // nothing exists.
    EXPECT_EQ(validPathType(""), 1);
    EXPECT_EQ(validPathType(Persistent("f.txt")), 2);
    EXPECT_EQ(validPathType(PersistentDataPath()), 3);
    EXPECT_EQ(validPathType(Persistent("missing")), 0);
}

TEST_F(UtilityFileTest, FoldersComeFromTheEngineAndTheHost) {
    EXPECT_EQ(PersistentDataPath(), eng::Application::Get().PersistentDataPath());
    EXPECT_TRUE(fs::is_directory(CachePath()));
    EXPECT_EQ(ExternalRootPath(), "") << "no host";
    h.Restart();
    auto host = std::make_shared<eng::FakeHost>();
    // The fake host answers by method name, so this string has to match the name the code under
    // test calls.
    host->Respond("getExternalStorageDirectory", eng::HostResult::Ok(std::string("/sdcard")));
    eng::Host::Install(h.GetEngine(), host);
    EXPECT_EQ(ExternalRootPath(), "/sdcard");
    EXPECT_EQ(host->Calls().at(0).className, "android.os.Environment");
}

TEST_F(UtilityFileTest, RecursiveListingSkipsExceptedWordsAndLinks) {
    std::string root = Persistent("tree");
    Write(root + "/a.txt", "1");
    Write(root + "/a.txt.meta", "2");
    Write(root + "/sub/b.txt", "3");
    Write(Persistent("outside/secret.txt"), "4");
    // The link points out of the tree. Following it would add secret.txt to the list.
    fs::create_directory_symlink(Persistent("outside"), root + "/linked");
    std::vector<std::string> files;
    SafeRecursive(root, {"meta"}, files);
    SafeRecursive(root, {"meta"}, files);  // each file is listed once
    EXPECT_EQ(files, (std::vector<std::string>{root + "/a.txt", root + "/sub/b.txt"}));
    files.clear();
    SafeRecursive(Persistent("nothing"), {}, files);
    EXPECT_TRUE(files.empty());
}

TEST_F(UtilityFileTest, FolderCopyExcludesWordsAndNeverFollowsLinks) {
    std::string src = Persistent("src");
    std::string dst = Persistent("dst");
    Write(src + "/keep.txt", "k");
    Write(src + "/skip.manifest", "s");
    Write(src + "/deep/x.txt", "x");
    // A copy that merely skipped excluded files would leave this old one in place, so the
    // destination needs its own removal step.
    Write(dst + "/skip.manifest", "stale");
    Write(Persistent("outside/secret.txt"), "4");
    fs::create_directory_symlink(Persistent("outside"), src + "/linked");
    std::vector<std::string> exclude{"manifest"};
    ASSERT_TRUE(SafeCopyFolder(src, dst, &exclude));
    EXPECT_EQ(Read(dst + "/keep.txt"), "k");
    EXPECT_EQ(Read(dst + "/deep/x.txt"), "x");
    EXPECT_FALSE(fs::exists(dst + "/skip.manifest")) << "an excluded file is removed from the destination";
    // symlink_status does not follow links, so this rules out a copied folder and a recreated link
    // alike.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dst + "/linked")));
    EXPECT_FALSE(SafeCopyFolder(Persistent("missing"), dst));
}

TEST_F(UtilityFileTest, DeletesNeverFollowLinks) {
    std::string root = Persistent("victim");
    Write(root + "/a.zip", "z");
    // The suffix match respects letter case, and it looks at the end of the name, so c.zip.txt
    // stays too. The test needs a file system where a.zip and a.ZIP are two files.
    Write(root + "/a.ZIP", "upper case stays");
    Write(root + "/sub/b.zip", "z");
    Write(root + "/sub/c.zip.txt", "stays");
    Write(Persistent("outside/keep.zip"), "outside");
    fs::create_directory_symlink(Persistent("outside"), root + "/linked");
    OnDeleteZipByFlie(root);
    EXPECT_FALSE(fs::exists(root + "/a.zip"));
    EXPECT_FALSE(fs::exists(root + "/sub/b.zip"));
    EXPECT_TRUE(fs::exists(root + "/a.ZIP"));
    EXPECT_TRUE(fs::exists(root + "/sub/c.zip.txt"));
    EXPECT_TRUE(fs::exists(Persistent("outside/keep.zip")));

    EXPECT_TRUE(DeleteFolder(root));
    EXPECT_FALSE(fs::exists(root));
    EXPECT_TRUE(fs::exists(Persistent("outside/keep.zip"))) << "the link's target is left alone";
    // Here the path handed to DeleteFolder is itself a link. The link goes and the folder behind
    // it keeps its content.
    fs::create_directory_symlink(Persistent("outside"), Persistent("alias"));
    EXPECT_TRUE(DeleteFolder(Persistent("alias")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(Persistent("alias"))));
    EXPECT_TRUE(fs::exists(Persistent("outside/keep.zip")));
    // As with SafeDeleteFile, a target that is already absent counts as success.
    EXPECT_TRUE(DeleteFolder(Persistent("never-was")));
}

TEST_F(UtilityFileTest, SafeJoinKeepsOutsideNamesUnderTheRoot) {
    fs::create_directories(Persistent("real"));
    fs::create_directory_symlink("/tmp", Persistent("lnk"));
    const std::string root = PersistentDataPath();
    // Backslashes count as separators, and single dots and doubled slashes drop out. The name ..x
    // is an ordinary one, because a segment is refused only when it is exactly two dots.
    const std::pair<const char*, const char*> cases[] = {
        {"a.txt", "/a.txt"},      {"a/b/c.txt", "/a/b/c.txt"}, {"./a//b", "/a/b"},
        {"a\\b.txt", "/a/b.txt"}, {"real/x", "/real/x"},       {"..x/y", "/..x/y"},
    };
    for (auto [rel, suffix] : cases) {
        auto p = SafeJoin(root, rel);
        ASSERT_TRUE(p) << rel << ": " << p.error();
        EXPECT_EQ(*p, root + suffix) << rel;
    }
    // The rule looks at segments, not at where the path ends up: a/.. would stay inside the root
    // and is refused all the same. A link is refused as the last segment as well as on the way.
    // The names are string views because the NUL case needs its length of 3; a C string would end
    // after a.
    const std::pair<std::string_view, const char*> refused[] = {
        {"", "empty path"},
        {"/etc/passwd", "absolute path"},
        {"\\abs", "absolute path"},
        {"../x", "'..' in path"},
        {"a/../../x", "'..' in path"},
        {"a/..", "'..' in path"},
        {"..\\x", "'..' in path"},
        {"C:/x", "drive letter"},
        {"c:x", "drive letter"},
        {"lnk/x", "link in path"},
        {"lnk", "link in path"},
        {".", "path names no file"},
        {"./", "path names no file"},
        {std::string_view("a\0b", 3), "NUL in path"},
    };
    for (auto [bad, why] : refused) {
        auto p = SafeJoin(root, bad);
        EXPECT_FALSE(p) << bad;
        EXPECT_EQ(p.error(), why) << bad;
    }
    EXPECT_EQ(SafeJoin("", "a.txt").error(), "no root folder");
    // Persistent operations refuse such names and log why.
    eng::test::LogCapture log;
    EXPECT_FALSE(SavePersistentText("../escape.txt", "x"));
    EXPECT_FALSE(fs::exists(fs::path(root).parent_path() / "escape.txt"));
    EXPECT_EQ(SearchPersistentText("lnk/anything"), "");
    // One error line is expected for the refused write and one for the refused read. The read
    // returns the same empty text as a missing file, so the log is what tells them apart.
    EXPECT_EQ(log.Count(eng::LogType::Error), 2u);
}

TEST_F(UtilityFileTest, PathTextHelpers) {
    // Only the last suffix is replaced, so b.tar.gz becomes b.tar.bin, and a name without a suffix
    // gets one appended. The dot in res.old belongs to a folder and must not be cut.
    const std::pair<const char*, const char*> suffix[] = {
        {"res/ui/main.png", "res/ui/main.bin"},
        {"res.old/file", "res.old/file.bin"},  // only the last segment counts
        {"a/b.tar.gz", "a/b.tar.bin"},
        {"noext", "noext.bin"},
    };
    for (auto [in, out] : suffix) {
        EXPECT_EQ(ReplaceSuffix(in, ".bin"), out) << in;
    }
    // The last slash becomes a colon if a name follows it: ui/panels/main turns into
    // ui/panels:main. Text with no slash, or with nothing after it, comes back unchanged.
    const std::pair<const char*, const char*> res[] = {
        {"ui/panels/main", "ui/panels:main"}, {"main", "main"}, {"ui/", "ui/"}, {"a:b", "a:b"}, {"", ""}};
    for (auto [in, out] : res) {
        EXPECT_EQ(ProcessResPath(in), out) << in;
    }
    // Everything in front of the Assets folder is dropped and backslashes become slashes.
    EXPECT_EQ(WindowsPathToAssetPath("D:\\work\\proj\\Assets\\Res\\a.png"), "Assets/Res/a.png");
    eng::SceneObject* a = eng::SceneObject::Create("alpha");
    eng::SceneObject* b = eng::SceneObject::Create("beta");
    // The separator follows each name, the last one included, and a null entry is spelled out
    // instead of being skipped.
    EXPECT_EQ(GetArrName({a, nullptr, b}), "alpha, null, beta, ");
}

TEST_F(UtilityFileTest, PackagedDataStaysUnderItsRoot) {
    std::string data = eng::Application::Get().StreamingAssetsPath();
    Write(data + "/cfg/a.txt", "packaged");
    Write(PersistentDataPath() + "/private.txt", "no");
    EXPECT_EQ(ReadStreamingAssetsText("cfg/a.txt"), "packaged");
    EXPECT_TRUE(CheckStreamingAssetsFileExist("cfg/a.txt"));
    EXPECT_FALSE(CheckStreamingAssetsFileExist("cfg/none.txt"));
    // A refused name looks the same as a missing file to the caller: the check says false and the
    // byte read below comes back empty.
    EXPECT_FALSE(CheckStreamingAssetsFileExist("../persistent/private.txt"));
    EXPECT_TRUE(ReadStreamingAssetsBytes("../persistent/private.txt").empty());
    // This reader takes a full path, not a name under the packaged root; the 8 bytes are the word
    // packaged.
    EXPECT_EQ(SafeReadAllBytesEx(data + "/cfg/a.txt").value().size(), 8u);
}

}  // namespace
