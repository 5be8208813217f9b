#pragma once

#include "engine/content/Reader.h"
#include "sdk/core/store/Kobbin.h"

namespace OrvalleGames::KobbinModule {

/// An entry that the owner reads as a T, and writes as ToValue writes one.
template <class T>
StoredEntry Stored(std::string key) {
  return {std::move(key), [](const Node& value, Reader& reader) {
            T loaded{};
            CodecOf<T>().load(&loaded, CodecOf<T>().written(value, {}, Value(), reader));
            return ToValue(loaded);
          }};
}

}  // namespace OrvalleGames::KobbinModule
