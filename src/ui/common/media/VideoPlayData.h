// VideoPlayData: a pending request to play a video full screen, as the video pop-up takes it.
#pragma once

#include <functional>
#include <string>

namespace wendle {

/// A plain record of one full-screen play request; the video pop-up gives each field its meaning.
struct VideoPlayData {
    std::string url;                              ///< the video
    bool onlySkip = false;                        ///< only a skip button, no controls
    std::function<void()> finishCallback;         ///< the showing ended (skipped, stopped or played out)
    std::function<void()> errorCallback;          ///< the video failed
    bool isSkipTips = false;                      ///< ask before skipping
    bool isShowCtrl = true;                       ///< show the control bar
    std::function<void()> startCallback;          ///< the video started
    std::function<void()> videoCompleteCallback;  ///< the video played to its end
    bool closePlayBgm = true;                     ///< music back on when the pop-up closes
};

}  // namespace wendle
