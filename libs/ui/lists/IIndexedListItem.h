#pragma once
// A row that also learns where in the list its record stands.

#include "libs/ui/lists/IListItem.h"

namespace VardixGames::UI {

template <typename TData>
class IIndexedListItem : public IListItem<TData> {
public:
    using IListItem<TData>::SetData;
    virtual void SetData(int index, const TData& data) = 0;
};

}  // namespace VardixGames::UI
