/*
 * A component that shows progress as text and as a filled image, and that is reached as an ILoader
 * through an event channel instead of a direct reference.
 */
#pragma once

#include "engine/ui/Widgets.h"
#include "framework/startup/LoadCommand.h"

namespace Trevanik::TKUtility {

/// The progress scene's bar and percentage.
class SimpleLoader : public Component, public ILoader {
 public:
  void SetPercentage(float percentage) override;

 private:
  void OnEnable() override;

  Handle<Text> _loadingPercent;
  Handle<Image> _loadingImage;
  ILoaderReturnEventChannelSO* _initialLoaderRequested = nullptr;

  REFLECT(SimpleLoader, Component, FIELDS(_loadingPercent, _loadingImage, _initialLoaderRequested))
};

}  // namespace Trevanik::TKUtility
