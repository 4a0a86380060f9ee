#include "sdk/firebase/FirebaseTypes.h"

namespace Sdk {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "Unknown";
}

std::string_view TaskStatusName(TaskStatus status) {
    switch (status) {
        case TaskStatus::Completed:
            return "Completed";
        case TaskStatus::Faulted:
            return "Faulted";
        case TaskStatus::Canceled:
            return "Canceled";
    }
    return "Unknown";
}

}  // namespace Sdk
