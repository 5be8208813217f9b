#pragma once

#include "engine/Engine.h"

namespace Engine {

/// The hour of a place: its sun, sky and fog.
struct Atmosphere {
  /// Toward the sun.
  Vec3 SunDirection() const { return Euler(-sunHeight, sunYaw, 0) * kForward; }

  Color sun{1, 0.88f, 0.69f};
  float sunStrength = 1.1f;
  float sunHeight = 40;  ///< Degrees above the horizon.
  float sunYaw = 125;    ///< Where it stands: 0 is toward +Z, 90 toward +X.
  Color skyLight{0.73f, 0.83f, 1};
  Color groundLight{0.54f, 0.45f, 0.41f};
  float ambientStrength = 0.6f;
  Color zenith{0.33f, 0.6f, 0.9f};
  float zenithHeight = 28;  ///< Degrees above the horizon at which the sky has that colour.
  Color fog{0.97f, 0.83f, 0.68f};
  Vec2 fogRange{18, 125};
  float glowThroughFog = 0;   ///< The share of the fog that glowing shapes shine through, as lights do at night.
  float shadowDistance = 42;  ///< From the camera; 0 for no shadows.

  RECORD(FIELDS(sun, sunStrength, sunHeight, sunYaw, skyLight, groundLight, ambientStrength, zenith, zenithHeight, fog,
                fogRange, glowThroughFog, shadowDistance))
};

/// Gives the world its atmosphere. The one enabled last counts.
class Lighting : public Component, public Atmosphere {
 public:
  /// The default atmosphere when no Lighting is enabled.
  static const Atmosphere& Current();

 private:
  void OnEnable() override;
  void OnDisable() override;

  REFLECT(Lighting, Component, Reflector::Visit(static_cast<Atmosphere&>(*this), visitor))
};

}  // namespace Engine
