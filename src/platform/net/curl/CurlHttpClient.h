#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

typedef void CURLM;
typedef void CURL;

namespace engine {

// The web client on libcurl's multi interface: each Poll performs what the sockets
// allow right now and returns, so requests run beside the frames without a thread of
// the game's own (name lookups use libcurl's own resolver).
class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  RequestId Get(const std::string& url, const Limits& limits, Done done) override;
  void Cancel(RequestId id) override;
  void Poll() override;
  size_t ActiveCount() const override { return _transfers.size() + _refused.size(); }

  // One request in flight (libcurl's callbacks reach it).
  struct Transfer;

 private:
  void Finish(CURL* easy, int result);
  void Remove(std::map<RequestId, std::unique_ptr<Transfer>>::iterator it);

  CURLM* _multi = nullptr;
  RequestId _lastId = 0;
  std::map<RequestId, std::unique_ptr<Transfer>> _transfers;
  // Refused before they started: answered at the next Poll.
  std::vector<std::pair<RequestId, Done>> _refused;
};

}  // namespace engine
