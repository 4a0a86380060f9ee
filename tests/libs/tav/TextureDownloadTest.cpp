#include "libs/tav/TextureDownload.h"

#include <gtest/gtest.h>

#include "tests/engine/net/NetTestSupport.h"
#include "tests/support/http/HttpTestServer.h"

namespace {

using Engine::HttpResponse;
using Engine::Texture;
using Tav::TextureDownload;
using TestSupport::HttpReply;

// Two pixels, red then blue.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x06"
    "\x00"
    "\x00\x00\xf4\x22\x7f\x8a\x00\x00\x00\x0e\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x42\xff\x01\x0f\xf9"
    "\x03"
    "\xfd\x85\x11\x99\x76\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    71);

class TextureDownloadTest : public NetTest::HttpFixture {
protected:
    struct Result {
        HttpResponse response;
        std::shared_ptr<Texture> texture;
    };

    Result Download(const std::string& path) {
        Result result;
        bool done = false;
        TextureDownload::Get(server_.Url(path),
                             [&](const HttpResponse& response, const std::shared_ptr<Texture>& t) {
                                 result = {response, t};
                                 done = true;
                             });
        EXPECT_TRUE(NetTest::PumpUntil([&] { return done; }));
        return result;
    }

    TestSupport::HttpTestServer server_;
};

TEST_F(TextureDownloadTest, PictureIsDecoded) {
    server_.Route("GET", "/pic.png", HttpReply::Bytes(kPng, "image/png"));
    Result result = Download("/pic.png");
    ASSERT_NE(result.texture, nullptr);
    EXPECT_EQ(result.texture->Width(), 2);
    EXPECT_EQ(result.texture->Height(), 1);
    EXPECT_EQ(result.texture->Pixels()[0].r, 255);
    EXPECT_EQ(result.texture->Pixels()[1].b, 255);
    EXPECT_EQ(result.response.error, "");
}

TEST_F(TextureDownloadTest, AnythingElseFailsWithAReason) {
    struct Case {
        const char* name;
        HttpReply reply;
        int status;
    };
    const Case cases[] = {
        {"truncated picture", HttpReply::Bytes(kPng.substr(0, 40), "image/png"), 200},
        {"corrupt data", HttpReply::Bytes(kPng.substr(0, 33) + std::string(38, '\x7f'), "image/png"), 200},
        {"text", HttpReply::Text("<html>not found</html>"), 200},
        {"empty", HttpReply::Text(""), 200},
        {"error status", HttpReply::Bytes(kPng, "image/png"), 404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpReply reply = c.reply;
        reply.status = c.status;
        server_.Route("GET", "/pic", reply);
        Result result = Download("/pic");
        EXPECT_EQ(result.texture, nullptr);
        EXPECT_FALSE(result.response.error.empty());
    }
}

}  // namespace
