#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A key and its certificate, made for one test and held as PEM text. Certificates are valid for an hour.
struct TestCertificate {
  /// One that may sign others.
  static TestCertificate Authority(std::string_view name);
  /// A server's for `address` (an IP address), signed by its own key.
  static TestCertificate SelfSigned(std::string_view address);
  /// A server's for `address`, signed by this authority.
  TestCertificate Issue(std::string_view address) const;

  std::string certificate;
  std::string key;
};

}  // namespace Engine
