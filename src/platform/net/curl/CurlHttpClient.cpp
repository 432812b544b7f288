/*
 * Runs GET requests on one libcurl multi handle that is driven from Poll. Get either queues a
 * refusal or creates a Transfer, which libcurl's callbacks reach through a raw pointer while it
 * fills the body and error text. Poll answers the refusals first, then lets libcurl work and
 * passes each finished handle to Finish, which builds the Response and calls Done. An id is in
 * _transfers or _refused until it is answered or cancelled, and Remove is the one place where a
 * transfer's handle is freed.
 */
#include "platform/net/curl/CurlHttpClient.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <utility>

#include "platform/core/LogStream.h"
#include "platform/net/HttpAddress.h"

namespace engine {

// libcurl keeps pointers to this object and to its error buffer, so it must not move or die before
// its easy handle; the map therefore holds it by unique_ptr.
struct CurlHttpClient::Transfer {
  RequestId id = 0;
  CURL* easy = nullptr;
  Limits limits;
  Done done;
  std::string url;
  std::string body;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};
};

namespace {

size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<CurlHttpClient::Transfer*>(user);
  const size_t bytes = size * count;
  // A body of exactly the limit passes: with a limit of 10 and 8 bytes held, 2 more are kept,
  // while 3 more would make 11 and end the request.
  if (transfer->body.size() + bytes > transfer->limits.maxBodyBytes) {
    transfer->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  transfer->body.append(data, bytes);
  return bytes;
}

// Adds the configured certificates to those libcurl already loaded from the system.
CURLcode AddExtraCertificates(CURL*, void* sslContext, void* user) {
  const auto* transfer = static_cast<const CurlHttpClient::Transfer*>(user);
  X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
  if (X509_STORE_load_locations(store, transfer->limits.extraCaFile.c_str(), nullptr) != 1) {
    LogStream::Emit(LogType::Error, "Web request: the certificate file " + transfer->limits.extraCaFile +
                                        " could not be read; only the system's certificates are trusted");
  }
  // OK even when the file could not be read: the request goes on with the system's certificates,
  // and a server that needs the extra ones fails its check.
  return CURLE_OK;
}

void Configure(CURL* easy, CurlHttpClient::Transfer& transfer) {
  curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, transfer.limits.connectTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, transfer.limits.totalTimeoutMs);
  // Stops early when the server declares a larger size; Collect counts the bytes that really
  // arrive, for answers that declare none.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.limits.maxBodyBytes));
  // Keeps libcurl from using signals for its timeouts, which would reach the whole program.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  if (!transfer.limits.extraCaFile.empty()) {
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &AddExtraCertificates);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &transfer);
  }
}

// tooLarge is asked first because Collect's stop arrives as a plain write error, which would
// otherwise count as Failed. A redirect to anything but https ends as an unsupported protocol, so
// it is Refused. Answered means only that an answer arrived whole: a 404 is Answered too, with its
// status in the Response.
HttpClient::Outcome OutcomeOf(CURLcode result, const CurlHttpClient::Transfer& transfer) {
  if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) return HttpClient::Outcome::TooLarge;
  if (result == CURLE_OPERATION_TIMEDOUT) return HttpClient::Outcome::TimedOut;
  if (result == CURLE_UNSUPPORTED_PROTOCOL) return HttpClient::Outcome::Refused;
  return result == CURLE_OK ? HttpClient::Outcome::Answered : HttpClient::Outcome::Failed;
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  _multi = curl_multi_init();
}

// Requests still open are dropped without calling their Done.
CurlHttpClient::~CurlHttpClient() {
  while (!_transfers.empty()) Remove(_transfers.begin());
  curl_multi_cleanup(_multi);
  curl_global_cleanup();
}

HttpClient::RequestId CurlHttpClient::Get(const std::string& url, const Limits& limits, Done done) {
  const RequestId id = ++_lastId;
  std::string reason;
  CURL* easy = nullptr;
  if (!HttpAddress::IsFetchable(url, reason)) {
    // The shipped placeholder address is no fault, only not set up yet.
    LogStream::Emit(HttpAddress::IsPlaceholder(url) ? LogType::Log : LogType::Error, "Web request refused: " + reason);
  } else if (!(easy = curl_easy_init())) {
    reason = "the web client could not start a request";
    LogStream::Emit(LogType::Error, "Web request refused: " + reason);
  }
  // Still null for either refusal. The exact reason is only in the log; Poll answers with a plain
  // "refused".
  if (!easy) {
    _refused.push_back({id, std::move(done)});
    return id;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->id = id;
  transfer->easy = easy;
  transfer->limits = limits;
  transfer->done = std::move(done);
  transfer->url = url;
  Configure(easy, *transfer);
  curl_multi_add_handle(_multi, easy);
  _transfers.emplace(id, std::move(transfer));
  return id;
}

void CurlHttpClient::Cancel(RequestId id) {
  std::erase_if(_refused, [id](const auto& refused) { return refused.first == id; });
  if (auto it = _transfers.find(id); it != _transfers.end()) Remove(it);
}

void CurlHttpClient::Remove(std::map<RequestId, std::unique_ptr<Transfer>>::iterator it) {
  // The handle must leave the multi handle before it is cleaned up, and the Transfer goes last
  // because the handle points into it.
  curl_multi_remove_handle(_multi, it->second->easy);
  curl_easy_cleanup(it->second->easy);
  _transfers.erase(it);
}

void CurlHttpClient::Poll() {
  // Moved out so that a Done may call Get: its refusal lands in the emptied member and is answered
  // at the next Poll.
  auto refused = std::move(_refused);
  _refused.clear();
  for (auto& [id, done] : refused)
    if (done) done({Outcome::Refused, 0, {}, "refused"});
  if (_transfers.empty()) return;
  int running = 0;
  curl_multi_perform(_multi, &running);
  int queued = 0;
  // Finish removes the handle, after which libcurl's message is no longer valid, so the handle and
  // result are passed by value.
  while (CURLMsg* message = curl_multi_info_read(_multi, &queued))
    if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
}

void CurlHttpClient::Finish(CURL* easy, int result) {
  Transfer* transfer = nullptr;
  curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
  if (!transfer) return;
  const auto it = _transfers.find(transfer->id);
  if (it == _transfers.end()) return;
  Response response;
  response.outcome = OutcomeOf(static_cast<CURLcode>(result), *transfer);
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
  if (response.outcome == Outcome::Answered) {
    response.body = std::move(transfer->body);
  } else {
    // libcurl does not fill the error buffer for every failure; its general text for the code
    // stands in then.
    response.error = transfer->error[0] ? transfer->error : curl_easy_strerror(static_cast<CURLcode>(result));
    if (response.outcome == Outcome::TooLarge)
      response.error = "the answer is larger than " + std::to_string(transfer->limits.maxBodyBytes) + " bytes";
  }
  // Remove frees the Transfer, so Done is moved out first. Calling it last lets it use Get or
  // Cancel freely: the finished id is already gone and `it` is no longer needed.
  Done done = std::move(transfer->done);
  Remove(it);
  if (done) done(response);
}

}  // namespace engine
