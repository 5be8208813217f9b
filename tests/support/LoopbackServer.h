#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

/// An HTTP or HTTPS server on this machine that answers as it is told: well, late, wrongly or never.
class LoopbackServer {
 public:
  /// PEM files of the certificate that the server shows, and of its key.
  struct Tls {
    std::filesystem::path certificate;
    std::filesystem::path key;
  };

  struct Reply {
    std::string body;
    int status = 200;
    bool isHeld = false;  ///< Until Release().
    std::string location;
  };

  /// Serves HTTPS when it is given a certificate.
  explicit LoopbackServer(const std::optional<Tls>& tls = std::nullopt);
  ~LoopbackServer();

  /// Gives the path's address. Any other path is answered with 404.
  std::string Serve(const std::string& path, Reply reply);
  std::string Url(const std::string& path = {}) const;
  void Release();
  int RequestCount(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace Engine
