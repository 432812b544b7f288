#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace test {

// A web server of the test's own on 127.0.0.1 and a free port, http or (with the
// fixture certificate of tests/data/feed) https, answering every GET with what the test
// set. It remembers the query parameter "d" of each request. Stopped when it goes.
class LoopbackServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    // Sent as the Location header (with a 3xx status, a redirect).
    std::string location = {};
  };
  enum class Scheme { Http, Https };

  explicit LoopbackServer(Scheme scheme = Scheme::Http);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void SetAnswer(Answer answer);
  // Answers by path instead (a page's pictures).
  void SetAnswerFor(const std::string& path, Answer answer);

  int Port() const { return _port; }
  // "http://127.0.0.1:port" + path.
  std::string Url(const std::string& path = "/") const;
  std::vector<std::string> DataParameters() const;
  std::vector<std::string> Paths() const;
  int RequestCount() const;

  // The certificate that signs the https server's own: what a client must trust.
  static std::string CertificateFile();

 private:
  std::unique_ptr<httplib::Server> _server;
  std::thread _thread;
  Scheme _scheme;
  int _port = 0;
  mutable std::mutex _mutex;
  Answer _answer;
  std::vector<std::pair<std::string, Answer>> _answers;
  std::vector<std::string> _data;
  std::vector<std::string> _paths;
};

// A port on 127.0.0.1 that takes connections (the system completes them) and never
// says a word: a server that hangs.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  std::string Url(const std::string& path = "/") const;

 private:
  int _socket = -1;
  int _port = 0;
};

}  // namespace test
