#pragma once

#include "engine/core/Scene.h"
#include "sdk/core/Logger.h"

namespace OrvalleGames {

/// Opens a template that outlasts scene changes and gives the view on its root. When that cannot be done it logs why,
/// leaves nothing behind and gives null.
template <class View>
View* OpenPrompt(const AssetReference& prefab, Logger& logger) {
  try {
    if (!prefab.IsSet()) throw std::runtime_error("none is configured");
    SceneObject& object = prefab.Instantiate();
    Scenes::KeepAcrossLoads(object);
    if (View* view = object.GetComponent<View>()) return view;
    Destroy(&object);
    throw std::runtime_error("its root has no " + ShortName(typeid(View)));
  } catch (const std::exception& error) {
    logger.Error("The prompt's template is not usable: {0}", error.what());
    return nullptr;
  }
}

}  // namespace OrvalleGames
