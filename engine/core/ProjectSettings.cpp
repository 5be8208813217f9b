/*
 * Looks up layers by name and reaches the run's settings through its ContentLibrary.
 */
#include "engine/core/ProjectSettings.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/Lists.h"
#include "engine/core/Runtime.h"

namespace Engine {

int ProjectSettings::LayerNamed(std::string_view name) const {
  const int index = IndexOf(layers, name);
  // A match past the 32nd layer counts as unknown.
  return index < 32 ? index : -1;
}

const ProjectSettings& Project() { return PerRun<ContentLibrary>().Settings(); }

}  // namespace Engine
