#pragma once

#include "framework/Framework.h"

namespace Trevanik::SceneLoadSystem {

enum class LevelType { Simple, Bounty };
ENUM_NAMES(LevelType, Simple, Bounty);

/// What the map shows about a kind of mission.
class LevelTypeSO : public Asset {
 public:
  Handle<Sprite> icon;

  REFLECT(LevelTypeSO, Asset, FIELDS(icon))
};

/// A playable level: its scene, and the template of the environment that it is played in.
class LevelSceneSO : public Asset {
 public:
  void Validate(ContentCheck& check) const override;

  AssetReference levelRef;
  AssetReference environmentRef;  ///< When empty, the previous level's stays.
  Handle<LevelTypeSO> levelTypeSO;

  REFLECT(LevelSceneSO, Asset, FIELDS(levelRef, environmentRef, levelTypeSO))
};

/// A flat list of levels that can be played in one of several named orders.
class MultipleLevelSceneSO : public Asset {
 public:
  struct IndexedLevelScene {
    std::string key;
    std::vector<int> indexes;

    RECORD(FIELDS(key, indexes))
  };

  LevelSceneSO* GetLevelScene(int index) const;

  std::string levelIndexKey = "A";  ///< "A", or a key that no order has, means the list's own order.
  std::vector<IndexedLevelScene> indexedLevelScenes;

 private:
  std::vector<LevelSceneSO*> _levelChanels;

  REFLECT(MultipleLevelSceneSO, Asset, FIELDS(_levelChanels, levelIndexKey, indexedLevelScenes))
};

/// A component that remembers what type of level is being played.
class LevelTypeListener : public Component {
 public:
  LevelType GetLevelType() const { return _levelType; }
  virtual void SetLevelType(LevelType levelType) { _levelType = levelType; }

 protected:
  LevelType _levelType = LevelType::Simple;

  REFLECT(LevelTypeListener, Component, FIELDS(_levelType))
};

EVENT_CHANNEL(LevelLoadEventChannelSO, LevelSceneSO*, bool /*showLoadingScreen*/, bool /*fadeScreen*/);
EVENT_CHANNEL(LevelTypeEventChannelSO, LevelType);
REQUEST_CHANNEL_OR(LevelTypeReturnEventChannelSO, LevelType::Simple, LevelType);

}  // namespace Trevanik::SceneLoadSystem
