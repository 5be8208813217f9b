#pragma once

#include "sdk/Sdk.h"

/// The outside SDKs, each as an interface of our own. The application installs one back end for each.
namespace OrvalleGames::Backends {

/// The end of an operation: the error is empty after a success.
using Done = std::function<void(const std::string& error)>;

template <class Interface>
struct Installed {
  std::unique_ptr<Interface> backend;
};

template <class Interface>
void InstallBackend(std::unique_ptr<Interface> backend) {
  PerRun<Installed<Interface>>().backend = std::move(backend);
}

template <class Interface>
Interface& Backend() {
  Interface* backend = PerRun<Installed<Interface>>().backend.get();
  if (!backend) throw std::logic_error("no back end is installed for " + ShortName(typeid(Interface)));
  return *backend;
}

}  // namespace OrvalleGames::Backends
