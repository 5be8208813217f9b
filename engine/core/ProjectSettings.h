#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"

namespace Engine {

/// What all content shares: the start-up scenes, the layers and the named colours.
class ProjectSettings : public Asset {
 public:
  /// -1 for an unknown name.
  int LayerNamed(std::string_view name) const;

  std::vector<std::string> scenes;  ///< By build index; the first is loaded at launch.
  std::vector<std::string> layers;  ///< At most 32; objects are on the first unless they say otherwise.
  OrderedMap<std::string, Color> palette;

  REFLECT(ProjectSettings, Asset, FIELDS(scenes, layers, palette))
};

const ProjectSettings& Project();

}  // namespace Engine
