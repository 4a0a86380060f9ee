// The glossary's lookups against a loopback game server: one request per new word, answers kept
// newest last, failures that keep nothing, the word's path, and answers that outlive their level.

#include "scripts/feature/glossary/GlossaryManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/scripts/feature/glossary/GlossaryFixture.h"
#include "tests/support/LogCapture.h"

namespace Game::Feature::ExplanatoryDictionary {
namespace {

using Scheme::GlossaryResponse;
using TestSupport::HttpReply;

// Drives the manager through two entrances: Apply fires the level's word signal, and GetDefinition
// takes a callback whose result Recorder turns into text. AwaitNetwork then steps frames until no
// request is in flight, and only after that do the tests compare the caches, the added counter and
// the server's request count. Where a result is due at once, the check comes before AwaitNetwork,
// so that a request wrongly sent would still be seen in flight.
class GlossaryManagerTest : public GlossaryFixture {
protected:
    // What each callback got: the definition, or "null".
    GlossaryManager::Callback Recorder() {
        // A non-null response must carry data, as it is read without a check. A missing definition
        // is recorded as empty text, so it can't be mistaken for the "null" of a failed lookup.
        return [this](const GlossaryResponse* response) {
            answers.push_back(response ? response->data->definition.value_or("") : "null");
        };
    }

    std::vector<std::string> answers;
};

TEST_F(GlossaryManagerTest, AWordAppliedAgainIsAnsweredFromTheCacheAndBecomesTheNewest) {
    Define("CAT", "A small furry animal.");
    Define("DOG", "A loyal animal.");
    // One at a time: answers may come in any order.
    Apply("CAT");
    AwaitNetwork();
    Apply("DOG");
    AwaitNetwork();
    EXPECT_EQ(Words(Manager().Cache), (std::vector<std::string>{"CAT", "DOG"}));

    Apply("CAT");
    // Checked before a frame is stepped: a request for the repeated word would still be in flight
    // here.
    EXPECT_EQ(Engine::HttpClient::InFlight(), 0);
    AwaitNetwork();
    EXPECT_EQ(RequestCount(), 2u);
    EXPECT_EQ(Words(Manager().Cache), (std::vector<std::string>{"DOG", "CAT"}));
    EXPECT_EQ(Words(Manager().CurrentLevelCache), (std::vector<std::string>{"DOG", "CAT"}));
    // Three applies give three signals but two requests, so the signal also fires for an answer
    // from the cache.
    EXPECT_EQ(added, 3);

    // A cached word reaches any caller at once, with the cached entry.
    Manager().GetDefinition("DOG", Recorder());
    // No frame has run since the call, so the callback must have run inside GetDefinition.
    EXPECT_EQ(answers, (std::vector<std::string>{"A loyal animal."}));
}

TEST_F(GlossaryManagerTest, AFailedLookupGivesNullOnceAndKeepsNothing) {
    struct Case {
        const char* name;
        HttpReply reply;
    };
    const Case cases[] = {
        {"HTTP error", HttpReply::Text("busy", 500)},
        {"status other than 200", HttpReply::Json(Answer("OWL", "A bird.", 404))},
        {"cut off", HttpReply::Json(Answer("OWL", "A bird.")).Drop()},
        {"not JSON", HttpReply::Json("{\"data\":")},
        // Answered after the 3-second limit: a longer limit would have read it.
        {"too late", HttpReply::Json(Answer("OWL", "A bird.")).Delay(3.6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, CAT would be answered from the cache of the case before, and each case is
        // to start from one freshly kept word.
        Manager().ClearCache();
        Define("CAT", "A small furry animal.");
        Apply("CAT");
        AwaitNetwork();
        // The recorder, the counter and the request count are reset only after CAT has arrived, so
        // what follows counts OWL alone.
        answers.clear();
        added = 0;
        const std::size_t before = RequestCount();

        http.Route("GET", "/words/definition/eng/OWL", c.reply);
        // Both entrances ask for the same word while neither has an answer. They are not merged:
        // each sends its own request, hence before + 2 below, while only this one has a callback
        // to record "null".
        Manager().GetDefinition("OWL", Recorder());
        Apply("OWL");
        AwaitNetwork();
        EXPECT_EQ(answers, (std::vector<std::string>{"null"}));
        // No retry.
        EXPECT_EQ(RequestCount(), before + 2);
        EXPECT_EQ(Words(Manager().Cache), (std::vector<std::string>{"CAT"}));
        EXPECT_EQ(Words(Manager().CurrentLevelCache), (std::vector<std::string>{"CAT"}));
        EXPECT_EQ(added, 0);
    }
}

TEST_F(GlossaryManagerTest, OnlyAnAnswerWithADefinitionIsKept) {
    const std::string withoutDefinition[] = {
        R"({"status":200,"version":"1","timestamp":1704067200000})",
        R"({"data":{"word":"OWL"},"status":200,"version":"1","timestamp":1704067200000})",
        R"({"data":{"word":"OWL","definition":null},"status":200,"version":"1","timestamp":1704067200000})",
        Answer("OWL", ""),
    };
    // The cache isn't cleared between bodies, so an entry wrongly kept from one would fail the
    // later rounds too.
    for (const std::string& body : withoutDefinition) {
        SCOPED_TRACE(body);
        http.Route("GET", "/words/definition/eng/OWL", HttpReply::Json(body));
        Apply("OWL");
        AwaitNetwork();
        EXPECT_TRUE(Manager().Cache.empty());
        EXPECT_TRUE(Manager().CurrentLevelCache.empty());
    }
    // The handler also takes a null response, handed to it directly here, and must add nothing.
    Manager().Response(nullptr);
    EXPECT_TRUE(Manager().Cache.empty());
    EXPECT_EQ(added, 0);
}

TEST_F(GlossaryManagerTest, TheWordTravelsAsOneEncodedSegmentInTheSettingsLanguage) {
    struct Case {
        const char* language;
        std::string word;
        std::string target;
    };
    // Ё and Ж take two UTF-8 bytes each, so ЁЖ becomes %D0%81%D0%96. Dots stay plain inside a
    // longer word, but a word made only of "." or ".." is encoded, since such a segment would
    // otherwise be resolved as a relative path step.
    const Case cases[] = {
        {"en", "CAT", "/words/definition/eng/CAT"},
        {"ru", "ЁЖ", "/words/definition/rus/%D0%81%D0%96"},
        {"ru", "КОТ/../?x#y", "/words/definition/rus/%D0%9A%D0%9E%D0%A2%2F..%2F%3Fx%23y"},
        {"en", "..", "/words/definition/eng/%2E%2E"},
        {"en", ".", "/words/definition/eng/%2E"},
        {"en", "A B&C", "/words/definition/eng/A%20B%26C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Profile::settings->data->language = c.language;
        const std::size_t before = RequestCount();
        Apply(c.word);
        AwaitNetwork();
        // An ASSERT, because back() below needs at least one recorded request. Each word is new,
        // so the cache can't answer it.
        ASSERT_EQ(RequestCount(), before + 1);
        EXPECT_EQ(http.Requests().back().target, c.target);
    }
    // The server reads the word back whole.
    Profile::settings->data->language = "ru";
    Define("rus", "КОТ/?#", "КОТ/?#", "Кот со знаками.");
    Apply("КОТ/?#");
    AwaitNetwork();
    // The only entry: none of the words from the table above was kept, as no definition was set up
    // for them.
    EXPECT_EQ(Words(Manager().Cache), (std::vector<std::string>{"КОТ/?#"}));
}

TEST_F(GlossaryManagerTest, AnAnswerFromBeforeTheLevelChangeIsDropped) {
    http.Route("GET", "/words/definition/eng/CAT",
               HttpReply::Json(Answer("CAT", "A small furry animal.")).Delay(0.3));
    Apply("CAT");
    // The second lookup has a callback, to show that a dropped answer differs from a failed one:
    // it stays uncalled instead of getting null.
    Manager().GetDefinition("CAT", Recorder());
    // The next level starts while both lookups are on their way.
    ASSERT_TRUE(LevelController::clearGlossaryCache.IsAlive());
    LevelController::clearGlossaryCache();
    AwaitNetwork();
    EXPECT_TRUE(Manager().Cache.empty());
    EXPECT_TRUE(Manager().CurrentLevelCache.empty());
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(added, 0);

    // A word of the new level is kept as usual.
    Apply("CAT");
    // The delayed route is still in place, so this is a second, complete lookup and not the late
    // answer of the first.
    AwaitNetwork();
    EXPECT_EQ(Words(Manager().CurrentLevelCache), (std::vector<std::string>{"CAT"}));
}

TEST_F(GlossaryManagerTest, WordsAreLookedUpAtEveryLevelButTheGlossaryShowsFromLevelFour) {
    Define("CAT", "A small furry animal.");
    // Levels 3 and 4 stand on either side of the limit.
    const std::pair<std::int32_t, bool> levels[] = {{1, false}, {3, false}, {4, true}, {40, true}};
    for (const auto& [level, enabled] : levels) {
        SCOPED_TRACE(level);
        SetCurrentLevel(level);
        EXPECT_EQ(Manager().IsEnabled(), enabled);
        // Otherwise CAT would come from the cache from the second level on, and no request would
        // be counted.
        Manager().ClearCache();
        const std::size_t before = RequestCount();
        Apply("CAT");
        AwaitNetwork();
        EXPECT_EQ(RequestCount(), before + 1);
        EXPECT_EQ(Words(Manager().Cache), (std::vector<std::string>{"CAT"}));
    }
}

TEST_F(GlossaryManagerTest, WithoutAGameServerALookupIsNullAtOnceAndQuiet) {
    // Takes back the default server that the fixture's constructor has set.
    VardixGames::Net::Server::SetDefault(nullptr);
    TestSupport::LogCapture log;
    Manager().GetDefinition("CAT", Recorder());
    Apply("CAT");
    // Recorded without waiting for the network. Apply has no callback, so there is one "null" for
    // two lookups.
    EXPECT_EQ(answers, (std::vector<std::string>{"null"}));
    EXPECT_EQ(Engine::HttpClient::InFlight(), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(GlossaryManagerTest, AnAnswerAfterTheManagerIsGoneReachesNothing) {
    http.Route("GET", "/words/definition/eng/CAT",
               HttpReply::Json(Answer("CAT", "A small furry animal.")).Delay(0.2));
    Apply("CAT");
    // The delay keeps the request in flight across the reset, so its answer arrives when the
    // manager that asked is gone. Manager() below fetches the instance anew.
    GlossaryManager::Reset();
    AwaitNetwork();
    EXPECT_TRUE(Manager().Cache.empty());
}

}  // namespace
}  // namespace Game::Feature::ExplanatoryDictionary
