#include "libs/core/Uuid7.h"

#include "tests/support/FreshGame.h"

#include <gtest/gtest.h>

namespace {

using VardixGames::Core::Uuid7;

class Uuid7Test : public ::testing::Test {
protected:
    Uuid7Test() { TestSupport::FreshGame::Reset(); }
    ~Uuid7Test() override { TestSupport::FreshGame::Reset(); }
};

TEST_F(Uuid7Test, TimePartsAndSequence) {
    const std::int64_t t = 1700000000123456789;
    std::string first = Uuid7::String(t);
    EXPECT_EQ(first.substr(0, 24), "06553f10-01f9-7add-8000-");
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(Uuid7::String(t).substr(19, 4), "8001");
    EXPECT_EQ(Uuid7::String(1700000000000000000).substr(0, 19), "06553f10-0000-7000-");
    EXPECT_EQ(Uuid7::String(0), "00000000-0000-0000-0000-000000000000");
}

TEST_F(Uuid7Test, SequenceStopsAtItsLimit) {
    const std::int64_t t = 1700000000123456789;
    std::string text;
    for (int i = 0; i < 16385; ++i)
        text = Uuid7::String(t);
    EXPECT_EQ(text.substr(19, 4), "bfff");  // 0x80 | (16383 >> 8), 16383 & 0xFF
}

TEST_F(Uuid7Test, ExplicitAndCurrentTimesKeepTheirOwnSequences) {
    const std::int64_t t = 1700000000123456789;
    Uuid7::String(t);
    Uuid7::String();  // the current-time tracker does not touch the explicit one
    EXPECT_EQ(Uuid7::String(t).substr(19, 4), "8001");
}

TEST_F(Uuid7Test, Id25) {
    EXPECT_EQ(Uuid7::Id25(Uuid7::Bytes{}), std::string(25, '0'));
    Uuid7::Bytes version4{};
    version4[6] = 0x40;
    version4[8] = 0x80;
    EXPECT_THROW(Uuid7::Id25(version4), std::invalid_argument);
    // Base-35 digits of the 128-bit big-endian value, worked out independently.
    const Uuid7::Bytes small{0, 0, 0, 0, 0, 0, 0x70, 0, 0x80, 0, 0, 0, 0, 0, 0, 36};
    EXPECT_EQ(Uuid7::Id25(small), "0000000003nrzm9vcz576458g");
    const Uuid7::Bytes real{0x06, 0x55, 0x3f, 0x10, 0x01, 0xf9, 0x7a, 0xdd, 0x80, 0, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(Uuid7::Id25(real), "0qt1qmfn7px8dtditthif95jh");
}

}  // namespace
