#pragma once

#include "engine/Engine.h"

// The general-purpose channel kinds. A kind that carries a feature's own type is declared beside that type.
namespace Engine {
class ParticleSystem;
class Sprite;
}  // namespace Engine

namespace Trevanik {
using namespace Engine;
}

namespace Trevanik::TKUtility {

class ILoader;
namespace Status {
class Health;
}

struct BoolStringData {
  std::string text;
  bool check = false;
};

EVENT_CHANNEL(VoidEventChannelSO);
EVENT_CHANNEL(BoolEventChannelSO, bool);
EVENT_CHANNEL(IntEventChannelSO, int);
EVENT_CHANNEL(FloatEventChannelSO, float);
EVENT_CHANNEL(FloatFloatEventChannelSO, float, float);
EVENT_CHANNEL(StringEventChannelSO, const std::string&);
EVENT_CHANNEL(StringFloatEventChannelSO, const std::string&, float);
EVENT_CHANNEL(BoolStringEventChannelSO, bool, const std::string&);
EVENT_CHANNEL(IntTransformEventChannelSO, int, Transform*);
EVENT_CHANNEL(TransformEventChannelSO, Transform*);
EVENT_CHANNEL(TransformTransformEventChannelSO, Transform*, Transform*);
EVENT_CHANNEL(ObjectEventChannelSO, const Value&);
EVENT_CHANNEL(ActionEventChannelSO, Action);
EVENT_CHANNEL(StringActionEventChannelSO, const std::string&, Action);
EVENT_CHANNEL(TransformActionEventChannelSO, Transform*, Action);
EVENT_CHANNEL(TransformMultipleActionEventChannelSO, Transform*, Action, Action);
EVENT_CHANNEL(MultipleActionStringEventChannelSO, Action /*complete*/, Action /*fail*/, const std::string& /*tag*/);
EVENT_CHANNEL(AssetReferenceEventChannelSO, const AssetReference&);
EVENT_CHANNEL(HealthEventChannelSO, Status::Health*);
EVENT_CHANNEL(ParticleSystemEventChannelSO, ParticleSystem*);

REQUEST_CHANNEL(IntReturnEventChannelSO, int);
REQUEST_CHANNEL(BoolReturnEventChannelSO, bool);
REQUEST_CHANNEL(FloatReturnEventChannelSO, float);
REQUEST_CHANNEL(StringReturnEventChannelSO, std::string);
REQUEST_CHANNEL(BoolStringReturnEventChannelSO, BoolStringData);
REQUEST_CHANNEL(ObjectReturnEventChannelSO, Value);
REQUEST_CHANNEL(TransformReturnEventChannelSO, Transform*);
REQUEST_CHANNEL(HealthReturnEventChannelSO, Status::Health*);
REQUEST_CHANNEL(ILoaderReturnEventChannelSO, ILoader*);
REQUEST_CHANNEL(ParticleSystemReturnEventChannelSO, ParticleSystem*);
REQUEST_CHANNEL(AssetReferenceReturnEventChannelSO, AssetReference);
REQUEST_CHANNEL(GOReturnByAssetRefEventChannelSO, SceneObject*, const AssetReference&);
REQUEST_CHANNEL(SpriteReturnAssetRefEventChannelSO, Sprite*, const AssetReference&);

/// A channel that lives on a scene object, so a field holds it by Handle.
struct IntListEventChannelSO : Component {
  void RaiseEvent(std::vector<int>& list) { onRaiseEvent.Raise(list); }

  Event<std::vector<int>&> onRaiseEvent;
};

/// A request channel that lives on a scene object, so a field holds it by Handle.
struct IntListReturnEventChannelSO : Component {
  std::vector<int> RaiseEvent() { return onRaiseEvent.Ask({}); }

  Query<std::vector<int>> onRaiseEvent;
};

}  // namespace Trevanik::TKUtility
