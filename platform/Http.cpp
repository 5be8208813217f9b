/*
 * Runs HTTP requests on libcurl's multi interface without a thread of its own. Get puts a Transfer
 * in the list, and Poll pumps libcurl, applies the time-outs and hands finished transfers to their
 * callbacks. A transfer counts as finished when its easy handle is null, which also holds for one
 * refused before it was opened. All progress and all callbacks therefore depend on Poll being
 * called.
 */
#include "platform/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace Platform {

bool IsWebAddress(std::string_view url) {
  const auto hasScheme = [&](std::string_view scheme) {
    return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
  };
  const bool isPrintable = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < ' '; });
  return isPrintable && (hasScheme("http://") || hasScheme("https://"));
}

/// libcurl's state, made at the first request.
struct HttpClient::Session {
  Session() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~Session() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  CURLM* multi;
};

struct HttpClient::Transfer {
  ~Transfer() { Close(); }

  void Open(CURLM* session, const std::string& trustedAuthorities) {
    easy = curl_easy_init();
    // Even without a handle the transfer stays listed, so its callback gets the error from Poll.
    if (!easy) return Finish("Cannot start the request");
    multi = session;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects get the same limit as the first address, so that a server cannot lead the request
    // to another scheme.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!trustedAuthorities.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, trustedAuthorities.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // libcurl keeps these pointers to the transfer. They hold while the list grows, because it
    // stores unique_ptrs and the transfers themselves do not move.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_multi_add_handle(multi, easy);
  }

  static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* target) {
    auto& self = *static_cast<Transfer*>(target);
    // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which Complete
    // reports as too large. A body of exactly maxBytes still passes.
    if (self.response.body.size() + count > self.request.maxBytes) return 0;
    self.response.body.append(bytes, count);
    return count;
  }

  void Complete(CURLcode result) {
    long status = 0;
    // Read before Finish, which frees the handle. A 404 ends with the error "HTTP 404" and keeps
    // its body.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (result == CURLE_WRITE_ERROR) return Finish("The answer is too large");
    if (result != CURLE_OK) return Finish(curl_easy_strerror(result));
    Finish(status >= 400 ? fmt::format("HTTP {}", status) : "");
  }

  void Finish(std::string error) {
    response.error = std::move(error);
    Close();
  }

  // May be called again, as the destructor does after Finish. The handle has to leave the multi
  // handle before it is cleaned up.
  void Close() {
    if (!easy) return;
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(std::exchange(easy, nullptr));
  }

  bool IsOpen() const { return easy != nullptr; }

  HttpRequest request;
  Callback onDone;
  HttpResponse response;
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
};

HttpClient::HttpClient() = default;
// Stands here, where Transfer and Session are complete. _transfers is declared last and so
// destroyed first, while the multi handle that its transfers detach from still exists.
HttpClient::~HttpClient() = default;

void HttpClient::Get(HttpRequest request, Callback onDone) {
  Transfer& transfer = *_transfers.emplace_back(std::make_unique<Transfer>());
  transfer.request = std::move(request);
  transfer.onDone = std::move(onDone);
  if (!IsWebAddress(transfer.request.url)) return transfer.Finish("Not a web address");
  if (isOffline) return transfer.Finish("No connection");
  if (!_session) _session = std::make_unique<Session>();
  transfer.Open(_session->multi, trustedAuthorities);
}

// Destroying the transfers closes their handles without calling back.
void HttpClient::CancelAll() { _transfers.clear(); }

void HttpClient::Poll(double seconds, bool wait) {
  if (_transfers.empty()) return;
  // Pumped ahead of the time-outs, so an answer that arrives in this very call still counts.
  if (_session) Pump(wait ? seconds : 0);
  for (const auto& transfer : _transfers) {
    transfer->request.timeoutSeconds -= seconds;
    if (transfer->IsOpen() && transfer->request.timeoutSeconds <= 0) transfer->Finish("Request timeout");
  }

  // One at a time, since a callback may add requests, cancel them all or throw.
  for (size_t left = _transfers.size(); left > 0; --left) {
    const auto next = std::find_if(_transfers.begin(), _transfers.end(), [](auto& each) { return !each->IsOpen(); });
    if (next == _transfers.end()) return;
    // Out of the list before the call: CancelAll inside the callback cannot destroy it, and a
    // throw cannot make it be delivered twice.
    const std::unique_ptr<Transfer> done = std::move(*next);
    _transfers.erase(next);
    if (done->onDone) done->onDone(done->response);
  }
}

void HttpClient::Pump(double waitSeconds) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + duration<double>(waitSeconds);
  int running = 0;
  // With a wait of 0 the deadline has passed after one round, so a real device does not block
  // here.
  while (curl_multi_perform(_session->multi, &running) == CURLM_OK && running > 0 && steady_clock::now() < deadline) {
    curl_multi_poll(_session->multi, nullptr, 0, 1, nullptr);
  }

  int queued = 0;
  while (const CURLMsg* message = curl_multi_info_read(_session->multi, &queued)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The result is passed by value, since Complete removes the handle and the message is not
    // valid after that.
    if (message->msg == CURLMSG_DONE) transfer->Complete(message->data.result);
  }
}

}  // namespace Platform
