#pragma once

#include "framework/Framework.h"

namespace Trevanik::TKUtility {

/// Replaces a blank id by a new 36-character GUID.
void EnsureId(std::string& id);

/// An asset that saves refer to by a GUID, which must never change once it has shipped. It is the asset's name unless
/// content gives another, as it must when it renames one.
class IdentifiedAsset : public Asset {
 public:
  const std::string& Guid() const { return _guid.empty() ? Name() : _guid; }
  void Validate(ContentCheck& check) const override;

 private:
  /// GUIDs need only differ among the assets of one kind.
  virtual std::string GuidKind() const = 0;

  std::string _guid;

  REFLECT(IdentifiedAsset, Asset, FIELDS(_guid))
};

/// The base of assets that name a kind of thing: an item type, a currency, a unit type.
class IDSO : public IdentifiedAsset {
  std::string GuidKind() const override;
};

/// The base of items and other assets that are looked up by GUID alone, whatever their class.
class SerializableDataAsset : public IdentifiedAsset {
  std::string GuidKind() const override { return "GUID"; }
};

/// An identified asset with a designer's note.
class DescriptionBaseSO : public SerializableDataAsset {
 public:
  std::string description;

  REFLECT(DescriptionBaseSO, SerializableDataAsset, FIELDS(description))
};

/// Whether two assets denote the same thing. Null matches nothing, not even null.
inline bool SameGuid(const IdentifiedAsset* a, const IdentifiedAsset* b) { return a && b && a->Guid() == b->Guid(); }

/// The run's assets of type T by their key, gathered on first use: an identified asset's GUID, another's `ID()`. Of
/// two with one key the first is kept; keys that content does not already hold unique are reported.
template <class T>
class IdLookup {
 public:
  IdLookup() {
    for (T* asset : Assets::All<T>()) Enter(asset);
  }

  static const OrderedMap<std::string, T*>& All() { return PerRun<IdLookup>()._assets; }
  /// Null for an unknown key.
  static T* Find(std::string_view key) { return All().GetOr(key); }

 private:
  static const std::string& KeyOf(const T& asset) {
    if constexpr (std::is_base_of_v<IdentifiedAsset, T>) {
      return asset.Guid();
    } else {
      return asset.ID();
    }
  }

  void Enter(T* asset) {
    if (const T* kept = _assets.GetOr(KeyOf(*asset))) {
      if constexpr (!std::is_base_of_v<IdentifiedAsset, T>) {
        Log::Error("Looks like there's a duplicate Quillmark.UI.InventorySystem ID for objects: {0} and {1}",
                   kept->Name(), asset->Name());
      }
      return;
    }
    _assets[KeyOf(*asset)] = asset;
  }

  OrderedMap<std::string, T*> _assets;
};

}  // namespace Trevanik::TKUtility
