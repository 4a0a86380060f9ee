#pragma once
// The statistics event for an exception that a delayed call threw and the scheduler caught.

#include <exception>
#include <string>

#include "libs/core/StatEvent.h"

namespace VardixGames::Core {

class ExceptionEvent : public StatEvent {
public:
    explicit ExceptionEvent(std::exception_ptr exception) : exception(std::move(exception)) {}

    std::string GetName() const override { return "exception"; }

    std::exception_ptr exception;
};

}  // namespace VardixGames::Core
