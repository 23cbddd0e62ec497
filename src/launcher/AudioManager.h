// The process's sound manager: background music and pooled sound effects with distance fading.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/ConfigEnums.gen.h"
#include "engine/assets/AssetHandle.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "foundation/design/ObjectPool.h"

namespace eng {
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
}  // namespace eng

namespace wendle {

/// One playing or waiting sound, taken from the manager's pool and returned to it.
class AudioHandle : public PoolObject {
public:
    uint32_t HandleId = 0;
    eng::SceneObject* PosNode = nullptr;  ///< the node the sound follows, or none
    eng::AudioSource* Source = nullptr;
    double FinishTime = 0;  ///< real-time seconds at which a one-shot sound ends
    bool Loop = false;
    float Volume = 1;
    eng::AudioClipPtr clip;    ///< none while loading
    eng::AssetHandle aHandle;  ///< the clip's load, while loading
    std::string ClipName;

    /// True while the followed node is still alive (a sound without a node: false).
    [[nodiscard]] bool HasPosNode() const { return PosNode && posLife_ && posLife_->IsAlive(); }
    void SetPosNode(eng::SceneObject* node);
    void OnRecycle() override;

private:
    std::shared_ptr<eng::LifeToken> posLife_;  ///< the followed node's life, so a destroyed node is let go
};

/// What the scene sets on the manager before it wakes: the two distances of the fade.
struct AudioManagerSettings {
    float SourceFadeDistance = 20;  ///< full volume up to here
    float MaxSourceDistance = 30;   ///< silent from here; raised to `SourceFadeDistance` when smaller
};

/// The component on the scene object "AudioManager". It keeps one music source and up to 64
/// two-dimensional sound sources under `AudioNode`, loads clips by name from the default asset
/// package (WAV files; only their length is read), fades sounds by their distance in the plane from
/// the listener and routes each to the mixer group of its `AudioGroupType`. The scene parts it needs
/// (mixer with a group per type, music source, listener and audio nodes) are made as its children
/// when it wakes.
class AudioManager : public eng::Component {
public:
    static constexpr int PreAllocSourceCount = 10;
    static constexpr int MaxSoundCount = 64;
    static constexpr const char* _audioBasePath = "Assets/ArtResources/Sounds/";

    explicit AudioManager(AudioManagerSettings settings = {});
    ~AudioManager() override;

    /// The registered instance; else the component of the scene object "AudioManager", if any.
    [[nodiscard]] static AudioManager* Instance();
    [[nodiscard]] static bool HasInstance();

    eng::AudioMixer* Mixer = nullptr;
    std::vector<eng::AudioMixerGroup*> MixerGroups;  ///< one per `AudioGroupType` below `Count`
    eng::SceneObject* AudioListenerNode = nullptr;
    eng::SceneObject* AudioNode = nullptr;
    eng::AudioSource* BgmSource = nullptr;
    float SourceFadeDistance;
    float MaxSourceDistance;

    /// Sound effects on or off: the active state of `AudioNode`.
    [[nodiscard]] bool AudioEnable() const;
    void SetAudioEnable(bool on);
    /// Music on or off: the active state of the music source's object; on, a looping clip that is
    /// not playing starts.
    [[nodiscard]] bool BgmEnable() const;
    void SetBgmEnable(bool on);
    [[nodiscard]] float BgmVolume() const { return _bgmVolume; }
    void SetBgmVolume(float volume);
    void SetBgmSpeed(float speed);
    [[nodiscard]] float SoundVolume() const { return _soundVolume; }
    /// Lowering scales every playing sound at once; raising applies to later sounds.
    void SetSoundVolume(float volume);

    /// The music `clipName` (ignored when empty), played looping once its clip is loaded.
    void SetBgm(const std::string& clipName);
    /// The music request's clip name; empty without one.
    [[nodiscard]] std::string BgmClipName() const;

    /// One-shot sounds at the listener, at a point, or following a node: the handle id, 0 when nothing plays.
    uint32_t PlaySound(AudioGroupType group, const std::string& clipName, float volume);
    uint32_t PlaySound(AudioGroupType group, const std::string& clipName, float x, float y, float z, float volume);
    uint32_t PlaySound(AudioGroupType group, const std::string& clipName, eng::SceneObject* posNode, float volume);
    /// The same, looping until stopped.
    uint32_t PlayLoopSound(AudioGroupType group, const std::string& clipName, float volume);
    uint32_t PlayLoopSound(AudioGroupType group, const std::string& clipName, float x, float y, float z, float volume);
    uint32_t PlayLoopSound(AudioGroupType group, const std::string& clipName, eng::SceneObject* posNode, float volume);

    void StopSound(uint32_t handleId);
    /// Stops every sound of that clip name.
    void StopSound(const std::string& clipName);
    void StopAllSound();
    void SetSoundFinishCallback(std::function<void(uint32_t)> callback) { _soundFinish = std::move(callback); }

    /// 1 up to `SourceFadeDistance`, 0 from `MaxSourceDistance`, linear in between.
    [[nodiscard]] float GetVolume(float dist) const;
    /// The cached clip, or none (none for an empty name).
    [[nodiscard]] eng::AudioClipPtr GetAudioClip(const std::string& clipName) const;
    /// The stored load of the clip, or a new one from the default package.
    eng::AssetHandle GetAudioAssetHandle(const std::string& clipName);

    /// Stops all sounds, forgets the music request, empties the clip cache and releases every load.
    /// The music source keeps its clip and goes on playing.
    void Clear();

    /// Sounds playing or waiting for their clip.
    [[nodiscard]] size_t UsingSoundCount() const { return _usingSoundList.size(); }
    /// Sources made so far (idle or not).
    [[nodiscard]] size_t SourceCount() const { return sourceCount_; }
    /// The playing or waiting sound of that id, or null.
    [[nodiscard]] const AudioHandle* FindSound(uint32_t handleId) const;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    uint32_t Play(AudioGroupType group, const std::string& clipName, eng::SceneObject* posNode,
                  const eng::Vector3* point, float volume, bool loop);
    void StartSound(AudioHandle& h);
    void Recycle(size_t index);
    void PollLoads();
    void ApplyBgmVolume();
    eng::AudioSource* TakeSource();
    eng::AudioSource* NewSource();
    [[nodiscard]] eng::Vector3 ListenerPosition() const;
    [[nodiscard]] float PlaneDistance(eng::Vector3 p) const;
    [[nodiscard]] static double Now();

    AudioHandle* _bgmAudioHandle = nullptr;
    std::vector<eng::AudioSource*> _freeSoundSourceList;
    std::vector<AudioHandle*> _usingSoundList;
    uint32_t _soundHandleId = 0;
    std::unordered_map<std::string, eng::AudioClipPtr> _audioClipDict;
    std::unordered_map<std::string, eng::AssetHandle> _audioAssetHandleDic;
    float _defaultBgmVolume = 1;
    float _bgmVolume = 1;
    float _soundVolume = 1;
    float bgmPitch_ = 1;
    std::function<void(uint32_t)> _soundFinish;
    size_t sourceCount_ = 0;
    ObjectPool<AudioHandle> handlePool_;

    static inline AudioManager* _instance = nullptr;
};

}  // namespace wendle
