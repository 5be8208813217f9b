#pragma once

#include "framework/identity/Identity.h"

namespace Trevanik::Teams {

/// A side in the fight. Two sources are on one team when they name the same asset.
class TeamTypeSO : public Asset {};

}  // namespace Trevanik::Teams

namespace Trevanik::Source {

/// The kind of a damage source.
class SourceTypeSO : public IDSO {};

/// Anything that can deal or take damage and be named in a kill.
class ISource {
 public:
  virtual ~ISource() = default;

  virtual bool WillCinematicWorkOnDie() const = 0;
  virtual bool IsPlayer() const = 0;
  /// The component behind this interface.
  virtual Component* Source() = 0;
  /// Where to aim at it, and what a camera frames.
  virtual Transform* MiddlePointOfSource() const = 0;
  virtual SourceTypeSO* SourceType() const = 0;
  virtual TeamTypeSO* TeamType() const = 0;
  virtual Health* GetHealth() const = 0;
};

EVENT_CHANNEL(SourceEventChannelSO, ISource*);
REQUEST_CHANNEL(SourceReturnEventChannelSO, ISource*);
REQUEST_CHANNEL(BoolReturnBySourceListEventChannelSO, bool, const std::vector<ISource*>&);
REQUEST_CHANNEL(SpriteReturnBySourceTypeEventChannelSO, Sprite*, SourceTypeSO*);

}  // namespace Trevanik::Source
