#pragma once

#include "game/level/util/AssetRefPool.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Trevanik::Kestrum::Guidance {

/// An arrow that hangs over a unit and points at it.
class GuidanceArrow : public Pooled<GuidanceArrow> {
 public:
  void Setup(Transform* pointToPlace, Transform* target);

 private:
  void LateUpdate() override;

  Handle<Transform> _arrowBody;
  Handle<Transform> _target;

  REFLECT(GuidanceArrow, Component, FIELDS(_arrowBody))
};

/// A line on the screen that says what to do.
class GuidanceText : public Pooled<GuidanceText> {
 public:
  void Setup(const std::string& guidance);

 private:
  Handle<Text> _guidanceText;

  REFLECT(GuidanceText, Component, FIELDS(_guidanceText))
};

REQUEST_CHANNEL(GuidanceArrowReturnEventChannelSO, GuidanceArrow*);
REQUEST_CHANNEL(GuidanceTextReturnEventChannelSO, GuidanceText*);

/// Pools arrows, and never takes one from its user.
class GuidanceArrowPool : public AssetRefPool<GuidanceArrow> {
 public:
  GuidanceArrowPool() : AssetRefPool(1, 5) {}

 private:
  void OnObjectRelease(GuidanceArrow& arrow) override;
  bool Recycles() const override { return false; }
};

/// Pools texts under a place on the canvas. When it is full the oldest text gives way.
class GuidanceTextPool : public NoticePool<GuidanceText> {
 public:
  GuidanceTextPool() : NoticePool(1, 5) {}
};

/// Answers requests for an arrow.
class GuidanceArrowManager : public Component {
  void OnEnable() override;

  Handle<GuidanceArrowPool> _guidanceArrowPool;
  GuidanceArrowReturnEventChannelSO* _onGuidanceArrowRequested = nullptr;

  REFLECT(GuidanceArrowManager, Component, FIELDS(_guidanceArrowPool, _onGuidanceArrowRequested))
};

/// Answers requests for a text.
class GuidanceTextManager : public Component {
 public:
  /// Shows a text that stays until newer ones push it out.
  void OnGuidanceTextShow(const std::string& guidance) { _guidanceTextPool->OnObjectRequested()->Setup(guidance); }

 private:
  void OnEnable() override;

  Handle<GuidanceTextPool> _guidanceTextPool;
  GuidanceTextReturnEventChannelSO* _onGuidanceTextRequested = nullptr;

  REFLECT(GuidanceTextManager, Component, FIELDS(_guidanceTextPool, _onGuidanceTextRequested))
};

/// Records how long a text should stay. It hides nothing itself.
class GuidanceTextHider : public Component {
 public:
  void Activate(float timeToHide) { _timeToHide = timeToHide; }

 private:
  float _timeToHide = 1;

  REFLECT(GuidanceTextHider, Component, FIELDS(_timeToHide), METHODS(Activate))
};

/// Shows a sample text when H is pressed.
class GuidanceTextTester : public Component {
  void Update() override;

  Handle<GuidanceTextManager> _guidanceTextManager;

  REFLECT(GuidanceTextTester, Component, FIELDS(_guidanceTextManager))
};

}  // namespace Trevanik::Kestrum::Guidance
