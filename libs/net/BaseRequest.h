#pragma once
// Base of every request to a server: names its method, its path below the server's base URL and,
// for a POST, its body. Process runs it as a routine: send, repeat a failed attempt after growing
// pauses (waiting for the network if asked), read the JSON answer into T, take the server's clock,
// and call exactly one of the three callbacks, once.
//
// Requests are held by shared_ptr (std::make_shared); the running routine keeps its request alive.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/Delegate.h"
#include "engine/base/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/routine/HttpWait.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Wait.h"
#include "libs/core/AsyncUtils.h"
#include "libs/json/BaseResponse.h"
#include "libs/json/ServerAnswer.h"
#include "libs/net/HttpMethod.h"
#include "libs/net/InternetChecker.h"
#include "libs/net/RequestLog.h"
#include "libs/net/Server.h"

namespace VardixGames::Net {

template <typename T>
requires std::derived_from<T, Scheme::BaseResponse>
class BaseRequest : public std::enable_shared_from_this<BaseRequest<T>> {
public:
    using Response = T;
    using Handler = Engine::Delegate<void(const T&)>;

    // None: the default server.
    Server* server = nullptr;
    // An answer read whose status is 200.
    Handler handler;
    // No attempt got an HTTP code of the server's success codes, or the answer could not be read.
    Engine::Action failHandler;
    // An answer read whose status is not 200.
    Engine::Action errorResponseHandler;
    bool waitInternetConnectivityBeforeRetry = false;
    // Attempts allowed after the first.
    std::uint32_t retryAttempts = 0;
    std::uint32_t currentTry = 0;
    // The limit of one whole exchange.
    std::uint32_t timeoutSeconds = 30;

    virtual ~BaseRequest() = default;

    virtual HttpMethod Method() const { return HttpMethod::Get; }
    // The path below the base URL; a piece taken from data goes through
    // Engine::UrlEncoding::PercentEncodeSegment.
    virtual std::string Url() const { return {}; }
    // The path as log lines show it: a request whose path holds personal data masks it here.
    virtual std::string LogUrl() const { return Url(); }
    virtual void PreparePost(Server::Form& /*form*/) const {}
    // The body of a PostJson request.
    virtual std::optional<std::string> PrepareJson() const { return std::nullopt; }

    void UseServer(Server* own) { server = own; }
    Server* GetServer() const { return server ? server : Server::instance; }

    // The first attempt is handed to the HTTP client before this returns.
    void Process(Handler onAnswer = {}, Engine::Action onFail = {}, Engine::Action onErrorResponse = {},
                 std::uint32_t retries = 0, bool waitInternetConnectivity = false,
                 std::uint32_t timeout = 30) {
        handler = std::move(onAnswer);
        failHandler = std::move(onFail);
        errorResponseHandler = std::move(onErrorResponse);
        retryAttempts = retries;
        waitInternetConnectivityBeforeRetry = waitInternetConnectivity;
        timeoutSeconds = timeout;
        Core::AsyncUtils::RunRoutine(MakeRequest());
    }

    Engine::Routine MakeRequest() { return Run(this->shared_from_this()); }

    // The pause before attempt n + 1.
    static double PauseAfterAttempt(std::uint32_t attempt) {
        return std::min<std::uint32_t>(2 * attempt, 10);
    }

private:
    static Engine::Routine Run(std::shared_ptr<BaseRequest> self) {
        Server* srv = self->GetServer();
        if (!srv) {
            Engine::Log::Error("[Server] No server for request " + self->LogUrl());
            Call(self->failHandler);
            co_return;
        }
        Engine::HttpResponse response;
        bool isSuccess = false;
        for (;;) {
            {
                Engine::HttpWait exchange(self->BuildAttempt(*srv));
                response = co_await exchange;
            }
            ++self->currentTry;
            // A transfer cut off after its status line is no answer.
            isSuccess = response.completed && srv->IsSuccessCode(response.statusCode);
            if (isSuccess || self->retryAttempts < self->currentTry)
                break;
            co_await Engine::Wait::Seconds(PauseAfterAttempt(self->currentTry));
            if (self->waitInternetConnectivityBeforeRetry) {
                while (!InternetChecker::IsInternetConnected())
                    co_await Engine::Wait::Seconds(1);
            }
        }
        self->Finish(*srv, response, isSuccess);
    }

    Engine::HttpRequest BuildAttempt(const Server& srv) const {
        const std::string url = Url();
        const HttpMethod method = Method();
        Engine::HttpRequest request;
        std::string json;
        Server::Form form;
        if (method == HttpMethod::PostJson) {
            json = PrepareJson().value_or(std::string());
            request = Engine::HttpRequest::PostJson(srv.baseUrl + url, json);
        } else if (method == HttpMethod::Post) {
            PreparePost(form);
            request = Engine::HttpRequest::PostForm(srv.baseUrl + url, form);
        } else {
            request = Engine::HttpRequest::Get(srv.baseUrl + url);
        }
        RequestLog::Outgoing(srv, method, LogUrl(), json, form);
        srv.AddHeaders(request);
        request.SetTimeout(timeoutSeconds);
        return request;
    }

    void Finish(Server& srv, const Engine::HttpResponse& response, bool isSuccess) const {
        const std::string url = LogUrl();
        if (!isSuccess) {
            RequestLog::SendFailed(url, response);
            Call(failHandler);
            return;
        }
        RequestLog::Incoming(srv, url, response);
        const auto answer = Json::ServerAnswer<T>::Decode(response.body);
        if (!answer.IsValid()) {
            RequestLog::UnreadableAnswer(url, answer.Error());
            Call(failHandler);
            return;
        }
        try {
            srv.SetServerTime(answer.Response().timestamp);
        } catch (const std::out_of_range&) {
            RequestLog::ImpossibleTimestamp(url);
        }
        if (answer.IsSuccess()) {
            if (handler.IsAlive())
                handler(answer.Response());
            return;
        }
        RequestLog::ErrorResponse(url, response);
        Call(errorResponseHandler);
    }

    static void Call(const Engine::Action& callback) {
        if (callback.IsAlive())
            callback();
    }
};

}  // namespace VardixGames::Net
