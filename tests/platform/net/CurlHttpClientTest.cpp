/*
 * Runs the curl client against small servers on this machine and checks how each request ends:
 * answered, too large, timed out, refused, failed or cancelled. Nothing moves unless the client is
 * polled, so most tests go through RunToEnd(), which starts a request, polls it at frame pace and
 * returns the response with a count of the polls that found it running. Limits are passed with
 * each request, so one client can be asked with different timeouts or certificates.
 */
#include "platform/net/curl/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/net/HttpAddress.h"
#include "support/LoopbackServer.h"

namespace {

using engine::HttpClient;
using Outcome = HttpClient::Outcome;

struct Finished {
  HttpClient::Response response;
  // Polls that found the request still running: each is a frame that went on.
  int pollsWhileRunning = 0;
};

// Polls as a game's frames would (about 60 a second) until the request ends.
Finished RunToEnd(HttpClient& client, const std::string& url, const HttpClient::Limits& limits = {}) {
  std::optional<HttpClient::Response> response;
  client.Get(url, limits, [&](const HttpClient::Response& r) { response = r; });
  Finished finished;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(40);
  while (!response && std::chrono::steady_clock::now() < giveUp) {
    client.Poll();
    // Asked again after Poll(), since the callback may just have run: the poll that brings the
    // answer is neither counted nor followed by a sleep.
    if (!response) {
      ++finished.pollsWhileRunning;
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
  }
  // An EXPECT, as gtest's ASSERT macros cannot be used in a function that returns a value.
  EXPECT_TRUE(response.has_value()) << "the request never ended";
  if (response) finished.response = *response;
  EXPECT_EQ(client.ActiveCount(), 0u);
  return finished;
}

TEST(CurlHttpClient, AnswersCarryTheStatusAndTheBody) {
  test::LoopbackServer server;
  engine::CurlHttpClient client;
  struct Case {
    int status;
    std::string body;
  };
  // A 404 or 500 is still Answered: the outcome tells whether a reply came, the status what the
  // server said.
  for (const Case& c : {Case{200, R"({"Action":"normal"})"}, Case{404, "not here"}, Case{500, ""}}) {
    server.SetAnswer({c.status, c.body});
    const Finished finished = RunToEnd(client, server.Url("/adb?d=abc"));
    EXPECT_EQ(finished.response.outcome, Outcome::Answered) << finished.response.error;
    EXPECT_EQ(finished.response.status, c.status);
    EXPECT_EQ(finished.response.body, c.body);
  }
  EXPECT_EQ(server.DataParameters(), (std::vector<std::string>{"abc", "abc", "abc"}));
}

TEST(CurlHttpClient, ABodyOverTheCapEndsTheRequest) {
  test::LoopbackServer server;
  // 1 << 20 is 1,048,576 bytes, which must stay above the default body cap, as no limits are
  // passed here.
  server.SetAnswer({200, std::string(1 << 20, 'x')});
  engine::CurlHttpClient client;
  const Finished finished = RunToEnd(client, server.Url());
  EXPECT_EQ(finished.response.outcome, Outcome::TooLarge);
  EXPECT_TRUE(finished.response.body.empty());
}

// A server that takes the connection and never answers holds the request only until
// the timeout, while the frames go on polling.
TEST(CurlHttpClient, ASilentServerTimesOutWhileFramesGoOn) {
  test::SilentServer server;
  engine::CurlHttpClient client;
  HttpClient::Limits limits;
  limits.totalTimeoutMs = 500;
  const Finished finished = RunToEnd(client, server.Url(), limits);
  EXPECT_EQ(finished.response.outcome, Outcome::TimedOut);
  // With 16 ms of sleep a poll, 500 ms leaves room for about 31 polls; asking for more than 5
  // allows for a slow machine.
  EXPECT_GT(finished.pollsWhileRunning, 5);
}

TEST(CurlHttpClient, RefusesAddressesThatAreNotHttpsOrThisMachine) {
  engine::CurlHttpClient client;
  for (const std::string url : {"http://example.com/adb", "ftp://127.0.0.1/", "file:///etc/passwd",
                                "https://feed.honeyflick.invalid/adb", "not an address", "javascript:alert(1)"}) {
    EXPECT_EQ(RunToEnd(client, url).response.outcome, Outcome::Refused) << url;
  }
}

TEST(HttpAddress, TellsThisMachineFromOthers) {
  struct Case {
    const char* url;
    bool fetchable;
  };
  for (const Case& c :
       {Case{"https://ads.example.com/adb?d=1", true}, Case{"http://127.0.0.1:8080/", true},
        Case{"http://127.3.2.1/", true}, Case{"http://[::1]:99/", true}, Case{"http://localhost/", true},
        Case{"http://10.0.0.1/", false}, Case{"http://127.0.0.1.example.com/", false},
        Case{"http://user@127.0.0.1/", true}, Case{"http://127.0.0.1@example.com/", false},
        Case{"HTTPS://EXAMPLE.COM/", true}, Case{"https://x.invalid/", false}, Case{"https:///nohost", false}}) {
    std::string reason;
    EXPECT_EQ(engine::HttpAddress::IsFetchable(c.url, reason), c.fetchable) << c.url << ": " << reason;
  }
}

// The peer's certificate is always checked: a self-signed server is refused until the
// file of its certificate is configured as trusted.
TEST(CurlHttpClient, HttpsTrustsAConfiguredCertificateOnly) {
  test::LoopbackServer server(test::LoopbackServer::Scheme::Https);
  server.SetAnswer({200, "{}"});
  engine::CurlHttpClient client;
  // Failed and not Refused: the address is allowed, but the TLS handshake breaks off, so the
  // server counts no request.
  EXPECT_EQ(RunToEnd(client, server.Url()).response.outcome, Outcome::Failed);
  EXPECT_EQ(server.RequestCount(), 0);

  HttpClient::Limits trusting;
  trusting.extraCaFile = test::LoopbackServer::CertificateFile();
  const Finished finished = RunToEnd(client, server.Url(), trusting);
  EXPECT_EQ(finished.response.outcome, Outcome::Answered) << finished.response.error;
  EXPECT_EQ(finished.response.body, "{}");
  EXPECT_EQ(server.RequestCount(), 1);
}

// A redirect is followed only to https: an https feed cannot be led to plain http.
TEST(CurlHttpClient, ARedirectNeverLeavesHttps) {
  // A plain http address on this machine may be fetched directly, so only the redirect rule can
  // keep this server's count at zero.
  test::LoopbackServer plain;
  plain.SetAnswer({200, "plain"});
  test::LoopbackServer secure(test::LoopbackServer::Scheme::Https);
  secure.SetAnswerFor("/moved", {200, "moved"});
  HttpClient::Limits trusting;
  trusting.extraCaFile = test::LoopbackServer::CertificateFile();
  engine::CurlHttpClient client;

  secure.SetAnswer({302, "", "text/plain", secure.Url("/moved")});
  const Finished followed = RunToEnd(client, secure.Url("/adb"), trusting);
  EXPECT_EQ(followed.response.outcome, Outcome::Answered) << followed.response.error;
  EXPECT_EQ(followed.response.body, "moved");

  secure.SetAnswer({302, "", "text/plain", plain.Url("/adb")});
  const Finished refused = RunToEnd(client, secure.Url("/adb"), trusting);
  EXPECT_NE(refused.response.outcome, Outcome::Answered);
  EXPECT_EQ(plain.RequestCount(), 0);
}

TEST(CurlHttpClient, ACancelledRequestIsNeverAnswered) {
  test::SilentServer server;
  engine::CurlHttpClient client;
  bool answered = false;
  // The silent server never replies, so no answer can slip in before Cancel().
  const auto id = client.Get(server.Url(), {}, [&](const HttpClient::Response&) { answered = true; });
  client.Poll();
  client.Cancel(id);
  client.Poll();
  EXPECT_FALSE(answered);
  EXPECT_EQ(client.ActiveCount(), 0u);
}

}  // namespace
