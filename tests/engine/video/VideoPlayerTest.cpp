// The headless video player: its notices on the game clock.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/VideoPlayer.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

// Runs a player through three kinds of clip and compares the ordered list of notices it gives in
// two seconds of frames. Prepare starts the work, the prepared callback starts playback, and the
// end or error callback closes the run.
TEST(VideoPlayerTest, APlayerReportsPreparedEndAndErrorOnTheClock) {
    struct Case {
        const char* what;
        bool fileThere;
        double length;
        std::vector<std::string> notices;  // after 2 s of frames
    };
    const Case cases[] = {
        {"a clip of 1 s", true, 1.0, {"prepared", "end"}},
        {"a clip of unknown length never ends", true, 0, {"prepared"}},
        {"a missing file", false, 1.0, {"error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::EngineHarness h;
        const std::string file = h.sandbox() + "/clip.mp4";
        if (c.fileThere) {
            // Four letters of text are enough here: the clip's duration comes from the length
            // field set below, not from the file's content.
            std::ofstream(file) << "clip";
        }
        std::vector<std::string> notices;
        double endedAt = -1;
        VideoPlayer* p = Scene::Current()->CreateObject("Camera")->AddComponent<VideoPlayer>();
        p->playOnAwake = false;
        p->url = file;
        p->length = c.length;
        p->prepareCompleted = [&](VideoPlayer& v) {
            notices.push_back("prepared");
            // Preparing does not start playback, so without this call the one-second clip would
            // give no end notice.
            v.Play();
        };
        p->loopPointReached = [&](VideoPlayer&) {
            notices.push_back("end");
            endedAt = h.GetEngine().GetClock().Time();
        };
        p->errorReceived = [&](VideoPlayer& v, const std::string&) {
            notices.push_back("error");
            // The player is destroyed from inside its own callback, so it has to withstand that
            // while it is still reporting.
            Destroy(&v);
        };
        const double t0 = h.GetEngine().GetClock().Time();
        p->Prepare();
        EXPECT_TRUE(notices.empty()) << "nothing before the next frame";
        h.RunFor(2);
        EXPECT_EQ(notices, c.notices);
        // The other two cases never set endedAt. Time is counted from the Prepare call, so three
        // frames of slack cover the steps around playback.
        if (c.length > 0 && c.fileThere) {
            EXPECT_NEAR(endedAt - t0, c.length, 3 * test::EngineHarness::kFrame);
        }
    }
}

}  // namespace
}  // namespace eng
