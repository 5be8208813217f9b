#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Model.h"

namespace Engine {

/// Turns a model's shapes into triangles. `bones` gains the name of each bone that is met for the first time, hidden
/// or not, so that all styles of a model count bones alike.
std::unique_ptr<Mesh> BuildMesh(const Model& model, const ModelStyle& style, std::vector<std::string>& bones);

}  // namespace Engine
