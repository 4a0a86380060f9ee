/*
 * Checks the development server over real HTTP, together with the remote config writer and the
 * definitions loader. The server listens on a second thread while the test thread plays the game,
 * sending requests and then waiting and pumping, or running frames, until the answers are in or 20
 * seconds have passed. Statistics events travel from the game's pipeline through the server into a
 * file of JSON lines, which the tests read back.
 */
#include "tools/devserver/DevServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Host.h"
#include "engine/net/HttpClient.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/Profile.h"
#include "scripts/scheme/StatsConfigData.h"
#include "scripts/stats/LevelOpenStatEvent.h"
#include "scripts/stats/VardixStats.h"
#include "tests/support/FreshGame.h"
#include "tests/support/TestFolder.h"
#include "tools/devserver/EventLog.h"
#include "tools/devserver/RemoteConfigFile.h"
#include "tools/devserver/WordDefinitions.h"

namespace {

using Game::VardixStats;

// The development server on a free loopback port, with its event file in a folder of its own,
// and the game's statistics pipeline pointed at it.
class DevServerTest : public ::testing::Test {
protected:
    // The steps depend on each other: the definitions file must exist before it is loaded, the
    // server is handed the log and the definitions, and the statistics URL needs the port that
    // Bind returns.
    DevServerTest() {
        TestSupport::FreshGame::Reset();
        log = std::make_unique<DevTools::EventLog>(folder.Path() / "events.jsonl", echo);
        // The unnamed stream closes at the end of the statement, so the file is complete when it
        // is loaded on the next line.
        std::ofstream(folder.Path() / "definitions.json")
            << R"({"eng":{"CAT":"A small animal.","A/B?":"Odd."},"rus":{"ЁЖ":"Зверёк."}})";
        definitions = DevTools::WordDefinitions::Load(folder.Path() / "definitions.json");
        server = std::make_unique<DevTools::DevServer>(*log, "kz", nullptr, &definitions);
        // Port 0 lets the system pick a free one, so parallel runs do not collide. Binding here
        // rather than on the thread makes the number known before Base() uses it.
        port = server->Bind(0);
        thread = std::thread([this] { server->Listen(); });

        folder.OpenStore();
        Scheme::StatsConfigData& stats = Game::Cfg::stats.emplace();
        stats.url = Base();
    }

    // The game is reset while the server still runs. Stop has to come before join, because the
    // thread ends only when Listen returns.
    ~DevServerTest() override {
        TestSupport::FreshGame::Reset();
        server->Stop();
        thread.join();
    }

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }

    // Sends the request and waits for its answer, frame by frame.
    Engine::HttpResponse Exchange(Engine::HttpRequest request) {
        // Stays a default response if the time limit passes first, so a lost request shows up as a
        // failed comparison and not as a hang.
        Engine::HttpResponse answer;
        bool done = false;
        Engine::HttpClient::Send(std::move(request), [&](const Engine::HttpResponse& r) {
            answer = r;
            done = true;
        });
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done && std::chrono::steady_clock::now() < giveUp) {
            Engine::HttpClient::Wait(10);
            Engine::HttpClient::Pump();
        }
        return answer;
    }

    void AwaitPosts() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // A frame is run before the first check, because a post that a frame has yet to start
        // would not count as in flight.
        do {
            Engine::HttpClient::Wait(10);
            Engine::Host::RunFrame();
        } while (Engine::HttpClient::InFlight() > 0 && std::chrono::steady_clock::now() < giveUp);
        // One more frame lets the game act on the answers that came in last.
        Engine::Host::RunFrame();
    }

    // A missing file gives an empty list, since the first getline fails. A line that is not valid
    // JSON throws and so fails the test.
    std::vector<nlohmann::json> Lines() const {
        std::ifstream in(folder.Path() / "events.jsonl");
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    static void SendOpen(const std::string& levelName) {
        Game::LevelOpenStatEvent e;
        e.levelName = levelName;
        VardixStats::Send(e);
    }

    TestSupport::TestFolder folder;
    std::ostringstream echo;
    // Declared before the server, as the log is, because the server is given the address of the
    // one and a reference to the other; both are therefore destroyed after it.
    DevTools::WordDefinitions definitions;
    std::unique_ptr<DevTools::EventLog> log;
    std::unique_ptr<DevTools::DevServer> server;
    std::thread thread;
    // Holds -1 until Bind has run, so Base() is of use only after that.
    int port = -1;
};

TEST_F(DevServerTest, EventsFromThePipelineArriveAsOneLineEach) {
    VardixStats::Init();
    SendOpen("1");
    AwaitPosts();
    // The first event went out as a post of its own; from here on events collect until SendBatch
    // posts them together. Both ways must end in lines of the same form.
    Game::Cfg::stats->batch = true;
    SendOpen("2");
    SendOpen("3");
    VardixStats::SendBatch();
    AwaitPosts();

    const std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["event_name"], "level_open");
        // The level names were sent as "1", "2" and "3", so index 0 must hold "1" and the order of
        // sending is checked too.
        EXPECT_EQ(lines[i]["level_name"], std::to_string(i + 1));
    }
    EXPECT_TRUE(VardixStats::BatchList().empty());
    // The log also writes to the stream it was given, and the last event is looked for there.
    EXPECT_NE(echo.str().find(R"("level_name":"3")"), std::string::npos);
}

TEST_F(DevServerTest, TheCountryComesInTheGameServersEnvelopeAndOtherPathsAreUnknown) {
    Engine::HttpResponse country = Exchange(Engine::HttpRequest::Get(Base() + "/geo/country"));
    EXPECT_EQ(country.statusCode, 200);
    // Compared as text, so the order of the keys and the lack of spaces count as well.
    EXPECT_EQ(country.body, R"({"data":{"country":"kz"},"status":200})");

    // The first is asked with GET, the second belongs to a service this server was built without,
    // and the third is no route at all.
    for (const Engine::HttpRequest& request :
         {Engine::HttpRequest::Get(Base() + "/event"), Engine::HttpRequest::Get(Base() + "/billing"),
          Engine::HttpRequest::PostJson(Base() + "/other", "{}")}) {
        EXPECT_EQ(Exchange(request).statusCode, 404) << request.url;
    }
    // The path is known here but "data" is a number, so the answer is 400 and not 404, and nothing
    // may reach the event file.
    EXPECT_EQ(Exchange(Engine::HttpRequest::PostJson(Base() + "/batch", R"({"data":5})")).statusCode, 400);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(DevServerTest, TheRemoteConfigSwitchesStatisticsOnAboveTheShippedVersion) {
    // WC_ASSETS must be set to the shipped assets folder for this test to find the file.
    const std::filesystem::path shipped =
        std::filesystem::path(std::getenv("WC_ASSETS")) / "Configs" / "stats.json";
    const nlohmann::json original = nlohmann::json::parse(std::ifstream(shipped));
    DevTools::RemoteConfigFile::Write(folder.Path() / "remote.json", shipped, Base());

    const nlohmann::json values = nlohmann::json::parse(std::ifstream(folder.Path() / "remote.json"));
    const nlohmann::json& stats = values.at("stats");
    EXPECT_EQ(stats["enabled"], true);
    EXPECT_EQ(stats["url"], Base());
    // Exactly one above the shipped number: 7 would become 8. Fields such as "batch" are carried
    // over as they were.
    EXPECT_EQ(stats["version"], original["version"].get<int>() + 1);
    EXPECT_EQ(stats["batch"], original["batch"]);
}

TEST_F(DevServerTest, DefinitionsAnswerInTheEnvelopeByLanguageAndWholeWord) {
    struct Case {
        std::string path;
        int status;
        std::string word;
        std::string definition;
    };
    // %D0%81%D0%96 is ЁЖ in UTF-8, and %2F and %3F keep a slash and a question mark inside the
    // word instead of splitting the path or starting a query. The 404 cases are a word of the
    // other language, an unknown word, an unknown language and an empty word.
    const Case cases[] = {
        {"/words/definition/eng/CAT", 200, "CAT", "A small animal."},
        {"/words/definition/rus/%D0%81%D0%96", 200, "ЁЖ", "Зверёк."},
        {"/words/definition/eng/A%2FB%3F", 200, "A/B?", "Odd."},
        {"/words/definition/rus/CAT", 404, "", ""},
        {"/words/definition/eng/DOG", 404, "", ""},
        {"/words/definition/deu/CAT", 404, "", ""},
        {"/words/definition/eng/", 404, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Engine::HttpResponse answer = Exchange(Engine::HttpRequest::Get(Base() + c.path));
        // Stops here on a wrong status, so that the body of an error is not parsed as a
        // definition.
        ASSERT_EQ(answer.statusCode, c.status);
        if (c.status != 200)
            continue;
        const nlohmann::json body = nlohmann::json::parse(answer.body);
        EXPECT_EQ(body["data"]["word"], c.word);
        EXPECT_EQ(body["data"]["definition"], c.definition);
        EXPECT_EQ(body["status"], 200);
        EXPECT_TRUE(body["timestamp"].is_number_integer());
    }
}

TEST_F(DevServerTest, TheShippedDefinitionsCoverTheFirstLevelsInBothLanguages) {
    // The file lies beside the assets folder: with WC_ASSETS as /game/assets it is
    // /game/tools/devserver/definitions.json. A trailing slash would break this, as parent_path
    // would then only strip the slash.
    const std::filesystem::path file = std::filesystem::path(std::getenv("WC_ASSETS")).parent_path() /
                                       "tools" / "devserver" / "definitions.json";
    const DevTools::WordDefinitions shipped = DevTools::WordDefinitions::Load(file);
    // A lower limit, so that words can be added without touching the test.
    EXPECT_GE(shipped.Count("eng"), 24u);
    EXPECT_GE(shipped.Count("rus"), 24u);
    for (const char* word : {"DO", "DAY", "SET", "EGG"})
        EXPECT_TRUE(shipped.Find("eng", word)) << word;
    for (const char* word : {"ЮГ", "РИС", "ЛЕВ", "СЫН"})
        EXPECT_TRUE(shipped.Find("rus", word)) << word;
}

TEST(WordDefinitionsTest, AFileOfAnotherFormIsRefused) {
    TestSupport::TestFolder folder;
    // In turn: a list at the top, a list in place of a language's words, a number as a definition,
    // and JSON that breaks off. The parser's own exceptions do not derive from std::runtime_error,
    // so Load has to turn them into one.
    const std::string bodies[] = {"[]", R"({"eng":["CAT"]})", R"({"eng":{"CAT":5}})", "{"};
    for (const std::string& body : bodies) {
        // Each round overwrites the same file, and the stream is closed before Load opens it.
        std::ofstream(folder.Path() / "bad.json", std::ios::trunc) << body;
        EXPECT_THROW(DevTools::WordDefinitions::Load(folder.Path() / "bad.json"), std::runtime_error) << body;
    }
    EXPECT_THROW(DevTools::WordDefinitions::Load(folder.Path() / "missing.json"), std::runtime_error);
}

}  // namespace
