#pragma once

#include "framework/currency/Currency.h"
#include "framework/identity/Source.h"
#include "framework/scenes/LevelSceneSO.h"

namespace Trevanik::SceneLoadSystem {

/// One mission of a chapter: its level, and its node's three looks on the map.
class MapLevelDataSO : public Asset {
 public:
  LevelSceneSO* levelSO = nullptr;
  Sprite* incompleteIcon = nullptr;
  Sprite* completeIcon = nullptr;
  Sprite* currentIcon = nullptr;

  REFLECT(MapLevelDataSO, Asset, FIELDS(levelSO, incompleteIcon, completeIcon, currentIcon))
};

/// Who waits at the end of a chapter.
class BossInfoDataSO : public Asset {
 public:
  std::string bossName;
  Handle<Sprite> bossIcon;
  std::string description;
  PricingData rewardData;

  REFLECT(BossInfoDataSO, Asset, FIELDS(bossName, bossIcon, description, rewardData))
};

/// The icons that stand for one type of unit in a chapter.
struct ChapterSourceData {
  Sprite* RandomIcon() const { return Random::Pick(icons); }

  SourceTypeSO* sourceType = nullptr;
  std::vector<Sprite*> icons;

  RECORD(FIELDS(sourceType, icons))
};

/// A run of missions that share a map.
class ChapterDataSO : public Asset {
 public:
  int LevelCount() const { return Count(levelDatas); }
  void Validate(ContentCheck& check) const override;

  AssetReference chapterPrefab;  ///< The map, with exactly one node for each mission.
  std::string chapterName;
  Handle<Sprite> backgroundImage;
  Handle<BossInfoDataSO> bossInfo;
  std::vector<MapLevelDataSO*> levelDatas;
  std::vector<ChapterSourceData> chapterSourceDatas;

  REFLECT(ChapterDataSO, Asset,
          FIELDS(chapterPrefab, chapterName, backgroundImage, bossInfo, levelDatas, chapterSourceDatas))
};

/// Where a mission stands among the authored chapters.
struct RandomMapLevelData {
  int chapterIndex = 0;
  int missionIndex = 0;

  RECORD(FIELDS(chapterIndex, missionIndex))
};

/// A randomized chapter: one of the looks, filled with missions drawn from the authored chapters.
struct RandomChapterData {
  int randomChapterIndex = 0;
  int missionIndex = 0;  ///< Always 0: the ChapterLevelController counts the missions.
  std::vector<RandomMapLevelData> randomMapLevelDatas;

  RECORD(FIELDS(randomChapterIndex, missionIndex, randomMapLevelDatas))
};

/// The campaign: the authored chapters in order, and the looks of the randomized ones that follow without end.
class ChapterOrderContainer : public Asset {
 public:
  ChapterDataSO* UniqueChapter(int index) const { return _chapterDatas.at(index); }
  ChapterDataSO* RandomizedChapter(int index) const { return _randomizedChapters.at(index); }
  /// An index past the end means the last chapter.
  int UniqueChapterLevelCount(int index) const;
  int RandomizedChapterLevelCount(int index) const;
  /// The number of authored missions.
  int MaxChapterMapLevelCount() const;

  LevelSceneSO* GetLevel(int chapterIndex, int missionIndex) const;
  /// By its place among all authored missions; beyond them, one at random.
  LevelSceneSO* GetLevel(int levelIndex) const;
  /// The chapter and mission of a level index; nothing beyond the authored missions.
  std::optional<RandomMapLevelData> GetUniqueChapterData(int levelIndex) const;
  /// Draws a new randomized chapter. Missions may repeat.
  RandomChapterData GetRandomChapterData() const;
  /// Whether a drawn chapter, perhaps saved by an earlier version, fits the chapters as they are now.
  bool Fits(const RandomChapterData& chapter) const;
  Sprite* GetChapterSourceRandomIcon(int chapterIndex, const SourceTypeSO* sourceType) const;

  void Validate(ContentCheck& check) const override;

 private:
  RandomMapLevelData DrawMission() const;

  std::vector<ChapterDataSO*> _chapterDatas;
  std::vector<ChapterDataSO*> _randomizedChapters;

  REFLECT(ChapterOrderContainer, Asset, FIELDS(_chapterDatas, _randomizedChapters))
};

EVENT_CHANNEL(ChapterDataIntEventChannelSO, ChapterDataSO*, int /*missionIndex*/);

}  // namespace Trevanik::SceneLoadSystem
