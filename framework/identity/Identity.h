#pragma once

#include "framework/Framework.h"

namespace Trevanik::TKUtility {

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

/// The asset of that type with that GUID, or null. Searches every asset: not for use each frame.
template <class T>
T* FindByGuid(std::string_view guid) {
  for (T* asset : Assets::All<T>()) {
    if (asset->Guid() == guid) return asset;
  }
  return nullptr;
}

}  // namespace Trevanik::TKUtility
