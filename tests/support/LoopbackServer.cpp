#include "tests/support/LoopbackServer.h"

#include <httplib.h>

namespace Engine {

struct LoopbackServer::State {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    ++requestCounts[request.path];
    const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{"not found", 404};
    released.wait(lock, [&] { return isReleased || !reply.isHeld; });
    response.status = reply.status;
    response.set_content(reply.body, "application/octet-stream");
    if (!reply.location.empty()) response.set_header("Location", reply.location);
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::condition_variable released;
  bool isReleased = false;
  std::map<std::string, Reply> replies;
  std::map<std::string, int> requestCounts;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
  State& state = *_state;
  state.server.set_keep_alive_max_count(1);
  state.server.Get(".*", [&state](const auto& request, auto& response) { state.Answer(request, response); });
  state.port = state.server.bind_to_any_port("127.0.0.1");
  if (state.port < 0) throw std::runtime_error("cannot listen on the loopback address");
  state.thread = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  Release();
  _state->server.stop();
  _state->thread.join();
}

std::string LoopbackServer::Serve(const std::string& path, Reply reply) {
  std::scoped_lock lock(_state->mutex);
  _state->replies[path] = std::move(reply);
  return Url(path);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

void LoopbackServer::Release() {
  std::scoped_lock lock(_state->mutex);
  _state->isReleased = true;
  _state->released.notify_all();
}

int LoopbackServer::RequestCount(const std::string& path) const {
  std::scoped_lock lock(_state->mutex);
  return _state->requestCounts[path];
}

}  // namespace Engine
