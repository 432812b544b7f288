/*
 * Gives network tests two local peers, one that answers and one that stays silent. The answering
 * server listens on its own thread, where a single handler records each GET and picks the reply.
 * Tests change answers and read the records from their own thread, so one mutex guards both. The
 * silent one is a bare listening socket with no thread at all.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace test {

std::string LoopbackServer::CertificateFile() { return std::string(HF_TEST_DATA_DIR) + "/feed/loopback-cert.pem"; }

LoopbackServer::LoopbackServer(Scheme scheme) : _scheme(scheme) {
  if (scheme == Scheme::Https) {
    const std::string key = std::string(HF_TEST_DATA_DIR) + "/feed/loopback-key.pem";
    _server = std::make_unique<httplib::SSLServer>(CertificateFile().c_str(), key.c_str());
  } else {
    _server = std::make_unique<httplib::Server>();
  }
  // The pattern matches any path, so unknown paths get the general answer too.
  _server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    Answer answer;
    {
      std::lock_guard lock(_mutex);
      _paths.push_back(request.path);
      if (request.has_param("d")) _data.push_back(request.get_param_value("d"));
      answer = _answer;
      // A path's own answer replaces the general one. The loop runs to the end, so if a path was
      // set twice the later entry wins.
      for (const auto& [path, byPath] : _answers)
        if (path == request.path) answer = byPath;
    }
    // The answer is a copy, so the reply is filled in without holding the lock.
    response.status = answer.status;
    if (!answer.location.empty()) response.set_header("Location", answer.location);
    response.set_content(answer.body, answer.contentType.c_str());
  });
  // A client that gives up on the handshake holds a worker no longer than this.
  _server->set_read_timeout(0, 300000);
  _server->set_keep_alive_timeout(1);
  // Binding comes before the thread starts, so the port is already known to Url() when the
  // constructor returns.
  _port = _server->bind_to_any_port("127.0.0.1");
  if (_port <= 0) throw std::runtime_error("the loopback server found no port");
  _thread = std::thread([this] { _server->listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() {
  // Stopping makes the listen call return; joining first would wait forever. The join also keeps
  // the handler from outliving the members it uses.
  _server->stop();
  if (_thread.joinable()) _thread.join();
}

void LoopbackServer::SetAnswer(Answer answer) {
  std::lock_guard lock(_mutex);
  _answer = std::move(answer);
}

void LoopbackServer::SetAnswerFor(const std::string& path, Answer answer) {
  std::lock_guard lock(_mutex);
  _answers.emplace_back(path, std::move(answer));
}

std::string LoopbackServer::Url(const std::string& path) const {
  return std::string(_scheme == Scheme::Https ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<std::string> LoopbackServer::DataParameters() const {
  std::lock_guard lock(_mutex);
  return _data;
}

std::vector<std::string> LoopbackServer::Paths() const {
  std::lock_guard lock(_mutex);
  return _paths;
}

int LoopbackServer::RequestCount() const {
  std::lock_guard lock(_mutex);
  // Counts every request, while DataParameters() holds only those that carried "d", so the two
  // sizes can differ.
  return static_cast<int>(_paths.size());
}

SilentServer::SilentServer() {
  _socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The steps run in order and stop at the first failure. The port was left at 0, so bind lets the
  // system choose one and getsockname then reads it back. Nothing ever calls accept; up to about 8
  // finished connections wait in the queue.
  if (_socket < 0 || ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(_socket, 8) != 0 || ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("the silent server found no port");
  // The port comes back in network byte order and must be converted before it goes into a URL.
  _port = ntohs(address.sin_port);
}

SilentServer::~SilentServer() {
  if (_socket >= 0) ::close(_socket);
}

std::string SilentServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_port) + path;
}

}  // namespace test
