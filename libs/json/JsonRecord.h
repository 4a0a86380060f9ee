#pragma once
// The member table of a record, written once inside the record and used by both the reader and
// the writer:
//
//     struct CardData {
//         std::int32_t x = 0;
//         ...
//         VARDIX_JSON_RECORD(CardData, x, y, z, letter, special)
//     };
//
// Members are listed in the order they are written. A data member is read and written; a const
// member function without arguments is a get-only property: written through its result, and on
// reading its value is checked for kind and dropped. Inherited members are listed like own ones.

#include <string_view>
#include <tuple>
#include <type_traits>

#include "libs/json/DateTimeForm.h"
#include "libs/json/JsonCodec.h"

namespace VardixGames::Json {

template <typename Class, typename M>
struct FieldMember {
    std::string_view key;
    M Class::*pointer;

    template <typename R>
    void Write(JsonWriter& writer, const R& record) const {
        Codec<M>::Write(writer, record.*pointer);
    }
    template <typename R>
    void Read(JsonValue value, R& record) const {
        Codec<M>::Read(value, record.*pointer);
    }
};

template <typename Class, typename Getter>
struct GetterMember {
    using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const Class&>>;
    std::string_view key;
    Getter getter;

    template <typename R>
    void Write(JsonWriter& writer, const R& record) const {
        Codec<Value>::Write(writer, (record.*getter)());
    }
    template <typename R>
    void Read(JsonValue value, R&) const {
        Value dropped{};
        Codec<Value>::Read(value, dropped);
    }
};

template <typename Class, typename M>
requires std::is_member_object_pointer_v<M Class::*>
constexpr auto MakeMember(std::string_view key, M Class::*pointer) {
    return FieldMember<Class, M>{key, pointer};
}

template <typename Class, typename Result>
constexpr auto MakeMember(std::string_view key, Result (Class::*getter)() const) {
    return GetterMember<Class, Result (Class::*)() const>{key, getter};
}

template <typename Class, typename Result>
constexpr auto MakeMember(std::string_view key, Result (Class::*getter)() const noexcept) {
    return GetterMember<Class, Result (Class::*)() const noexcept>{key, getter};
}

}  // namespace VardixGames::Json

#define VARDIX_JSON_PARENS ()
#define VARDIX_JSON_EXPAND(...) \
    VARDIX_JSON_EXPAND3(VARDIX_JSON_EXPAND3(VARDIX_JSON_EXPAND3(VARDIX_JSON_EXPAND3(__VA_ARGS__))))
#define VARDIX_JSON_EXPAND3(...) \
    VARDIX_JSON_EXPAND2(VARDIX_JSON_EXPAND2(VARDIX_JSON_EXPAND2(VARDIX_JSON_EXPAND2(__VA_ARGS__))))
#define VARDIX_JSON_EXPAND2(...) \
    VARDIX_JSON_EXPAND1(VARDIX_JSON_EXPAND1(VARDIX_JSON_EXPAND1(VARDIX_JSON_EXPAND1(__VA_ARGS__))))
#define VARDIX_JSON_EXPAND1(...) __VA_ARGS__
#define VARDIX_JSON_FOR_EACH(macro, ...) \
    __VA_OPT__(VARDIX_JSON_EXPAND(VARDIX_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define VARDIX_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(, VARDIX_JSON_FOR_EACH_AGAIN VARDIX_JSON_PARENS(macro, __VA_ARGS__))
#define VARDIX_JSON_FOR_EACH_AGAIN() VARDIX_JSON_FOR_EACH_STEP

#define VARDIX_JSON_MEMBER(name) ::VardixGames::Json::MakeMember(#name, &JsonSelf::name)

#define VARDIX_JSON_RECORD(Type, ...)                                                                       \
    static constexpr std::string_view JsonRecordName = #Type;                                               \
    static const auto& JsonMembers() {                                                                      \
        using JsonSelf = Type;                                                                              \
        static const auto members = std::make_tuple(VARDIX_JSON_FOR_EACH(VARDIX_JSON_MEMBER, __VA_ARGS__)); \
        return members;                                                                                     \
    }
