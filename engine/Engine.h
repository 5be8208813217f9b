/*
 * Gathers the headers that components commonly include, declares TypeRegistry so that it can be
 * named by reference, and lets engine code write Log for Platform::Log.
 */
#pragma once

// What nearly every component needs.
#include "engine/content/AssetReference.h"
#include "engine/content/CallList.h"
#include "engine/core/Channel.h"
#include "engine/core/Lists.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Value.h"
#include "platform/Log.h"

namespace Engine {
class TypeRegistry;
namespace Log = Platform::Log;
}  // namespace Engine
