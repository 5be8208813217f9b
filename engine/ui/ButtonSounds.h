#pragma once

#include "engine/core/Event.h"

namespace Engine {

/// The run's say in whether buttons are heard. While nobody answers, they are.
struct ButtonSounds {
  Query<bool> areAudible;
};

}  // namespace Engine
