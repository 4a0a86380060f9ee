#pragma once
// The one error every JSON read raises: invalid text, a value of the wrong kind, a number out of range.
// It names the innermost record and member and the path from the outermost value.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace VardixGames::Json {

class JsonError : public std::runtime_error {
public:
    explicit JsonError(std::string reason);

    // Called while the error leaves a record member or a collection element, innermost first.
    void AddMember(std::string_view record, std::string_view member);
    void AddIndex(std::size_t index);
    void AddKey(std::string_view key);
    // Called once at the top: the type that was being read.
    void SetRoot(std::string_view type);

    const std::string& Reason() const { return reason_; }
    // "Record.member" of the innermost record, empty when the error is not inside one.
    const std::string& Member() const { return member_; }
    const std::string& Path() const { return path_; }

    const char* what() const noexcept override { return message_.c_str(); }

private:
    void Rebuild();

    std::string reason_;
    std::string member_;
    std::vector<std::string> segments_;
    std::string path_;
    std::string message_;
};

}  // namespace VardixGames::Json
