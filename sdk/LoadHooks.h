#pragma once

// The modules register themselves from these two lists, since static initialisers would run in no fixed order. The
// back ends must be installed first.
#include <filesystem>

namespace OrvalleGames {

void BeforeFirstScene();
void AfterFirstScene();

/// Whether the modules write a file of the data folder, named by its path inside it, with the device's file writer.
bool IsOwnDataFile(const std::filesystem::path& file);

}  // namespace OrvalleGames
