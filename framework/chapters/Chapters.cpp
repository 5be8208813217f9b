/*
 * Finds missions in the campaign's chapter lists and checks those lists as content. A level index
 * is resolved by walking the authored chapters in order, while a randomized chapter is filled by
 * drawing authored missions one by one. Fits tests a drawn chapter against the present lists, so
 * that a stale one can be replaced before its indices are used.
 */
#include "framework/chapters/Chapters.h"

#include "engine/content/ContentCheck.h"
#include "framework/map/MapChapterDrawer.h"

namespace Trevanik::SceneLoadSystem {
namespace {

// With 3 chapters, index 7 reads chapter 2. An empty list gives index -1, on which at() throws, so
// the container's Validate asks for an entry in both lists.
int LevelCountAt(const std::vector<ChapterDataSO*>& chapters, int index) {
  return chapters.at(std::min(index, Count(chapters) - 1))->LevelCount();
}

}  // namespace

void ChapterDataSO::Validate(ContentCheck& check) const {
  check.Require(!levelDatas.empty(), "levelDatas", "at least one mission");
  for (const ChapterSourceData& source : chapterSourceDatas) {
    check.Require(!source.icons.empty(), "chapterSourceDatas", "at least one icon for each source type");
  }
  // The map's drawing is complete when every node has been drawn, and a node is drawn for a mission.
  check.InspectTemplate(chapterPrefab, [&](const SceneObject& map) {
    const auto* drawer = map.GetComponent<ChapterMap::MapChapterDrawer>();
    check.Require(drawer, "chapterPrefab", "a map with a MapChapterDrawer");
    // Without a drawer there are no nodes to compare, and NodeCount would be called on null.
    if (!drawer) return;
    check.Require(drawer->NodeCount() == LevelCount(), "levelDatas",
                  fmt::format("one mission for each node of its map {}: {} missions, {} nodes", chapterPrefab.address,
                              LevelCount(), drawer->NodeCount()));
  });
}

int ChapterOrderContainer::UniqueChapterLevelCount(int index) const { return LevelCountAt(_chapterDatas, index); }

int ChapterOrderContainer::RandomizedChapterLevelCount(int index) const {
  return LevelCountAt(_randomizedChapters, index);
}

int ChapterOrderContainer::MaxChapterMapLevelCount() const {
  int count = 0;
  for (const ChapterDataSO* chapter : _chapterDatas) count += chapter->LevelCount();
  return count;
}

LevelSceneSO* ChapterOrderContainer::GetLevel(int chapterIndex, int missionIndex) const {
  return UniqueChapter(chapterIndex)->levelDatas.at(missionIndex)->levelSO;
}

LevelSceneSO* ChapterOrderContainer::GetLevel(int levelIndex) const {
  const std::optional<RandomMapLevelData> authored = GetUniqueChapterData(levelIndex);
  const RandomMapLevelData mission = authored ? *authored : DrawMission();
  return GetLevel(mission.chapterIndex, mission.missionIndex);
}

// With chapters of 3 and 4 missions, index 5 fails the first test, becomes 5 - 3 = 2 and gives
// chapter 1, mission 2. Index 7 is still not placed after both chapters and gives nothing.
std::optional<RandomMapLevelData> ChapterOrderContainer::GetUniqueChapterData(int levelIndex) const {
  for (int chapter = 0; chapter < Count(_chapterDatas); ++chapter) {
    if (levelIndex < UniqueChapterLevelCount(chapter)) return RandomMapLevelData{chapter, levelIndex};
    levelIndex -= UniqueChapterLevelCount(chapter);
  }
  return std::nullopt;
}

RandomChapterData ChapterOrderContainer::GetRandomChapterData() const {
  RandomChapterData chapter{Random::Range(0, Count(_randomizedChapters))};
  for (int i = 0; i < RandomizedChapterLevelCount(chapter.randomChapterIndex); ++i) {
    chapter.randomMapLevelDatas.push_back(DrawMission());
  }
  return chapter;
}

// The chapter is drawn before the mission, so a mission of a short chapter comes up more often
// than one of a long chapter.
RandomMapLevelData ChapterOrderContainer::DrawMission() const {
  const int chapter = Random::Range(0, Count(_chapterDatas));
  return {chapter, Random::Range(0, UniqueChapterLevelCount(chapter))};
}

// Both checks test the index first: UniqueChapter throws on a bad one, and
// RandomizedChapterLevelCount would take one past the end for the last look.
bool ChapterOrderContainer::Fits(const RandomChapterData& chapter) const {
  const auto& missions = chapter.randomMapLevelDatas;
  const auto exists = [this](const RandomMapLevelData& mission) {
    return IsIndexOf(_chapterDatas, mission.chapterIndex) &&
           IsIndexOf(UniqueChapter(mission.chapterIndex)->levelDatas, mission.missionIndex);
  };
  return IsIndexOf(_randomizedChapters, chapter.randomChapterIndex) &&
         Count(missions) == RandomizedChapterLevelCount(chapter.randomChapterIndex) &&
         std::all_of(missions.begin(), missions.end(), exists);
}

// An unknown chapter or source type gives null; of two entries for one type, the first is used.
Sprite* ChapterOrderContainer::GetChapterSourceRandomIcon(int chapterIndex, const SourceTypeSO* sourceType) const {
  if (!IsIndexOf(_chapterDatas, chapterIndex)) return nullptr;
  for (const ChapterSourceData& source : UniqueChapter(chapterIndex)->chapterSourceDatas) {
    if (SameGuid(source.sourceType, sourceType)) return source.RandomIcon();
  }
  return nullptr;
}

void ChapterOrderContainer::Validate(ContentCheck& check) const {
  check.Require(!_chapterDatas.empty(), "_chapterDatas", "at least one chapter");
  check.Require(!_randomizedChapters.empty(), "_randomizedChapters", "at least one look");
}

}  // namespace Trevanik::SceneLoadSystem
