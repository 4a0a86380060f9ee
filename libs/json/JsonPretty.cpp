#include "libs/json/JsonPretty.h"

#include "libs/json/JsonDocument.h"
#include "libs/json/JsonReprint.h"

namespace VardixGames::Json {

std::string JsonPretty::Print(std::string_view json) {
    JsonDocument document = JsonDocument::Parse(json);
    return JsonReprint(true).Print(document.Root());
}

}  // namespace VardixGames::Json
