#include "engine/net/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Host.h"
#include "engine/base/Log.h"
#include "engine/net/UrlEncoding.h"

namespace Engine {
namespace {

using Deadline = std::chrono::steady_clock::time_point;

struct Transfer {
    HttpTransferId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpCallback callback;
    std::string body;
    std::string statusLine;
    std::size_t bodyLimit = HttpRequest::DefaultBodyLimit;
    std::optional<Deadline> deadline;
    // Why the client itself aborted the transfer; empty when it did not.
    std::string abortedBecause;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    bool PastDeadline() const { return deadline && std::chrono::steady_clock::now() > *deadline; }

    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

std::string TimedOut() {
    return "The exchange timed out: no whole answer within its time limit";
}

struct Finished {
    HttpTransferId id = 0;  // 0 once cancelled
    HttpCallback callback;
    HttpResponse response;
};

struct State {
    CURLM* multi = nullptr;
    std::map<HttpTransferId, std::unique_ptr<Transfer>> transfers;
    std::vector<Finished> ready;
    std::vector<Finished> delivering;
    HttpTransferId nextId = 1;
    std::string caFile;
    bool pumping = false;
};

State& Client() {
    static State& state = *new State;
    return state;
}

CURLM* Multi() {
    State& state = Client();
    if (!state.multi) {
        static bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!initialised)
            return nullptr;
        state.multi = curl_multi_init();
    }
    return state.multi;
}

bool IsLoopbackHost(std::string host) {
    if (strcasecmp(host.c_str(), "localhost") == 0)
        return true;
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

bool IsLoopbackAddress(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        return (ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr) >> 24) == 127;
    }
    if (address->sa_family == AF_INET6) {
        const in6_addr& v6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        if (IN6_IS_ADDR_LOOPBACK(&v6))
            return true;
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    return false;
}

// Transfers that began on plain http to loopback may only ever connect to loopback, so a
// redirect cannot carry them to the network unencrypted.
curl_socket_t OpenLoopbackSocket(void*, curlsocktype, curl_sockaddr* address) {
    if (!IsLoopbackAddress(&address->addr))
        return CURL_SOCKET_BAD;
    return socket(address->family, address->socktype, address->protocol);
}

// Receives the body as it is decoded: a body past its limit, or one still arriving at the deadline
// (decompression runs inside the frame's pump), aborts the transfer.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    if (bytes > transfer->bodyLimit - transfer->body.size()) {
        transfer->abortedBecause =
            "The answer is larger than its limit of " + std::to_string(transfer->bodyLimit) + " bytes";
        return CURL_WRITEFUNC_ERROR;
    }
    if (transfer->PastDeadline()) {
        transfer->abortedBecause = TimedOut();
        return CURL_WRITEFUNC_ERROR;
    }
    transfer->body.append(data, bytes);
    return bytes;
}

size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.remove_suffix(1);
        static_cast<Transfer*>(user)->statusLine = line;
    }
    return size * count;
}

// Header names are tokens; values may not hold line breaks or NUL, which would put further header
// lines on the wire.
bool IsToken(std::string_view name) {
    constexpr std::string_view marks = "!#$%&'*+-.^_`|~";
    return !name.empty() && std::all_of(name.begin(), name.end(), [&](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               marks.find(c) != std::string_view::npos;
    });
}

const std::string* FirstInvalidHeaderName(const HttpRequest& request) {
    constexpr std::string_view breaks("\r\n\0", 3);
    for (const auto& [name, value] : request.headers) {
        if (!IsToken(name) || value.find_first_of(breaks) != std::string::npos)
            return &name;
    }
    return nullptr;
}

// The name as it may stand in a log line: bytes outside visible ASCII become "?".
std::string Printable(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c <= ' ' || c >= 0x7f; }, '?');
    return text;
}

enum class UrlPolicy { Refused, Secure, LoopbackOnly };

UrlPolicy CheckUrl(const std::string& url, std::string& why) {
    CURLU* parsed = curl_url();
    char* scheme = nullptr;
    char* host = nullptr;
    UrlPolicy policy = UrlPolicy::Refused;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        why = "Malformed URL";
    } else if (strcasecmp(scheme, "https") == 0) {
        policy = UrlPolicy::Secure;
    } else if (strcasecmp(scheme, "http") == 0 && IsLoopbackHost(host)) {
        policy = UrlPolicy::LoopbackOnly;
    } else if (strcasecmp(scheme, "http") == 0) {
        why = "Plain http is only allowed to loopback addresses";
    } else {
        why = std::string("Unsupported URL scheme ") + scheme;
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return policy;
}

void Refuse(HttpTransferId id, HttpCallback callback, std::string why) {
    HttpResponse response;
    response.error = std::move(why);
    Client().ready.push_back(Finished{id, std::move(callback), std::move(response)});
}

std::unique_ptr<Transfer> MakeTransfer(const HttpRequest& request, const std::string& url, UrlPolicy policy) {
    auto transfer = std::make_unique<Transfer>();
    CURL* easy = curl_easy_init();
    if (!easy)
        return nullptr;
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    const std::string& caFile = Client().caFile;
    if (!caFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    if (policy == UrlPolicy::LoopbackOnly) {
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, OpenLoopbackSocket);
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    } else {
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
    if (request.timeoutSeconds > 0) {
        double milliseconds =
            std::min(request.timeoutSeconds * 1000.0 + 0.5, static_cast<double>(LONG_MAX / 2));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(milliseconds));
        transfer->deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(milliseconds));
    }
    transfer->bodyLimit = request.bodyLimit;
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, ReadHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);

    for (const auto& [name, value] : request.headers) {
        // "Name;" is libcurl's way to send a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    }
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
        // No 100-continue round trip before larger bodies.
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    return transfer;
}

HttpResponse Complete(Transfer& transfer, CURLcode result) {
    HttpResponse response;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
    if (result == CURLE_OK && transfer.PastDeadline())
        transfer.abortedBecause = TimedOut();
    if (!transfer.abortedBecause.empty()) {
        response.error = std::move(transfer.abortedBecause);
        return response;
    }
    response.body = std::move(transfer.body);
    response.completed = result == CURLE_OK;
    if (!response.completed) {
        response.error = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(result);
    } else if (response.statusCode >= 400) {
        response.error =
            transfer.statusLine.empty() ? "HTTP " + std::to_string(response.statusCode) : transfer.statusLine;
    }
    return response;
}

void Deliver() {
    State& state = Client();
    state.delivering = std::move(state.ready);
    state.ready.clear();
    for (std::size_t i = 0; i < state.delivering.size(); ++i) {
        Finished finished = std::move(state.delivering[i]);
        if (finished.id == 0 || !finished.callback.IsAlive())
            continue;
        try {
            finished.callback(finished.response);
        } catch (const std::exception& error) {
            Log::Exception(std::string("[HttpClient] A completion callback threw: ") + error.what());
        }
    }
    state.delivering.clear();
}

}  // namespace

HttpTransferId HttpClient::Send(HttpRequest request, HttpCallback onComplete) {
    // Adding again is a no-op, and survives a host reset between tests.
    Host::AddPhaseHandler(FramePhase::HttpPump, Action(&HttpClient::Pump));
    Host::AddQuitListener(Action(&HttpClient::Shutdown));
    State& state = Client();
    HttpTransferId id = state.nextId++;
    if (const std::string* name = FirstInvalidHeaderName(request)) {
        std::string why = "Invalid header \"" + Printable(*name) + "\"";
        Log::Error("[HttpClient] Refused a request: " + why);
        Refuse(id, std::move(onComplete), std::move(why));
        return id;
    }
    std::string url = UrlEncoding::EscapeUnsafeBytes(request.url);
    std::string why;
    UrlPolicy policy = CheckUrl(url, why);
    if (policy == UrlPolicy::Refused) {
        Refuse(id, std::move(onComplete), std::move(why));
        return id;
    }
    CURLM* multi = Multi();
    std::unique_ptr<Transfer> transfer = multi ? MakeTransfer(request, url, policy) : nullptr;
    if (!transfer || curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
        Refuse(id, std::move(onComplete), "Cannot start the transfer");
        return id;
    }
    transfer->id = id;
    transfer->callback = std::move(onComplete);
    state.transfers.emplace(id, std::move(transfer));
    return id;
}

void HttpClient::Cancel(HttpTransferId id) {
    State& state = Client();
    auto found = state.transfers.find(id);
    if (found != state.transfers.end()) {
        curl_multi_remove_handle(state.multi, found->second->easy);
        state.transfers.erase(found);
        return;
    }
    for (auto* list : {&state.ready, &state.delivering}) {
        for (Finished& finished : *list) {
            if (finished.id == id)
                finished.id = 0;
        }
    }
}

void HttpClient::Pump() {
    State& state = Client();
    if (state.pumping)
        return;
    state.pumping = true;
    if (state.multi && !state.transfers.empty()) {
        int running = 0;
        curl_multi_perform(state.multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(state.multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            CURLcode result = message->data.result;
            curl_multi_remove_handle(state.multi, message->easy_handle);
            auto found = state.transfers.find(transfer->id);
            state.ready.push_back(
                Finished{transfer->id, std::move(transfer->callback), Complete(*transfer, result)});
            state.transfers.erase(found);
        }
    }
    Deliver();
    state.pumping = false;
}

int HttpClient::InFlight() {
    return static_cast<int>(Client().transfers.size());
}

void HttpClient::Wait(int maxMilliseconds) {
    State& state = Client();
    if (!state.multi || state.transfers.empty() || !state.ready.empty())
        return;
    curl_multi_poll(state.multi, nullptr, 0, maxMilliseconds, nullptr);
}

void HttpClient::SetCaFile(const std::filesystem::path& file) {
    Client().caFile = file.string();
}

void HttpClient::Shutdown() {
    State& state = Client();
    for (auto& [id, transfer] : state.transfers)
        curl_multi_remove_handle(state.multi, transfer->easy);
    state.transfers.clear();
    state.ready.clear();
    for (Finished& finished : state.delivering)
        finished.id = 0;
    if (state.multi)
        curl_multi_cleanup(state.multi);
    state.multi = nullptr;
}

}  // namespace Engine
