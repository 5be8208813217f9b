#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/Runtime.h"
#include "platform/Window.h"

namespace App {

/// Registers the types of every layer.
void RegisterTypes(Engine::TypeRegistry& types);

/// The content folder that lies beside the build folder of the running program.
std::filesystem::path DefaultContentFolder();

/// How `--size` is written, for its refusal.
constexpr const char* kSizeForm = "WxH, each from 16 to 8192, such as 540x960";
/// A screen's size in pixels as `--size` gives it; nothing for one that is not written as kSizeForm says.
std::optional<Platform::Window::Size> ParseSize(std::string_view text);

/// Starts the game in the current run: picks the back ends, starts the publisher's modules and loads the first scene.
void Boot();

}  // namespace App
