#pragma once
// File modes do not stop root, so a test that needs a file or folder it cannot write acts as
// nobody while this lives.

#include <gtest/gtest.h>
#include <unistd.h>

namespace TestSupport {

class ActingAsNobody {
public:
    ActingAsNobody() : root_(geteuid() == 0) {
        if (root_) {
            EXPECT_EQ(seteuid(65534), 0);
        }
    }
    ~ActingAsNobody() {
        if (root_) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
    ActingAsNobody(const ActingAsNobody&) = delete;
    ActingAsNobody& operator=(const ActingAsNobody&) = delete;

private:
    bool root_;
};

}  // namespace TestSupport
