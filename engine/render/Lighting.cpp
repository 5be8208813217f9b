/*
 * Answers with the entry at the back of the list of enabled lightings, or with one shared default
 * when that list is empty.
 */
#include "engine/render/Lighting.h"

#include "engine/render/Enabled.h"

namespace Engine {

const Atmosphere& Lighting::Current() {
  static const Atmosphere kDefault;
  const std::vector<Lighting*>& all = Enabled<Lighting>::All();
  return all.empty() ? kDefault : *all.back();
}

void Lighting::OnEnable() { Enabled<Lighting>::Add(this); }
void Lighting::OnDisable() { Enabled<Lighting>::Remove(this); }

}  // namespace Engine
