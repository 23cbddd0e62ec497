// The language command: reads the plain table, encodes it as the client's tables are, writes it in one step.
#include "LanguageCommand.h"

#include <cstdio>
#include <string_view>

#include "engine/app/Files.h"
#include "ui/common/CommonSettings.h"
#include "ui/common/localization/LanguageTable.h"

namespace wendle::cfgtool {

int WriteLanguageTable(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "wendle-cfgtool: usage: language TEXTFILE OUT\n");
        return 2;
    }
    auto text = eng::Files::ReadRegular(args[0]);
    if (!text) {
        std::fprintf(stderr, "wendle-cfgtool: cannot read %s\n", text.error().text.c_str());
        return 1;
    }
    auto packed = EncodeLanguageTable(*text, CommonSettings{}.languageTableStep);
    if (!packed) {
        std::fprintf(stderr, "wendle-cfgtool: %s: %s\n", args[0].c_str(), packed.error().c_str());
        return 1;
    }
    // Read back as the client does, so a table it would refuse is never written.
    auto table =
        DecodeLanguageTable(*packed, CommonSettings{}.languageTableStep, CommonSettings{}.maxLanguageTableBytes);
    if (!table) {
        std::fprintf(stderr, "wendle-cfgtool: %s: %s\n", args[0].c_str(), table.error().c_str());
        return 1;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(packed->data()), packed->size());
    if (eng::Status written = eng::Files::WriteAtomic(args[1], bytes); !written) {
        std::fprintf(stderr, "wendle-cfgtool: %s\n", written.error().c_str());
        return 1;
    }
    std::printf("wendle-cfgtool: wrote the language table %s\n", args[1].c_str());
    return 0;
}

}  // namespace wendle::cfgtool
