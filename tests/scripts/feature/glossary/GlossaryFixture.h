#pragma once
// A level test (of any fixture Base derived from LevelsTest) with the game server on a loopback
// test server: definitions are routed per word, and the network is waited on frame by frame.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "libs/net/Server.h"
#include "scripts/feature/glossary/GlossaryManager.h"
#include "tests/scripts/level/LevelsTest.h"
#include "tests/support/http/HttpTestServer.h"

namespace Game::Feature::ExplanatoryDictionary {

template <typename Base>
class GlossaryFixtureOn : public Base {
protected:
    GlossaryFixtureOn() {
        gameServer.baseUrl = http.Url("/");
        VardixGames::Net::Server::SetDefault(&gameServer);
        Base::SetCurrentLevel(5);
        Manager().Initialize();
        Manager().WordDefinitionAddedSignal.Add([this] { ++added; });
    }

    static GlossaryManager& Manager() { return GlossaryManager::Instance(); }

    // The server's answer to a lookup, in its envelope.
    static std::string Answer(const std::string& word, const std::string& definition, int status = 200) {
        return R"({"data":{"word":")" + word + R"(","definition":")" + definition + R"("},"status":)" +
               std::to_string(status) + R"(,"version":"1","timestamp":1704067200000})";
    }

    void Define(const std::string& language, const std::string& path, const std::string& word,
                const std::string& definition) {
        http.Route("GET", "/words/definition/" + language + "/" + path,
                   TestSupport::HttpReply::Json(Answer(word, definition)));
    }
    void Define(const std::string& word, const std::string& definition) {
        Define("eng", word, word, definition);
    }

    static void Apply(const std::string& word) { LevelController::OnWordApply.Fire(word, 10); }

    // Frames until no request is in flight; bounded so a broken network fails instead of hanging.
    void AwaitNetwork() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Engine::HttpClient::InFlight() > 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "no answer";
            Engine::HttpClient::Wait(10);
            Base::driver.StepFrame();
        }
        Base::driver.StepFrame();
    }

    static std::vector<std::string> Words(const std::vector<Scheme::GlossaryResponse>& entries) {
        std::vector<std::string> words;
        for (const auto& entry : entries)
            words.push_back(entry.data->word.value_or("?"));
        return words;
    }

    std::size_t RequestCount() const { return http.Requests().size(); }

    TestSupport::HttpTestServer http;
    VardixGames::Net::Server gameServer;
    int added = 0;
};

using GlossaryFixture = GlossaryFixtureOn<LevelsTest>;

}  // namespace Game::Feature::ExplanatoryDictionary
