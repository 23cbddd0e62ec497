/*
 * Collects notes about bound tables that also carry layout: `LayoutCarried` names what a row
 * carries, `NoteLayoutInBindings` stores the finished message, and `TablesWithLayoutInBindings`
 * hands out a sorted copy, with a mutex guarding the shared set.
 */
#include "ui/framework/WidgetBinding.h"

#include <mutex>
#include <set>

namespace wendle {
namespace {

struct Noted {
    std::mutex lock;
    std::set<std::string> tables;  ///< "Owner: what", ordered by owner
};

// Built on first use, because classes register from static initialisers of other source files,
// whose order is not fixed.
Noted& TablesNoted() {
    static Noted noted;
    return noted;
}

}  // namespace

namespace bind_detail {

// The first match wins: a row with both tabs and values reports "tab buttons".
std::string LayoutCarried(const eng::WidgetRow& row) {
    if (!row.parts.empty()) {
        return "components besides its kind's";
    }
    if (row.tabs > 0) {
        return "tab buttons";
    }
    if (row.inactive) {
        return "a hidden flag";
    }
    if (!row.values.empty()) {
        return "field values";
    }
    if (!row.refLists.empty()) {
        return "reference lists";
    }
    if (row.area || row.place || row.cols != 0 || row.lines != 0) {
        return "its room on the grid";
    }
    return {};
}

void NoteLayoutInBindings(const std::string& why) {
    Noted& noted = TablesNoted();
    const std::lock_guard<std::mutex> hold(noted.lock);
    noted.tables.insert(why);
}

}  // namespace bind_detail

std::vector<std::string> TablesWithLayoutInBindings() {
    Noted& noted = TablesNoted();
    const std::lock_guard<std::mutex> hold(noted.lock);
    return std::vector<std::string>(noted.tables.begin(), noted.tables.end());
}

}  // namespace wendle
