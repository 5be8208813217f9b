#pragma once

#include <map>

#include "sdk/ads/Formats.h"
#include "sdk/core/ModuleDebugger.h"

namespace OrvalleGames::ZorrinModule {

/// The ad module's page of the debug panel: each format's state and last records, and buttons to load and show it.
class ZorrinDebugger : public ModuleDebugger {
 private:
  /// A format's options: their names share a prefix, and their priorities count from a base.
  struct Block {
    AdFormat format;
    std::string prefix;
    int base;
  };
  struct LastRecords {
    AdRecord load;
    AdRevenueRecord revenue;
  };

  void InitializeRequiredParameters() override;
  void InitializeOptionalParameters() override;

  template <class Contract>
  void AddBlock(const Block& block, AdFacade<Contract>& ad, int firstState);
  void AddRecordViews(const Block& block);
  void AddCapViews(const Block& block, const CappedAd& ad);
  void AddViewButtons(const Block& block, PartialScreenAd& ad);
  void AddSettingViews();
  void Show(AdFormat format, IAd& ad) const;

  std::string _testTag;  ///< The placement of every show from this page.
  std::map<AdFormat, LastRecords> _last;
};

}  // namespace OrvalleGames::ZorrinModule
