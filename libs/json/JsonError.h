#pragma once
// The one error every JSON read raises: invalid text, a value of the wrong kind, a number out of range.
// It names the innermost record and member and the path from the outermost value. Its what() never
// quotes the input (stored records hold personal data), so it may go to the log as it is; the reason
// with the input it is about is kept apart for developers.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace VardixGames::Json {

class JsonError : public std::runtime_error {
public:
    // `kind` says what is wrong without quoting the input; `reason` says it with the piece of input
    // it is about, and is the kind itself when left empty.
    explicit JsonError(std::string kind, std::string reason = {});

    // Called while the error leaves a record member or a collection element, innermost first.
    void AddMember(std::string_view record, std::string_view member);
    void AddIndex(std::size_t index);
    void AddKey(std::string_view key);
    // Called once at the top: the type that was being read.
    void SetRoot(std::string_view type);

    // What is wrong, without any input: "invalid JSON", "expected an integer, got true".
    const std::string& Kind() const { return kind_; }
    // The kind with the input it is about ("invalid datetime format. value:yesterday"); never logged.
    const std::string& Reason() const { return reason_; }
    // "Record.member" of the innermost record, empty when the error is not inside one.
    const std::string& Member() const { return member_; }
    const std::string& Path() const { return path_; }
    // The whole message with the reason instead of the kind: for developers, never for the log.
    std::string Detailed() const;

    // "JSON error in Record.member (at Root.member[2]): <kind>".
    const char* what() const noexcept override { return message_.c_str(); }

private:
    void Rebuild();
    std::string Message(const std::string& cause) const;

    std::string kind_;
    std::string reason_;
    std::string member_;
    std::vector<std::string> segments_;
    std::string path_;
    std::string message_;
};

}  // namespace VardixGames::Json
