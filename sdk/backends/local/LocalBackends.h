#pragma once

namespace OrvalleGames::Backends {

/// Installs a stand-in for each SDK that the services use. None of them contacts anything; remote values come from
/// `remote-config.json` in the data folder.
void InstallLocalBackends();

}  // namespace OrvalleGames::Backends
