#pragma once
// Awaits an HTTP exchange inside a routine: `HttpResponse r = co_await HttpWait(request);`. The
// request is sent when the routine suspends on it and the routine resumes in the routine phase
// after the pump delivered the answer. A routine stopped meanwhile cancels the transfer.

#include <memory>

#include "engine/net/HttpClient.h"
#include "engine/routine/Wait.h"

namespace Engine {

class HttpWait {
public:
    explicit HttpWait(HttpRequest request);
    ~HttpWait();
    HttpWait(const HttpWait&) = delete;
    HttpWait& operator=(const HttpWait&) = delete;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    HttpResponse await_resume() { return std::move(answer_->response); }

private:
    struct Answer {
        HttpResponse response;
        bool arrived = false;
    };

    HttpRequest request_;
    std::shared_ptr<Answer> answer_ = std::make_shared<Answer>();
    HttpTransferId transfer_ = 0;
    Wait wait_;
};

}  // namespace Engine
