#pragma once

#include <memory>
#include <string>

namespace Engine {

/// An HTTP server on this machine that answers as it is told: well, late, wrongly or never.
class LoopbackServer {
 public:
  struct Reply {
    std::string body;
    int status = 200;
    bool isHeld = false;  ///< Until Release().
    std::string location;
  };

  LoopbackServer();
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
