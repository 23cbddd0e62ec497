// Fuzz target: the item statistics readers. With the mode byte's low bit the rest is a
// statistics text, which loads or raises the store's format error naming its line; otherwise it
// is JSON read into a record through the tree form, which never raises for missing or odd keys.
// Every stored record is keyed by its own id. With the bit 4 the text's first line is also read
// straight into a record, whatever its id (the store's loader stops at ids of 0 and below).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/legacy/Config.h"
#include "config/legacy/Data.h"
#include "config/legacy/GamePropFormatError.h"
#include "config/legacy/JsonDataExtensionMethods.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Result.h"
#include "foundation/text/AsciiText.h"
#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    eng::ResetGlobalState();  // each input starts from an empty store
    const auto [mode, rest] = fuzz::SplitMode(data, size);
    const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
    if (mode & 1) {
        auto templ = std::make_shared<Item>();  // a template for the new ids beside it
        templ->id = 601;
        Config::AddItem(601, templ);
        try {
            Config::ParseConfigsString(text, (mode & 2) != 0);
        } catch (const GamePropFormatError& e) {
            fuzz::Check(e.Line() > 0, "a format error names its line");
        }
        for (const auto& [id, item] : Config::Items()) {
            fuzz::Check(item && item->id == id, "records are keyed by their own id");
            if (id != 601) {
                fuzz::Check(item->isPlus == ((mode & 2) != 0), "every record read gets the flag");
            }
        }
        fuzz::Check(Config::GetItem(601)->hp.empty() || Config::GetItem(601)->isPlus == ((mode & 2) != 0),
                    "the template grows only from its own lines");
        if (mode & 4) {
            const std::string_view first = text.substr(0, text.find('\n'));
            const std::vector<std::string_view> fields = SplitAt(first, "#");
            Item item;
            item.hp = {7};
            try {
                Config::ReadDataToItem(item, fields);
                fuzz::Check(item.id == ParseAsciiInt<int32_t>(fields[1]).value_or(0), "the id comes from field 1");
            } catch (const GamePropFormatError& e) {
                fuzz::Check(e.Line() == 0, "a line read alone has no line number");
                fuzz::Check(item.id == 0 && item.hp == std::vector<int32_t>{7}, "a refused line changes nothing");
            }
        }
        return 0;
    }
    std::unique_ptr<Data> tree;
    try {
        tree = JsonDataExtensionMethods::ToData(text);
    } catch (const JsonDataError&) {
        return 0;
    }
    if (!tree) {
        return 0;
    }
    Item item;
    try {
        Config::ReadDataToItem(item, *tree);
    } catch (const DataFormatError&) {
        return 0;  // a text where a number belongs
    }
    fuzz::Check(item.id == tree->getInteger("id"), "the id comes from its key");
    fuzz::Check(item.unitMd5.empty(), "the tree form builds no fingerprints");
    return 0;
}
