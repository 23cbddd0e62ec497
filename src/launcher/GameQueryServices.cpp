// The built-in query service and its process-wide CRC switch.
#include "launcher/GameQueryServices.h"

#include "engine/core/GlobalState.h"
#include "launcher/StreamingAssetsHelper.h"

namespace wendle {
namespace {

// Forwards built-in file queries to the helper and keeps the CRC switch in global state, so every
// instance of the service shares one setting.
struct QueryState {
    bool compareFileCRC = false;
};

}  // namespace

// The CRC is passed on as given; the switch is not consulted here.
bool GameQueryServices::Query(const std::string& packageName, const std::string& fileName, const std::string& fileCRC) {
    return StreamingAssetsHelper::FileExists(packageName, fileName, fileCRC);
}

bool GameQueryServices::CompareFileCRC() { return eng::Global<QueryState>().compareFileCRC; }

void GameQueryServices::SetCompareFileCRC(bool compare) { eng::Global<QueryState>().compareFileCRC = compare; }

}  // namespace wendle
