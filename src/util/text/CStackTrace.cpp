// Call-stack dumps with source lines, from the line tables of the loaded program files.
#include "util/text/CStackTrace.h"

#include <execinfo.h>
#include <link.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "util/log/ElfImage.h"

namespace wendle {
namespace {

constexpr int kMaxFrames = 128;

// The program files read so far, by path: reading one is slow, and its sections never change
// while it is loaded. A file that cannot be read is kept as null so it is tried once.
struct ProgramImages {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<ElfImage>> byPath;
};

// Where a code address lies: the file it was loaded from and its address there.
struct Place {
    std::string path;
    uint64_t linkAddress = 0;
};

Place FindPlace(uintptr_t address) {
    struct Search {
        uintptr_t address;
        Place place;
        bool found = false;
    } search{address, {}, false};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                const uintptr_t start = info->dlpi_addr + ph.p_vaddr;
                if (ph.p_type == PT_LOAD && s->address >= start && s->address - start < ph.p_memsz) {
                    // The program itself is listed without a name.
                    const bool self = info->dlpi_name == nullptr || info->dlpi_name[0] == '\0';
                    s->place = {self ? std::string("/proc/self/exe") : std::string(info->dlpi_name),
                                s->address - info->dlpi_addr};
                    s->found = true;
                    return 1;
                }
            }
            return 0;
        },
        &search);
    return search.found ? search.place : Place{};
}

const ElfImage* ImageOf(ProgramImages& images, const std::string& path) {
    auto it = images.byPath.find(path);
    if (it == images.byPath.end()) {
        auto read = ElfImage::Read(path);
        if (!read) {
            eng::Logger::Write(eng::LogType::Warning, "CStackTrace: " + path + ": " + read.error());
        }
        it = images.byPath.emplace(path, read ? std::make_unique<ElfImage>(std::move(*read)) : nullptr).first;
    }
    return it->second.get();
}

}  // namespace

__attribute__((noinline)) std::string CStackTrace::GetInfo(int skipStackFrams) {
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    // This function's frame is the one before its caller's; a wrapped capture (a sanitiser's)
    // adds frames of its own in front of it.
    int own = 0;
    while (own + 1 < count && frames[own + 1] != __builtin_return_address(0)) {
        ++own;
    }
    if (own + 1 >= count) {
        own = 0;  // the caller was not found: count from the capture's first frame
    }
    const int first = own + std::clamp(skipStackFrams, 0, count - own);
    struct Frame {
        const ElfImage* image = nullptr;
        uint64_t address = 0;
        SourceLine line;
        bool looked = false;  // its file's tables were read
    };
    std::vector<Frame> stack;
    ProgramImages& images = eng::Global<ProgramImages>();
    std::lock_guard lock(images.mutex);
    for (int i = first; i < count; ++i) {
        // A return address points past its call; the call's own line is that of the byte before.
        const Place place = FindPlace(reinterpret_cast<uintptr_t>(frames[i]) - 1);
        const ElfImage* image = place.path.empty() ? nullptr : ImageOf(images, place.path);
        if (image == nullptr || !image->HasLines()) {
            break;  // nothing past this frame is written
        }
        stack.push_back({image, place.linkAddress, {}});
    }
    // One pass over each file's line tables for all of its frames.
    for (size_t i = 0; i < stack.size(); ++i) {
        if (stack[i].looked) {
            continue;
        }
        std::vector<uint64_t> addresses;
        std::vector<size_t> at;
        for (size_t j = i; j < stack.size(); ++j) {
            if (stack[j].image == stack[i].image) {
                addresses.push_back(stack[j].address);
                at.push_back(j);
                stack[j].looked = true;
            }
        }
        auto lines = FindSourceLines(stack[i].image->LineSections(), addresses);
        if (!lines) {
            eng::Logger::Write(eng::LogType::Warning, "CStackTrace: " + lines.error());
            continue;  // its frames keep no file: the walk below stops at the first
        }
        for (size_t k = 0; k < at.size(); ++k) {
            stack[at[k]].line = (*lines)[k];
        }
    }
    std::string text;
    text.reserve(1024);
    for (const Frame& f : stack) {
        if (f.line.file.empty()) {
            break;
        }
        const std::string func = f.image->FunctionAt(f.address);
        text += "\tFunc: " + (func.empty() ? std::string("(Unknown)") : func) + "\r\n";
        text += "\tLine: " + std::to_string(f.line.line) + "\r\n";
        text += "\tFile: " + f.line.file + "\r\n\r\n";
    }
    return text;
}

}  // namespace wendle
