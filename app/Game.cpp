/*
 * Prepares a run: fills the type registry layer by layer, finds the content folder from the
 * program's own path, turns a size argument into numbers and boots the first scene. Boot reads the
 * global device and loads into the current run, so both must exist before it is called.
 */
#include "app/Game.h"

#include "engine/Types.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "framework/Types.h"
#include "game/Types.h"
#include "platform/Device.h"
#include "sdk/LoadHooks.h"
#include "sdk/Types.h"
#include "sdk/backends/local/LocalBackends.h"

namespace App {

void RegisterTypes(Engine::TypeRegistry& types) {
  Engine::RegisterTypes(types);
  Trevanik::RegisterTypes(types);
  OrvalleGames::RegisterTypes(types);
  Trevanik::Kestrum::RegisterTypes(types);
}

std::filesystem::path DefaultContentFolder() {
  std::error_code ignored;
  // /opt/game/build/kestrum gives /opt/game/content. If the link can't be read, the path is empty
  // and the result is the relative folder "content".
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "content";
}

std::optional<Platform::Window::Size> ParseSize(std::string_view text) {
  const size_t x = text.find('x');
  if (x == text.npos) return std::nullopt;
  const std::optional<int64_t> width = Engine::ParseInt(text.substr(0, x));
  const std::optional<int64_t> height = Engine::ParseInt(text.substr(x + 1));
  // The range is checked while the sides are still 64 bits wide, so the casts to int below can't
  // overflow.
  const auto isInRange = [](std::optional<int64_t> side) { return side && *side >= 16 && *side <= 8192; };
  if (!isInRange(width) || !isInRange(height)) return std::nullopt;
  return Platform::Window::Size{static_cast<int>(*width), static_cast<int>(*height)};
}

void Boot() {
  const std::filesystem::path& data = Engine::TheDevice().DataFolder();
  for (const std::filesystem::path& leftover : Platform::FileWriter::ClearLeftovers(data)) {
    Platform::Log::Write(Platform::Log::Level::Info, "Removed " + leftover.string() + ", left by a write cut short");
  }
  OrvalleGames::Backends::InstallLocalBackends();
  OrvalleGames::BeforeFirstScene();
  Engine::Scenes::Load(Engine::Scenes::AddressOf(0), Engine::Scenes::Mode::Single);
  OrvalleGames::AfterFirstScene();
}

}  // namespace App
