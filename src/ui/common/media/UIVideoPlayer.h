// UIVideoPlayer: plays one video inside a dialog, from a packed clip, the content server's cache,
// a stream or a local file, into a render texture of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/Subscription.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "engine/video/VideoClip.h"
#include "ui/common/media/VideoPlayData.h"

namespace eng {
class Button;
class Image;
class RawImage;
class RectTransform;
class VideoPlayer;
}  // namespace eng

namespace wendle::HVFile {
struct NotiData;
}

namespace wendle {

/// What may be set about the inline player; a reset brings back the defaults (global state).
struct UIVideoPlayerSettings {
    double urlCheckTimeoutSeconds = 5;  ///< the longest `UrlIsExist` blocks its caller
};
[[nodiscard]] UIVideoPlayerSettings& GetUIVideoPlayerSettings();

/// Joins the element's raw image and engine video player: picks the source, downloads content-
/// server videos into the cache, sizes the picture to the element and offers a mute and a
/// full-screen button. The full-screen view is installed from above through a hook.
class UIVideoPlayer : public eng::Component {
public:
    /// The meaning of `Url`.
    enum class EnumUrlType : int32_t {
        Full = 0,             ///< a complete URL or path, used unchanged
        CDN = 1,              ///< a name under the content server's unversioned folder, cached locally
        StreamingAssets = 2,  ///< a name in the application's streaming-assets folder
        GameData = 3,         ///< a name in the game-data folder
    };
    /// What happens while a content-server video is not cached yet.
    enum class EnumPlayMode : int32_t {
        PlayAfterLoaded = 0,  ///< wait for the download, then play from the cache
        PlayAndLoading = 1,   ///< stream it at once while it downloads
        PlayOnLine = 2,       ///< the same
    };
    using Callback = std::function<void()>;
    /// The full-screen view: takes the request `_OnSkinFullScreen` makes.
    using FullScreenHook = std::function<void(const VideoPlayData&)>;

    // ---- layout fields ----
    eng::VideoClipPtr Clip;                                 ///< played when `Url` is empty
    std::string Url;                                        ///< the video, read according to `UrlType`
    EnumUrlType UrlType = EnumUrlType::CDN;                 ///< source kind
    EnumPlayMode PlayMode = EnumPlayMode::PlayAfterLoaded;  ///< behaviour while not cached
    bool Loop = true;                                       ///< play in a loop
    bool PreviewIfNeedLoad = false;                         ///< a still of the first frame while not cached
    bool IsAdaptiveVideo = true;                            ///< fit into the element and resize the frame
    eng::Ref<eng::RectTransform> AdaptiveParent;            ///< the frame resized; none: the element's parent
    eng::Ref<eng::Button> FullScreenSkinButton;             ///< opens the video full screen
    eng::Vector2 BorderSize{0, 0};                          ///< subtracted from the picture for the frame
    eng::Ref<eng::Button> MuteVoiceButton;                  ///< toggles the sound
    std::vector<eng::SpritePtr> SprVoice;                   ///< sound icon: [0] on, [1] muted
    std::vector<eng::Color> ColVoice;                       ///< icon colour: [0] on, [1] muted
    eng::Ref<eng::Image> ImgVoice;                          ///< the sound icon
    bool VoiceMute = false;                                 ///< the sound is muted
    std::function<void(bool)> MuteChangeDlg;                ///< told the new mute state after each click

    /// Replaces `Url` when `url` is not empty and the three callbacks (empty ones clear theirs),
    /// then `TryStop` and `TryPlay`.
    void Play(std::string url = {}, Callback callbackCmp = {}, Callback callbackError = {},
              Callback callbackStart = {});
    /// Starts the current source.
    void TryPlay();
    /// Pauses a playing video; the position and the picture stay.
    void TryStop();
    /// The same as `TryStop`.
    void TryPause();
    /// Plays a paused video.
    void TryResume();
    /// Pauses and goes to frame 0.
    void PauseReset();
    /// `TryStop`, then no URL and no clip.
    void Reset();

    /// The video's pixel size, noted when a preparation completes.
    [[nodiscard]] eng::Vector2 Resolution() const { return _resolution; }
    /// The video player's current frame.
    [[nodiscard]] int64_t Frame() const;
    /// Not -1: moves to that frame at once. Kept for the next `TryPlay` (-1: it keeps the frame).
    void SetFrame(int64_t value);
    /// The video player's current time, in seconds.
    [[nodiscard]] double PlayTime() const;
    /// 0 or more: moves to that time at once. Kept for the next `TryPlay` (negative: it keeps the time).
    void SetPlayTime(double value);
    /// Stores the volume and gives it to audio track 0.
    void SetVolume(float value);
    /// A still may show: `PreviewIfNeedLoad`, not cached, a `CDN` source played after loading (sic).
    [[nodiscard]] bool PreviewVailable() const;
    /// The element's video player.
    [[nodiscard]] eng::VideoPlayer* CurVideoPlayer() const { return _videoPlayer.get(); }

    /// A playable path or URL for `res`: the game-data file when it is there, else the content
    /// server's address when `UrlIsExist` confirms it, else "" (sic).
    [[nodiscard]] static std::string PackCNDPath(std::string_view res);
    /// Whether the content behind `url` exists, by a HEAD request that blocks at most for the
    /// settings' time-out: 200 yes; another answer yes unless 404; no answer, no.
    [[nodiscard]] static bool UrlIsExist(std::string_view url);

    /// Installs the full-screen view (the newest installed is used), for as long as the handle lives.
    [[nodiscard]] static eng::Subscription InstallFullScreenHook(FullScreenHook hook);

    /// The full-screen button: pauses and hands the video to the full-screen view, which resumes
    /// this one when it ends.
    void _OnSkinFullScreen();
    /// The mute button: flips the sound, then tells `MuteChangeDlg`.
    void _OnClickSwitchVoiceMute();
    /// A download notice: the cached video plays once its file is in; a failure is retried.
    void _OnFileDownload(const HVFile::NotiData& data);

    // ---- what tests look at ----
    [[nodiscard]] const eng::RenderTexturePtr& RenderTexture() const { return _rt; }
    [[nodiscard]] bool Loaded() const { return _loaded; }
    [[nodiscard]] int32_t RetryCount() const { return _retryCnt; }
    [[nodiscard]] const std::string& LocalUrl() const { return _localUrl; }
    [[nodiscard]] float CurrentVolume() const { return _volume; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void _Prepare(bool fromClip);
    void _LoadCurrentFileFromCDN(bool loadWhenFail = false);
    void _OnPlayPrepare(eng::VideoPlayer* source);
    void _OnPlayComplete(eng::VideoPlayer* source);
    void _OnPlayError(eng::VideoPlayer* source, const std::string& message);
    void _SetVideoSize(eng::Vector2 size, bool selfAdaptionParent = false);
    void _RefreshVoiceState();
    void ReleaseTexture();
    void Refuse(const std::string& why);

    float _volume = 1;                        ///< given to audio track 0
    float _preVoiceVolume = 1;                ///< restored when the sound comes back
    eng::Vector2 _resolution{0, 0};           ///< the video's pixels
    eng::Ref<eng::RectTransform> _rect;       ///< the element's rectangle
    eng::Ref<eng::RawImage> _rawImage;        ///< shows the picture
    eng::Ref<eng::VideoPlayer> _videoPlayer;  ///< decodes the video
    eng::RenderTexturePtr _rt;                ///< the picture's target, owned
    bool _inited = false;                     ///< started
    bool _onDestory = false;                  ///< being destroyed (sic)
    bool _loaded = true;                      ///< false while the content-server video is not cached
    int64_t _firstPlayFrame = 0;              ///< the next TryPlay's frame; negative: left alone
    double _playTime = 0;                     ///< the next TryPlay's time; negative: left alone
    Callback _callbackCmp;                    ///< completion
    Callback _callbackError;                  ///< error
    Callback _callbackStart;                  ///< start
    int32_t _retryCnt = 0;                    ///< download retries left
    std::string _localUrl;                    ///< the cache path of the current content-server video
};

}  // namespace wendle
