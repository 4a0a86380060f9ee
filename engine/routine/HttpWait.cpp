#include "engine/routine/HttpWait.h"

namespace Engine {

HttpWait::HttpWait(HttpRequest request)
    : request_(std::move(request)), wait_(Wait::Until([answer = answer_] { return answer->arrived; })) {}

HttpWait::~HttpWait() {
    if (transfer_ != 0 && !answer_->arrived)
        HttpClient::Cancel(transfer_);
}

void HttpWait::await_suspend(Routine::Handle routine) {
    std::weak_ptr<Answer> answer = answer_;
    transfer_ = HttpClient::Send(std::move(request_), [answer](const HttpResponse& response) {
        if (auto target = answer.lock()) {
            target->response = response;
            target->arrived = true;
        }
    });
    wait_.await_suspend(routine);
}

}  // namespace Engine
