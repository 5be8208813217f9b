#pragma once

#include <filesystem>

#include "engine/core/Runtime.h"

namespace App {

/// Registers the types of every layer.
void RegisterTypes(Engine::TypeRegistry& types);

/// The content folder that lies beside the build folder of the running program.
std::filesystem::path DefaultContentFolder();

/// Starts the game in the current run: picks the back ends, starts the publisher's modules and loads the first scene.
void Boot();

}  // namespace App
