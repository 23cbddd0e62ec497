// The client's filling of the start-up's legacy engine port.
#pragma once

namespace wendle::app {

/// Installs the port that builds the legacy engine's holder (`Game::Init`) when the start-up asks.
void InstallLegacyEnginePort();

}  // namespace wendle::app
