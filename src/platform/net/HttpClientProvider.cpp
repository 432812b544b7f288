/*
 * Hands out the web client of the installed maker, or one that refuses each request when there is
 * no maker or it returns null, so Make's callers need no null check. The refusing client logs in
 * Get and calls Done from Poll.
 */
#include "platform/net/HttpClientProvider.h"

#include <utility>
#include <vector>

#include "platform/core/LogStream.h"

namespace engine {

namespace {

// Answers every request, at the next poll, as refused.
class NoHttpClient final : public HttpClient {
 public:
  RequestId Get(const std::string& url, const Limits&, Done done) override {
    LogStream::Emit(LogType::Error, "Web request to " + url + " refused: the program installed no web client");
    _refused.push_back({++_lastId, std::move(done)});
    return _lastId;
  }
  void Cancel(RequestId id) override {
    std::erase_if(_refused, [id](const auto& r) { return r.first == id; });
  }
  void Poll() override {
    // Taken out first, since a Done may call Get and grow the vector under the loop; that new
    // request then waits for the next Poll.
    auto refused = std::move(_refused);
    _refused.clear();
    for (auto& [id, done] : refused)
      if (done) done({Outcome::Refused, 0, {}, "no web client"});
  }
  size_t ActiveCount() const override { return _refused.size(); }

 private:
  RequestId _lastId = 0;
  std::vector<std::pair<RequestId, Done>> _refused;
};

}  // namespace

std::shared_ptr<HttpClient> HttpClientProvider::Make() {
  if (const Maker& make = InstalledMaker())
    if (std::shared_ptr<HttpClient> client = make()) return client;
  return std::make_shared<NoHttpClient>();
}

}  // namespace engine
