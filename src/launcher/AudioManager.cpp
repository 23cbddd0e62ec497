// The sound manager: sources, clip loads, the distance fade, music and the finish callback.
#include "launcher/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetSystem.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Plays one-shot and looping sounds on pooled sources, and music on a source of its own, loading
// clips by name when first asked for. Play sets up a handle and starts it at once if the clip is
// cached; otherwise Update starts it when the load is done. LateUpdate ends finished one-shots,
// moves loops along with their node and renews the distance fade. The list of sounds in use, the
// free sources, the clip cache and the running loads are shared by all of these steps.
constexpr const char* kGroupNames[] = {"Order", "Attack", "Action", "Bgm", "Effect"};
// The groups are looked up by enum value, so the names must follow the order of AudioGroupType.
// The assert checks their number only.
static_assert(std::size(kGroupNames) == static_cast<size_t>(AudioGroupType::Count));

void DestroyRegistered();

}  // namespace

// The pointer and the node's life are replaced together, so the life kept is that of the node
// pointed to.
void AudioHandle::SetPosNode(eng::SceneObject* node) {
    PosNode = node;
    posLife_ = node ? node->Life() : nullptr;
}

// Returns the handle to a blank state, so the next sound to use it inherits nothing, and lets go
// of the clip and the load. Id 0 is also what Play returns when no sound was set up.
void AudioHandle::OnRecycle() {
    HandleId = 0;
    SetPosNode(nullptr);
    Source = nullptr;
    FinishTime = 0;
    Loop = false;
    Volume = 1;
    clip.reset();
    aHandle = {};
    ClipName.clear();
}

AudioManager::AudioManager(AudioManagerSettings settings)
    : SourceFadeDistance(settings.SourceFadeDistance), MaxSourceDistance(settings.MaxSourceDistance) {}

// Gives back the handles only; the sources are components of scene objects and are not touched
// here.
AudioManager::~AudioManager() {
    for (AudioHandle* h : _usingSoundList) {
        handlePool_.Recycle(h);
    }
    _usingSoundList.clear();
    handlePool_.Recycle(_bgmAudioHandle);
    _bgmAudioHandle = nullptr;
}

namespace {
// Passed to EnlistGlobal in Awake. The check covers a manager that has already gone.
void DestroyRegistered() {
    if (AudioManager::HasInstance()) {
        eng::DestroyImmediate(&AudioManager::Instance()->GameObject());
    }
}
}  // namespace

// Falls back to a search by object name in the current scene when no live manager has registered
// itself. The result is null if the search finds none.
AudioManager* AudioManager::Instance() {
    if (HasInstance()) {
        return _instance;
    }
    eng::Scene* scene = eng::Scene::Current();
    eng::SceneObject* obj = scene ? scene->Find("AudioManager") : nullptr;
    return obj ? obj->GetComponent<AudioManager>() : nullptr;
}

bool AudioManager::HasInstance() { return _instance != nullptr && _instance->IsAlive(); }

void AudioManager::Awake() {
    GameObject().DontDestroyOnLoad();
    _instance = this;
    eng::EnlistGlobal(&_instance, &DestroyRegistered);
    // Keeps the maximum from falling below the fade distance, as GetVolume needs. A fade distance
    // of 10 with a maximum of 5 gives 10 for both, a hard cut without a fade.
    if (MaxSourceDistance < SourceFadeDistance) {
        MaxSourceDistance = SourceFadeDistance;
    }
    // The scene's parts: one mixer group per sound kind, the music source, the listener point and
    // the parent of the sound sources.
    eng::SceneObject& self = GameObject();
    Mixer = self.AddComponent<eng::AudioMixer>();
    MixerGroups.clear();
    for (const char* name : kGroupNames) {
        MixerGroups.push_back(Mixer->AddGroup(name));
    }
    eng::SceneObject* bgm = eng::SceneObject::Create("BgmSource", &self);
    BgmSource = bgm->AddComponent<eng::AudioSource>();
    BgmSource->outputAudioMixerGroup = MixerGroups[static_cast<size_t>(AudioGroupType::Bgm)];
    AudioListenerNode = eng::SceneObject::Create("AudioListener", &self);
    AudioNode = eng::SceneObject::Create("AudioNode", &self);

    // Read before any scaling, because ApplyBgmVolume takes it as the base of every later music
    // volume.
    _defaultBgmVolume = BgmSource->volume;
    _bgmVolume = 1;
    // Needs AudioNode, which NewSource uses as the parent.
    for (int i = 0; i < PreAllocSourceCount; ++i) {
        _freeSoundSourceList.push_back(NewSource());
    }
}

void AudioManager::OnDestroy() {
    // Only the registered manager clears the pointer, so destroying another one leaves the current
    // registration alone.
    if (_instance == this) {
        _instance = nullptr;
        eng::LeaveGlobal(&_instance);
    }
}

// The distance fade comes from GetVolume, so the spatial blend is 0. Nothing plays until
// StartSound calls for it.
eng::AudioSource* AudioManager::NewSource() {
    eng::SceneObject* obj = eng::SceneObject::Create("Sound", AudioNode);
    auto* s = obj->AddComponent<eng::AudioSource>();
    s->spatialBlend = 0;
    s->playOnAwake = false;
    ++sourceCount_;
    return s;
}

// Prefers a free source. The limit on sounds in use is tested only when none is free, and at the
// limit the result is null and Play gives up.
eng::AudioSource* AudioManager::TakeSource() {
    if (!_freeSoundSourceList.empty()) {
        eng::AudioSource* s = _freeSoundSourceList.back();
        _freeSoundSourceList.pop_back();
        return s;
    }
    if (_usingSoundList.size() >= static_cast<size_t>(MaxSoundCount)) {
        return nullptr;
    }
    return NewSource();
}

// StartSound sets finish times by this clock and LateUpdate compares them with it, so both must
// keep using it.
double AudioManager::Now() {
    eng::Engine* engine = eng::Engine::Current();
    return engine ? engine->GetClock().RealtimeSinceStartup() : 0.0;
}

// The on/off state is the active flag of the sources' parent node, with no separate flag to keep
// in step.
bool AudioManager::AudioEnable() const { return AudioNode && AudioNode->ActiveSelf(); }

void AudioManager::SetAudioEnable(bool on) {
    if (AudioNode) {
        AudioNode->SetActive(on);
    }
}

bool AudioManager::BgmEnable() const { return BgmSource && BgmSource->GameObject().ActiveSelf(); }

void AudioManager::SetBgmEnable(bool on) {
    if (!BgmSource) {
        return;
    }
    BgmSource->GameObject().SetActive(on);
    // Music that has a clip but is not playing is started again when its object is switched back
    // on.
    if (on && BgmSource->loop && BgmSource->clip && !BgmSource->isPlaying()) {
        BgmSource->Play();
    }
}

// The speed scales the volume as well as the pitch. A default volume of 0.8 at speed 0.5 and music
// volume 0.5 gives 0.2.
void AudioManager::ApplyBgmVolume() {
    if (BgmSource) {
        BgmSource->volume = _defaultBgmVolume * bgmPitch_ * _bgmVolume;
    }
}

void AudioManager::SetBgmVolume(float volume) {
    if (volume == _bgmVolume) {
        return;
    }
    _bgmVolume = volume;
    ApplyBgmVolume();
}

void AudioManager::SetBgmSpeed(float speed) {
    bgmPitch_ = speed;
    if (BgmSource) {
        BgmSource->pitch = speed;
    }
    ApplyBgmVolume();
}

void AudioManager::SetSoundVolume(float volume) {
    // Lowering also turns down the sounds already playing: from 1 to 0.5 halves them. Raising
    // affects only sounds started later. The test for a volume above 0 also keeps the ratio from
    // dividing by zero.
    if (volume < _soundVolume && _soundVolume > 0) {
        // Both the source and the sound's own volume, so the next frame's fade keeps the change.
        const float ratio = volume / _soundVolume;
        for (AudioHandle* h : _usingSoundList) {
            h->Volume *= ratio;
            if (h->Source) {
                h->Source->volume *= ratio;
            }
        }
    }
    _soundVolume = volume;
}

// An empty name leaves the current music alone. A clip that is not cached yet is started by Update
// once loaded, and until then the source goes on with what it had.
void AudioManager::SetBgm(const std::string& clipName) {
    if (clipName.empty()) {
        return;
    }
    if (!_bgmAudioHandle) {
        _bgmAudioHandle = handlePool_.Alloc();
    }
    AudioHandle& h = *_bgmAudioHandle;
    h.clip = GetAudioClip(clipName);
    h.aHandle = h.clip ? eng::AssetHandle{} : GetAudioAssetHandle(clipName);
    h.ClipName = clipName;
    if (h.clip && BgmSource) {
        BgmSource->clip = h.clip;
        BgmSource->loop = true;
        BgmSource->Play();
    }
}

std::string AudioManager::BgmClipName() const { return _bgmAudioHandle ? _bgmAudioHandle->ClipName : std::string(); }

uint32_t AudioManager::PlaySound(AudioGroupType group, const std::string& clipName, float volume) {
    return Play(group, clipName, nullptr, nullptr, volume, false);
}
uint32_t AudioManager::PlaySound(AudioGroupType group, const std::string& clipName, float x, float y, float z,
                                 float volume) {
    const eng::Vector3 p{x, y, z};
    return Play(group, clipName, nullptr, &p, volume, false);
}
uint32_t AudioManager::PlaySound(AudioGroupType group, const std::string& clipName, eng::SceneObject* posNode,
                                 float volume) {
    return Play(group, clipName, posNode, nullptr, volume, false);
}
uint32_t AudioManager::PlayLoopSound(AudioGroupType group, const std::string& clipName, float volume) {
    return Play(group, clipName, nullptr, nullptr, volume, true);
}
uint32_t AudioManager::PlayLoopSound(AudioGroupType group, const std::string& clipName, float x, float y, float z,
                                     float volume) {
    const eng::Vector3 p{x, y, z};
    return Play(group, clipName, nullptr, &p, volume, true);
}
uint32_t AudioManager::PlayLoopSound(AudioGroupType group, const std::string& clipName, eng::SceneObject* posNode,
                                     float volume) {
    return Play(group, clipName, posNode, nullptr, volume, true);
}

eng::Vector3 AudioManager::ListenerPosition() const {
    return AudioListenerNode ? AudioListenerNode->transform().position() : eng::Vector3{};
}

// Measures in x and y only: offsets of 3 and 4 give 5, whatever the depth.
float AudioManager::PlaneDistance(eng::Vector3 p) const {
    const eng::Vector3 l = ListenerPosition();
    return std::hypot(p.x - l.x, p.y - l.y);
}

// Falls in a straight line between the two distances. With a fade distance of 10 and a maximum of
// 30, a distance of 15 gives 15 / 20 = 0.75. When both distances are equal the two early returns
// cover every case, so the division by zero is not reached.
float AudioManager::GetVolume(float dist) const {
    if (dist >= MaxSourceDistance) {
        return 0;
    }
    if (dist <= SourceFadeDistance) {
        return 1;
    }
    return (MaxSourceDistance - dist) / (MaxSourceDistance - SourceFadeDistance);
}

// Returns the sound's id, or 0 when nothing was set up. An id does not mean the sound is audible
// yet, since its clip may still be loading. One-shots are refused while sound is off or when out
// of range; loops are accepted in both cases, because LateUpdate keeps renewing their position and
// volume.
uint32_t AudioManager::Play(AudioGroupType group, const std::string& clipName, eng::SceneObject* posNode,
                            const eng::Vector3* point, float volume, bool loop) {
    if (clipName.empty() || (!loop && !AudioEnable())) {
        return 0;
    }
    const auto groupIndex = static_cast<size_t>(group);
    if (groupIndex >= MixerGroups.size()) {
        eng::Logger::Write(eng::LogType::Error,
                           "AudioManager: no mixer group for sound kind " + std::to_string(static_cast<int>(group)));
        return 0;
    }
    // A node wins over a point, and with neither the sound sits at the listener. The depth is then
    // set to the listener's.
    eng::Vector3 pos = posNode ? posNode->transform().position() : point ? *point : ListenerPosition();
    pos.z = ListenerPosition().z;
    const float dist = PlaneDistance(pos);
    if (!loop && dist > MaxSourceDistance) {
        return 0;
    }
    // Taken before the clip is looked up, so a sound refused at the limit starts no load.
    eng::AudioSource* source = TakeSource();
    if (!source) {
        return 0;
    }
    eng::AudioClipPtr clip = GetAudioClip(clipName);
    eng::AssetHandle load = clip ? eng::AssetHandle{} : GetAudioAssetHandle(clipName);

    source->outputAudioMixerGroup = MixerGroups[groupIndex];
    AudioHandle* h = handlePool_.Alloc();
    h->HandleId = ++_soundHandleId;
    h->Source = source;
    h->SetPosNode(posNode);
    h->Loop = loop;
    // Holds the volume without the distance fade, which LateUpdate multiplies in anew each frame.
    h->Volume = _soundVolume * volume;
    h->clip = std::move(clip);
    h->aHandle = std::move(load);
    h->ClipName = clipName;
    source->transform().SetPosition(pos);
    _usingSoundList.push_back(h);

    source->volume = GetVolume(dist) * h->Volume;
    if (h->clip) {
        StartSound(*h);
    }
    return h->HandleId;
}

// Needs the handle's source and clip to be set. The finish time counts from the real start, not
// from the request: a 2.5 second clip started at 100 ends at 102.5, however long it took to load.
void AudioManager::StartSound(AudioHandle& h) {
    eng::AudioSource& s = *h.Source;
    s.clip = h.clip;
    if (!h.Loop) {
        h.FinishTime = Now() + h.clip->length();
        s.loop = false;
        s.Play();
    } else {
        s.loop = true;
        // A loop set up while sound is off gets its clip and loop flag but is not played here.
        if (AudioEnable()) {
            s.Play();
        }
    }
}

// Looks in the cache only and starts no load; null means the clip has not been decoded.
eng::AudioClipPtr AudioManager::GetAudioClip(const std::string& clipName) const {
    if (clipName.empty()) {
        return nullptr;
    }
    auto it = _audioClipDict.find(clipName);
    return it == _audioClipDict.end() ? nullptr : it->second;
}

eng::AssetHandle AudioManager::GetAudioAssetHandle(const std::string& clipName) {
    if (auto it = _audioAssetHandleDic.find(clipName); it != _audioAssetHandleDic.end()) {
        return it->second;
    }
    eng::AssetHandle handle;
    if (eng::Package* package = eng::AssetSystem::Get().DefaultPackage()) {
        handle = package->LoadAssetAsync(std::string(_audioBasePath) + clipName);
    } else {
        eng::Logger::Write(eng::LogType::Error, "AudioManager: no default package to load " + clipName + " from");
    }
    // Kept by name, so further requests for the same clip share this load.
    _audioAssetHandleDic[clipName] = handle;
    return handle;
}

void AudioManager::PollLoads() {
    // A finished load puts its clip in the cache; a failed one (or one that is not a sound) is forgotten.
    for (auto it = _audioAssetHandleDic.begin(); it != _audioAssetHandleDic.end();) {
        const eng::AssetHandle& handle = it->second;
        // Dropped instead of waited for, so a later request for the clip tries again.
        if (!handle.IsValid() && !handle.IsDone()) {
            it = _audioAssetHandleDic.erase(it);
            continue;
        }
        // An entry whose clip is already cached stays in the table but is not decoded again.
        if (!handle.IsDone() || _audioClipDict.contains(it->first)) {
            ++it;
            continue;
        }
        if (handle.Status() == eng::AssetStatus::Succeeded && handle.AssetObject()) {
            const std::string_view bytes = handle.AssetObject()->Bytes();
            auto clip =
                eng::AudioClip::FromWav(it->first, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
            if (clip) {
                _audioClipDict[it->first] = *clip;
                ++it;
                continue;
            }
            eng::Logger::Write(eng::LogType::Warning,
                               "AudioManager: " + it->first + " is not a sound: " + clip.error());
        }
        // Reached when the load failed or its bytes did not decode. With the entry gone, the next
        // request loads anew.
        it = _audioAssetHandleDic.erase(it);
    }
}

void AudioManager::Update() {
    // Must come first: it moves finished loads into the cache, so below a finished load without a
    // cached clip means failure.
    PollLoads();
    if (_bgmAudioHandle && !_bgmAudioHandle->clip && _bgmAudioHandle->aHandle.IsDone()) {
        AudioHandle& h = *_bgmAudioHandle;
        h.clip = GetAudioClip(h.ClipName);
        if (h.clip) {
            h.aHandle = {};
            if (BgmSource) {
                BgmSource->clip = h.clip;
                BgmSource->loop = true;
                BgmSource->Play();
            }
        } else {
            DebugLogger::LogError("[Audio Manager]: " + h.ClipName + " load failed!");
            h.aHandle.Release();
            h.aHandle = {};
        }
    }
    // Runs backwards because Recycle erases entry i, which shifts only entries already visited.
    for (size_t i = _usingSoundList.size(); i-- > 0;) {
        AudioHandle& h = *_usingSoundList[i];
        if (h.clip || !h.aHandle.IsDone()) {
            continue;
        }
        h.clip = GetAudioClip(h.ClipName);
        if (h.clip) {
            h.aHandle = {};
            StartSound(h);
            continue;
        }
        DebugLogger::LogError("[AudioManager: " + h.ClipName + " load failed!]");
        h.aHandle.Release();
        // A sound that failed to load is removed without calling the finish callback.
        Recycle(i);
    }
}

void AudioManager::LateUpdate() {
    const double now = Now();
    for (size_t i = _usingSoundList.size(); i-- > 0;) {
        AudioHandle& h = *_usingSoundList[i];
        if (!h.clip) {
            continue;
        }
        if (!h.Loop && h.FinishTime <= now) {
            // Copied first, because Recycle resets the handle and its id. The callback therefore
            // runs when the sound is no longer in the list.
            const uint32_t id = h.HandleId;
            Recycle(i);
            if (_soundFinish) {
                _soundFinish(id);
            }
            continue;
        }
        eng::Transform& t = h.Source->transform();
        // Only loops follow their node; a one-shot stays where it started. HasPosNode is asked
        // each frame before the node is used.
        if (h.Loop && h.HasPosNode()) {
            eng::Vector3 p = h.PosNode->transform().position();
            p.z = ListenerPosition().z;
            t.SetPosition(p);
        }
        // Worked out from the handle's own volume, not the source's last one, so the fade does not
        // build up from frame to frame.
        h.Source->volume = h.Volume * GetVolume(PlaneDistance(t.position()));
    }
}

// Stops the source, drops its clip and returns it to the free list, then gives the handle back.
// The handle goes last because recycling clears its source. The finish callback is not called from
// here, so stopped sounds do not report.
void AudioManager::Recycle(size_t index) {
    AudioHandle* h = _usingSoundList[index];
    if (h->Source) {
        h->Source->Stop();
        h->Source->clip.reset();
        _freeSoundSourceList.push_back(h->Source);
    }
    _usingSoundList.erase(_usingSoundList.begin() + static_cast<std::ptrdiff_t>(index));
    handlePool_.Recycle(h);
}

// Ids are counted up per sound, so the search ends at the first match. An id no longer in use does
// nothing.
void AudioManager::StopSound(uint32_t handleId) {
    for (size_t i = _usingSoundList.size(); i-- > 0;) {
        if (_usingSoundList[i]->HandleId == handleId) {
            Recycle(i);
            return;
        }
    }
}

// Stops every sound of that name, including those still loading, since the name is set when the
// sound is requested.
void AudioManager::StopSound(const std::string& clipName) {
    for (size_t i = _usingSoundList.size(); i-- > 0;) {
        if (_usingSoundList[i]->ClipName == clipName) {
            Recycle(i);
        }
    }
}

// Music is not in this list and plays on.
void AudioManager::StopAllSound() {
    for (size_t i = _usingSoundList.size(); i-- > 0;) {
        Recycle(i);
    }
}

// The handle belongs to the pool and is blanked when its sound ends, so the pointer should not be
// kept.
const AudioHandle* AudioManager::FindSound(uint32_t handleId) const {
    for (const AudioHandle* h : _usingSoundList) {
        if (h->HandleId == handleId) {
            return h;
        }
    }
    return nullptr;
}

// Stops the sounds first, so their handles give up clips and loads before the tables are emptied.
// Any clip asked for afterwards is loaded again.
void AudioManager::Clear() {
    StopAllSound();
    handlePool_.Recycle(_bgmAudioHandle);
    _bgmAudioHandle = nullptr;
    _audioClipDict.clear();
    for (auto& [name, handle] : _audioAssetHandleDic) {
        handle.Release();
    }
    _audioAssetHandleDic.clear();
}

}  // namespace wendle
