// Recorders: structural changes and writes written down now and played into a world later, in
// the order they were recorded, with pending entities turned into the entities they became.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/ecs/ComponentType.h"
#include "engine/ecs/Entity.h"

namespace eng::ecs {

class EntityManager;

namespace detail {

/// One recorded command; its payload (a value, or a creation's types) is in the byte list.
struct RecordedCommand {
    uint8_t op = 0;
    bool alignedCopy = false;  ///< played from an aligned copy (entity fields remapped there)
    TypeId type = 0;
    Entity target;
    uint32_t offset = 0;  ///< of the payload in the byte list
    uint32_t size = 0;    ///< of the payload (a creation: its number of types)
};

struct RecorderData;

/// The lists a recorder fills and plays from. A playback point hands the emptied lists of the
/// recorders it played to the recorders it makes next, so their room is made once instead of
/// every frame.
struct RecorderLists {
    std::vector<RecordedCommand> commands;
    std::vector<std::byte> bytes;           ///< room for payloads (its whole size)
    std::vector<Entity> made;               ///< at playback: what each pending entity became
    std::vector<TypeId> types;              ///< at playback: the types of a creation
    std::vector<std::max_align_t> scratch;  ///< at playback: an aligned copy of a payload
    /// The played recorder's shared record: the next recorder takes it over once no handle of
    /// the played one is left, instead of making its own.
    std::shared_ptr<RecorderData> record;
};

/// What the handles of one recorder share.
struct RecorderData {
    std::string name;     ///< names the recorder (or why it is unusable) in messages
    bool usable = false;  ///< made by a playback point
    bool spent = false;   ///< played
    bool warned = false;  ///< the no-op was logged
    int32_t serial = 0;   ///< version of its pending handles
    int32_t pending = 0;  ///< entities created so far
    std::vector<RecordedCommand> commands;
    std::vector<std::byte> bytes;  ///< payloads in the first `used` bytes; the rest is room
    size_t used = 0;
    std::vector<Entity> made;               ///< at playback: what each pending entity became
    std::vector<TypeId> types;              ///< at playback: the types of a creation
    std::vector<std::max_align_t> scratch;  ///< at playback: an aligned copy of a payload

    /// Appends `n` bytes at `p` to the payloads; returns where they start.
    uint32_t AppendBytes(const void* p, size_t n) {
        const size_t offset = used;
        if (bytes.size() - used < n) {
            GrowBytes(n);
        }
        std::memcpy(bytes.data() + used, p, n);
        used += n;
        return static_cast<uint32_t>(offset);
    }
    void GrowBytes(size_t n);
};

}  // namespace detail

/// What one playback did.
struct PlaybackReport {
    uint32_t played = 0;   ///< commands carried out
    uint32_t skipped = 0;  ///< commands whose entity was gone, or that the world refused (logged)
};

/// A list of commands for a world. The handle is shared: copies record into the same list. A
/// recorder plays once; after that, and in an unusable recorder (one made where no playback point
/// exists), recording is a no-op that logs once. An entity created by the recorder is a pending
/// handle until the playback, which replaces it in the recorder's later commands and in the
/// entity fields of the values they carry.
class Recorder {
public:
    /// An unusable recorder: recording into it changes nothing (and logs once).
    Recorder();
    // Copies share the list; there is no moved-from state (a move copies), so no handle is ever empty.
    Recorder(const Recorder&) = default;
    Recorder& operator=(const Recorder&) = default;
    /// A usable recorder; `owner` names it in messages. It records into `lists` (emptied first),
    /// keeping their room.
    [[nodiscard]] static Recorder Make(std::string owner, detail::RecorderLists lists = {});
    /// An unusable recorder, with why it is (logged at the first recording).
    [[nodiscard]] static Recorder Unusable(std::string why);

    /// True while commands can be recorded (usable and not played yet).
    [[nodiscard]] bool Usable() const { return data_->usable && !data_->spent; }
    /// Commands recorded and not played yet.
    [[nodiscard]] size_t CommandCount() const { return data_->commands.size(); }

    /// A pending entity with no component.
    Entity CreateEntity() { return CreateEntityOf({}); }
    /// A pending entity with the components Ts at their defaults.
    template <class... Ts>
    Entity CreateEntity() {
        const TypeId types[] = {TypeOf<Ts>()...};
        return CreateEntityOf(types);
    }
    Entity CreateEntityOf(std::span<const TypeId> types);
    void DestroyEntity(Entity e) { Record<0>(Op::Destroy, e, 0, nullptr, false); }
    /// Adds T at its default (a tag: its mark).
    template <class T>
    void AddComponent(Entity e) {
        Record<0>(Op::Add, e, TypeOf<T>(), nullptr, false);
    }
    /// Adds T with `value`, or sets it when the entity has T by then.
    template <class T>
    void AddComponent(Entity e, const T& value) {
        static_assert(KindOf<T>() == Kind::Value || KindOf<T>() == Kind::Grouping, "only values and grouping values");
        Record<sizeof(T)>(Op::Add, e, TypeOf<T>(), &value, NeedsAlignedCopy<T>());
    }
    template <class T>
    void SetComponent(Entity e, const T& value) {
        static_assert(KindOf<T>() == Kind::Value, "a value kind");
        Record<sizeof(T)>(Op::Set, e, TypeOf<T>(), &value, NeedsAlignedCopy<T>());
    }
    template <class T>
    void RemoveComponent(Entity e) {
        Record<0>(Op::Remove, e, TypeOf<T>(), nullptr, false);
    }
    /// Removes Ts from `e` in that order, then destroys it: the commands RemoveComponent<T> for
    /// each T and DestroyEntity record, written at once (a playback takes such a run in one step).
    template <class... Ts>
    void StripAndDestroy(Entity e) {
        if (!Accept()) {
            return;
        }
        const TypeId types[] = {TypeOf<Ts>()..., 0};
        std::vector<detail::RecordedCommand>& commands = data_->commands;
        for (size_t k = 0; k <= sizeof...(Ts); ++k) {
            detail::RecordedCommand& cmd = commands.emplace_back();
            cmd.op = static_cast<uint8_t>(k < sizeof...(Ts) ? Op::Remove : Op::Destroy);
            cmd.type = types[k];
            cmd.target = e;
        }
    }
    template <class T>
    void AppendToList(Entity e, const T& element) {
        static_assert(KindOf<T>() == Kind::List, "a list kind");
        Record<sizeof(T)>(Op::Append, e, TypeOf<T>(), &element, NeedsAlignedCopy<T>());
    }
    template <class T>
    void SetGroupValue(Entity e, const T& value) {
        static_assert(KindOf<T>() == Kind::Grouping, "a grouping kind");
        Record<sizeof(T)>(Op::SetGroup, e, TypeOf<T>(), &value, NeedsAlignedCopy<T>());
    }

    /// Plays every command into `entities` in recording order, once; later calls do nothing.
    PlaybackReport Playback(EntityManager& entities);
    /// Playback(entities), then hands the emptied lists with their room to `spare`, for a later
    /// recorder (they are freed otherwise). `spare` is left as it was when nothing was played.
    PlaybackReport Playback(EntityManager& entities, detail::RecorderLists& spare);

private:
    enum class Op : uint8_t { Create, Destroy, Add, Set, Remove, Append, SetGroup };
    using Data = detail::RecorderData;

    /// Values whose entity fields are remapped, and grouping values (compared as T), are played
    /// from an aligned copy; the others straight from the recorded bytes.
    template <class T>
    static constexpr bool NeedsAlignedCopy() {
        return HasEntityFields<T> || KindOf<T>() == Kind::Grouping;
    }

    explicit Recorder(std::shared_ptr<Data> data) : data_(std::move(data)) {}
    /// True when the recorder takes commands; logs the first refusal otherwise.
    bool Accept() { return Usable() || Refuse(); }
    bool Refuse();
    /// Plays the commands of a usable recorder and marks it played; the lists stay.
    PlaybackReport Play(EntityManager& entities);
    /// The index of the last creation of the run of creations of one type list that starts at
    /// `first` (a creation); `first` when the next command is no such creation.
    static size_t CreationRunEnd(const Data& d, size_t first);
    /// Removes before a destroy that a playback takes in one step, at most.
    static constexpr size_t kMaxStrippedTypes = 4;
    /// The index of the destroy that ends a run of removes of one entity starting at `first` (a
    /// remove), or `first` when the commands there are no such run.
    static size_t StrippingRunEnd(const std::vector<detail::RecordedCommand>& commands, size_t first);
    /// Records one command with a payload of `Size` bytes at `bytes` (none for 0). The size is a
    /// constant, so the payload is copied by a few moves rather than by a call.
    template <size_t Size>
    void Record(Op op, Entity e, TypeId type, const void* bytes, bool alignedCopy) {
        if (!Accept()) {
            return;
        }
        Data& d = *data_;
        uint32_t offset = 0;
        if constexpr (Size > 0) {
            offset = d.AppendBytes(bytes, Size);
        }
        // Filled in place: a command put together on the stack and copied in is read back by
        // wider loads than the narrow stores that wrote it, which the processor cannot forward.
        detail::RecordedCommand& cmd = d.commands.emplace_back();
        cmd.op = static_cast<uint8_t>(op);
        cmd.alignedCopy = alignedCopy;
        cmd.type = type;
        cmd.target = e;
        cmd.offset = offset;
        cmd.size = static_cast<uint32_t>(Size);
    }

    std::shared_ptr<Data> data_;
};

}  // namespace eng::ecs
