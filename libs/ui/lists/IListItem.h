#pragma once
// A row of a list view: shows one record, or nothing.

namespace VardixGames::UI {

template <typename TData>
class IListItem {
public:
    virtual ~IListItem() = default;
    virtual void SetData(const TData& data) = 0;
    virtual void Clear() = 0;
};

}  // namespace VardixGames::UI
