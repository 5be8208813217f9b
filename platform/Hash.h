#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// The MD5 sum of the bytes, in 32 lowercase hexadecimal digits: a file's version, not a protection against anyone.
std::string Md5Text(std::string_view bytes);

}  // namespace Platform
