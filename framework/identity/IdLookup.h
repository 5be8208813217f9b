#pragma once

#include "framework/Framework.h"

namespace Trevanik::TKUtility {

/// Replaces a blank id by a new 36-character GUID.
void EnsureId(std::string& id);

/// The run's assets of type T by their `ID()`, gathered on first use. Of two with one id, the first is kept.
template <class T>
class IdLookup {
 public:
  IdLookup() {
    for (T* asset : Assets::All<T>()) Enter(asset);
  }

  static const OrderedMap<std::string, T*>& All() { return PerRun<IdLookup>()._assets; }
  static T* Find(std::string_view id) { return All().GetOr(id); }

 private:
  void Enter(T* asset) {
    if (const T* kept = _assets.GetOr(asset->ID())) {
      return Log::Error("Looks like there's a duplicate Quillmark.UI.InventorySystem ID for objects: {0} and {1}",
                        kept->Name(), asset->Name());
    }
    _assets[asset->ID()] = asset;
  }

  OrderedMap<std::string, T*> _assets;
};

}  // namespace Trevanik::TKUtility
