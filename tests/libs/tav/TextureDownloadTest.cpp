#include "libs/tav/TextureDownload.h"

#include <gtest/gtest.h>

#include "tests/engine/net/NetTestSupport.h"
#include "tests/libs/tav/TestPictures.h"
#include "tests/support/http/HttpTestServer.h"

namespace {

using Engine::HttpResponse;
using Engine::Texture;
using Tav::TextureDownload;
using TestSupport::HttpReply;

using TavTest::kPng;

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
