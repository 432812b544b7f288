// What a frame pays for the house-ad feed while its request waits on a server that took
// the connection and says nothing: one poll of the web client. A frame at 60 a second
// has 16.7 ms; the poll must cost a small part of it.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "platform/net/curl/CurlHttpClient.h"

namespace {

// A port on 127.0.0.1 the system accepts connections on and nobody answers.
class SilentPort {
 public:
  SilentPort() {
    _socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(_socket, 8);
    ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
  }
  ~SilentPort() { ::close(_socket); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/adb"; }

 private:
  int _socket = -1;
  int _port = 0;
};

void PollWhileTheServerIsSilent(benchmark::State& state) {
  SilentPort server;
  engine::CurlHttpClient client;
  engine::HttpClient::Limits limits;
  limits.totalTimeoutMs = 600000;
  client.Get(server.Url(), limits, [](const engine::HttpClient::Response&) {});
  for (int i = 0; i < 20; ++i) client.Poll();  // connected and waiting
  for (auto _ : state) client.Poll();
  if (client.ActiveCount() != 1) state.SkipWithError("the request ended");
}
BENCHMARK(PollWhileTheServerIsSilent);

}  // namespace

BENCHMARK_MAIN();
