/*
 * Serves scripted replies from a background thread, over a port that the system picks. Tests set
 * replies and read counts on their own thread while requests are answered on the server's, so both
 * sides go through one mutex. A held reply blocks its request until the release, which the
 * destructor also triggers.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

namespace Engine {

// The mutex guards the replies, the counts and the release flag. The server, scheme and port are
// set before the thread starts.
struct LoopbackServer::State {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Counted before the wait, so a test can see a held request arrive.
    ++requestCounts[request.path];
    // A copy, because the wait gives up the mutex and Serve() may replace the entry meanwhile.
    const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{"not found", 404};
    released.wait(lock, [&] { return isReleased || !reply.isHeld; });
    response.status = reply.status;
    response.set_content(reply.body, "application/octet-stream");
    if (!reply.location.empty()) response.set_header("Location", reply.location);
  }

  std::unique_ptr<httplib::Server> server;
  std::string scheme = "http";
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::condition_variable released;
  bool isReleased = false;
  std::map<std::string, Reply> replies;
  std::map<std::string, int> requestCounts;
};

LoopbackServer::LoopbackServer(const std::optional<Tls>& tls) : _state(std::make_unique<State>()) {
  State& state = *_state;
  if (tls) {
    state.server = std::make_unique<httplib::SSLServer>(tls->certificate.c_str(), tls->key.c_str());
    state.scheme = "https";
  } else {
    state.server = std::make_unique<httplib::Server>();
  }
  httplib::Server& server = *state.server;
  if (!server.is_valid()) throw std::runtime_error("cannot serve with that certificate");
  // One request per connection, so no idle connection lingers when the server stops.
  server.set_keep_alive_max_count(1);
  server.Get(".*", [&state](const auto& request, auto& response) { state.Answer(request, response); });
  // Binding before the thread starts makes the port known to Url() as soon as the constructor
  // returns.
  state.port = server.bind_to_any_port("127.0.0.1");
  if (state.port < 0) throw std::runtime_error("cannot listen on the loopback address");
  state.thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Held requests must be let go first, or their handlers would keep the server's thread from
  // ending and join() would hang.
  Release();
  _state->server->stop();
  _state->thread.join();
}

std::string LoopbackServer::Serve(const std::string& path, Reply reply) {
  std::scoped_lock lock(_state->mutex);
  _state->replies[path] = std::move(reply);
  return Url(path);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return _state->scheme + "://127.0.0.1:" + std::to_string(_state->port) + path;
}

void LoopbackServer::Release() {
  std::scoped_lock lock(_state->mutex);
  // This stays set, so replies held later are answered at once.
  _state->isReleased = true;
  _state->released.notify_all();
}

int LoopbackServer::RequestCount(const std::string& path) const {
  std::scoped_lock lock(_state->mutex);
  // A path that was not requested gets an entry of 0 here, which is why reading takes the lock
  // too.
  return _state->requestCounts[path];
}

}  // namespace Engine
