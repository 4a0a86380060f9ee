#pragma once
// The arguments of a panel's show: values and callbacks by position, each panel deciding what
// they mean. ShowArg reads one as the type the panel expects.

#include <any>
#include <cstddef>
#include <vector>

namespace Tav {

using ShowData = std::vector<std::any>;

// The argument at `index` when there is one of type T, else null.
template <typename T>
const T* ShowArg(const ShowData& data, std::size_t index) {
    return index < data.size() ? std::any_cast<T>(&data[index]) : nullptr;
}

}  // namespace Tav
