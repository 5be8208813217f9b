#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct HttpRequest {
  std::string url;
  double timeoutSeconds = 30;
  size_t maxBytes = 4 << 20;
};

struct HttpResponse {
  bool Succeeded() const { return error.empty(); }

  int status = 0;     ///< 0 when the server never answered.
  std::string error;  ///< Also set for a status of 400 and up.
  std::string body;
};

/// True for an http or https address.
bool IsWebAddress(std::string_view url);

/// Fetches http and https addresses, and nothing else, in the background.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  HttpClient();
  ~HttpClient();

  /// Calls back exactly once, from a later Poll, unless CancelAll comes first.
  void Get(HttpRequest request, Callback onDone);
  void CancelAll();

  /// Counts `seconds` against the time-outs and delivers what has finished. With `wait`, it spends up to that long on
  /// open transfers, so that a simulated clock cannot outrun a real server.
  void Poll(double seconds, bool wait);

  bool isOffline = false;  ///< Fails every request.
  /// A PEM file of the certificate authorities that HTTPS trusts. Empty trusts the system's.
  std::string trustedAuthorities;

 private:
  struct Transfer;
  struct Session;

  void Pump(double waitSeconds);

  std::unique_ptr<Session> _session;
  std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace Platform
