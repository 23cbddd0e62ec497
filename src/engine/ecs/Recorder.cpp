// Recording commands and playing them into a world.
#include "engine/ecs/Recorder.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/ecs/EcsError.h"
#include "engine/ecs/EntityManager.h"

namespace eng::ecs {
namespace {

// Tells the pending entities of one recorder from another's: their handles carry it as version.
struct RecorderSerials {
    std::atomic<int32_t> next{1};
};

int32_t NextSerial() {
    auto& serials = Global<RecorderSerials>();
    int32_t serial = serials.next.fetch_add(1);
    if (serial <= 0) {  // wrapped: start over; a clash needs two billion recorders alive at once
        serials.next = 2;
        serial = 1;
    }
    return serial;
}

}  // namespace

Recorder::Recorder() : data_(std::make_shared<Data>()) { data_->name = "an empty recorder"; }

Recorder Recorder::Make(std::string owner, detail::RecorderLists lists) {
    std::shared_ptr<Data> data;
    // The played recorder's record is taken over only when nothing else holds it: a handle still
    // alive must go on seeing its own recorder as played.
    if (lists.record && lists.record.use_count() == 1) {
        data = std::move(lists.record);
        std::atomic_thread_fence(std::memory_order_acquire);  // the last handle may have gone on another thread
        data->warned = false;
        data->spent = false;
        data->pending = 0;
        data->used = 0;
    } else {
        data = std::make_shared<Data>();
    }
    data->name = std::move(owner);
    data->usable = true;
    data->serial = NextSerial();
    data->commands = std::move(lists.commands);
    data->bytes = std::move(lists.bytes);
    data->made = std::move(lists.made);
    data->types = std::move(lists.types);
    data->scratch = std::move(lists.scratch);
    data->commands.clear();
    data->commands.reserve(64);
    return Recorder(std::move(data));
}

void detail::RecorderData::GrowBytes(size_t n) { bytes.resize(std::max({bytes.size() * 2, used + n, size_t{512}})); }

PlaybackReport Recorder::Playback(EntityManager& entities, detail::RecorderLists& spare) {
    if (!Usable()) {
        return {};
    }
    const PlaybackReport report = Play(entities);
    spare.commands = std::move(data_->commands);
    spare.bytes = std::move(data_->bytes);
    spare.made = std::move(data_->made);
    spare.types = std::move(data_->types);
    spare.scratch = std::move(data_->scratch);
    spare.commands.clear();
    spare.record = data_;
    data_->commands = {};
    data_->bytes = {};
    data_->made = {};
    data_->types = {};
    data_->scratch = {};
    data_->used = 0;
    return report;
}

PlaybackReport Recorder::Playback(EntityManager& entities) {
    if (!Usable()) {
        return {};
    }
    const PlaybackReport report = Play(entities);
    data_->commands = {};
    data_->bytes = {};
    data_->made = {};
    data_->types = {};
    data_->scratch = {};
    data_->used = 0;
    return report;
}

Recorder Recorder::Unusable(std::string why) {
    auto data = std::make_shared<Data>();
    data->name = std::move(why);
    return Recorder(std::move(data));
}

bool Recorder::Refuse() {
    if (!data_->warned) {
        data_->warned = true;
        Logger::Write(LogType::Warning, "entity recorder: " + data_->name +
                                            (data_->spent ? " was played already" : " cannot hold commands") +
                                            "; the command is dropped");
    }
    return false;
}

Entity Recorder::CreateEntityOf(std::span<const TypeId> types) {
    if (!Accept()) {
        return Entity::Null();
    }
    const Entity pending{-(++data_->pending), data_->serial};
    detail::RecordedCommand cmd;
    cmd.op = static_cast<uint8_t>(Op::Create);
    cmd.target = pending;
    cmd.offset = types.empty() ? 0 : data_->AppendBytes(types.data(), types.size_bytes());
    cmd.size = static_cast<uint32_t>(types.size());
    data_->commands.push_back(cmd);
    return pending;
}

size_t Recorder::StrippingRunEnd(const std::vector<detail::RecordedCommand>& commands, size_t first) {
    const Entity target = commands[first].target;
    for (size_t k = first + 1; k < commands.size() && k - first <= kMaxStrippedTypes; ++k) {
        const detail::RecordedCommand& next = commands[k];
        if (next.target != target) {
            return first;
        }
        if (next.op == static_cast<uint8_t>(Op::Destroy)) {
            return k;
        }
        if (next.op != static_cast<uint8_t>(Op::Remove)) {
            return first;
        }
    }
    return first;
}

size_t Recorder::CreationRunEnd(const Data& d, size_t first) {
    const std::vector<detail::RecordedCommand>& commands = d.commands;
    const detail::RecordedCommand& head = commands[first];
    const std::byte* const headTypes = d.bytes.data() + head.offset;
    size_t last = first;
    while (last + 1 < commands.size()) {
        const detail::RecordedCommand& next = commands[last + 1];
        // Pending entities are numbered down from -1 in recording order.
        if (next.op != static_cast<uint8_t>(Op::Create) || next.size != head.size ||
            next.target.index != commands[last].target.index - 1 ||
            (head.size > 0 && std::memcmp(d.bytes.data() + next.offset, headTypes, sizeof(TypeId) * head.size) != 0)) {
            break;
        }
        ++last;
    }
    return last;
}

PlaybackReport Recorder::Play(EntityManager& entities) {
    static_assert(kMaxStrippedTypes <= EntityManager::kMaxStrippedTypes, "a strip fits an entry of the store's runs");
    PlaybackReport report;
    Data& d = *data_;
    d.spent = true;
    std::vector<Entity>& made = d.made;
    made.assign(static_cast<size_t>(d.pending), Entity());

    struct Remap final : EntityRemapper {
        const Data& data;
        const std::vector<Entity>& made;
        Remap(const Data& dd, const std::vector<Entity>& m) : data(dd), made(m) {}
        [[nodiscard]] Entity Map(Entity e) const override {
            if (e.index >= 0) {
                return e;
            }
            const auto k = static_cast<size_t>(-static_cast<int64_t>(e.index) - 1);
            return e.version == data.serial && k < made.size() ? made[k] : Entity::Null();
        }
    } remap(d, made);

    std::vector<std::max_align_t>& scratch = d.scratch;
    std::vector<TypeId>& types = d.types;
    // Runs of adds (or removes) of one type from one layout look their move up once.
    EntityManager::PlannedMove addPlan;
    EntityManager::PlannedMove removePlan;
    const std::vector<detail::RecordedCommand>& commands = d.commands;
    // A played recorder takes no more commands, so the list keeps its length while it plays.
    const size_t count = commands.size();
    for (size_t at = 0; at < count; ++at) {
        const detail::RecordedCommand& cmd = commands[at];
        const auto op = static_cast<Op>(cmd.op);
        if (op == Op::Create) {
            types.resize(cmd.size);
            if (cmd.size > 0) {
                std::memcpy(types.data(), d.bytes.data() + cmd.offset, sizeof(TypeId) * cmd.size);
            }
            // A run of creations of one type list is made as one batch: the same entities, rows
            // and defaults as one by one. A refused batch is tried one by one, so each creation
            // is refused (and logged) as it would be alone.
            const size_t last = CreationRunEnd(d, at);
            if (last > at) {
                const auto first = static_cast<size_t>(-static_cast<int64_t>(cmd.target.index) - 1);
                try {
                    entities.CreateEntitiesOf(types, std::span(made.data() + first, last - at + 1));
                    report.played += static_cast<uint32_t>(last - at + 1);
                    at = last;
                    continue;
                } catch (const EcsError&) {
                }
            }
            try {
                made[static_cast<size_t>(-static_cast<int64_t>(cmd.target.index) - 1)] = entities.CreateEntityOf(types);
                ++report.played;
            } catch (const EcsError& e) {
                ++report.skipped;
                Logger::Write(LogType::Warning, "entity recorder " + d.name + ": creation refused: " + e.what());
            }
            continue;
        }
        const Entity target = cmd.target.index < 0 ? remap.Map(cmd.target) : cmd.target;
        EntityRecord* record = entities.FindMutable(target);
        if (!record) {
            ++report.skipped;  // its entity is gone (or was never made)
            continue;
        }
        const std::byte* value = cmd.size > 0 ? d.bytes.data() + cmd.offset : nullptr;
        if (cmd.alignedCopy) {
            scratch.resize((cmd.size + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t));
            auto* bytes = reinterpret_cast<std::byte*>(scratch.data());
            std::memcpy(bytes, value, cmd.size);
            if (const auto remapFields = InfoOf(cmd.type).remap) {
                remapFields(bytes, remap);
            }
            value = bytes;
        }
        try {
            if (op == Op::Remove) {
                // Removals that only strip an entity for its destruction (a run of removes ending
                // in its destroy) go in one step when the store can take them so. Most removes
                // are followed by a command for another entity, which starts no such run.
                const size_t last =
                    at + 1 < count && commands[at + 1].target == cmd.target ? StrippingRunEnd(commands, at) : at;
                if (last > at) {
                    // It and the strips right after it go as one run, so the store copies the
                    // rows that fill their holes once per block instead of once per destroy.
                    std::vector<EntityManager::StrippedDestroy>& run = entities.StripRunRoom();
                    run.clear();
                    for (size_t first = at, end = last;;) {
                        EntityManager::StrippedDestroy& item = run.emplace_back();
                        const Entity e = commands[first].target;
                        item.entity = e.index < 0 ? remap.Map(e) : e;
                        item.typeCount = static_cast<uint8_t>(end - first);
                        for (size_t k = first; k < end; ++k) {
                            item.types[k - first] = commands[k].type;
                        }
                        const size_t next = end + 1;
                        if (next >= count || commands[next].op != static_cast<uint8_t>(Op::Remove)) {
                            break;
                        }
                        end = StrippingRunEnd(commands, next);
                        if (end == next) {
                            break;
                        }
                        first = next;
                    }
                    if (const size_t taken = entities.DestroyStrippedRun(run); taken > 0) {
                        // Each strip taken is its removes and its destroy, one after another.
                        size_t end = at - 1;
                        for (size_t k = 0; k < taken; ++k) {
                            end += run[k].typeCount + size_t{1};
                        }
                        report.played += static_cast<uint32_t>(end - at + 1);
                        at = end;
                        continue;
                    }
                }
            }
            switch (op) {
                case Op::Destroy:
                    entities.DestroyAt(target, *record);
                    break;
                case Op::Add:
                    entities.AddPlanned(target, *record, cmd.type, value, addPlan);
                    break;
                case Op::Set:
                    entities.SetAt(target, *record, cmd.type, value);
                    break;
                case Op::Remove:
                    entities.RemovePlanned(target, *record, cmd.type, removePlan);
                    break;
                case Op::Append:
                    entities.AppendAt(target, *record, cmd.type, value);
                    break;
                case Op::SetGroup:
                    entities.SetGroupValueAt(target, *record, cmd.type, value);
                    break;
                case Op::Create:
                    break;
            }
            ++report.played;
        } catch (const EcsError& e) {
            ++report.skipped;
            Logger::Write(LogType::Warning, "entity recorder " + d.name + ": command refused: " + e.what());
        }
    }
    entities.CountSkippedCommands(report.skipped);
    return report;
}

}  // namespace eng::ecs
