// The development server: tools/dev.sh server [--web-store] [port [country]]. Writes the remote-configuration
// file and the simulated store's catalogue, prints the settings that start the game against it
// (statistics, country and billing), then serves until interrupted.

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/os/DataFolder.h"
#include "sdk/store/ReceiptSigner.h"
#include "tools/devserver/BillingService.h"
#include "tools/devserver/DevCatalogue.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/EventLog.h"
#include "tools/devserver/RemoteConfigFile.h"
#include "tools/devserver/WebStoreService.h"
#include "tools/devserver/WordDefinitions.h"

namespace {

// These values hold for whatever the command line leaves out. Relative paths are taken from the
// working directory, so the defaults fit a start from the project's root.
struct Options {
    int port = 8787;
    std::string country = "ru";
    std::string packageName = "dev.wordcards";
    std::filesystem::path assets = "assets";
    std::filesystem::path definitions = "tools/devserver/definitions.json";
    std::filesystem::path out = "build/devserver";
    bool webStore = false;
};

// Reads name and value pairs; a repeated option keeps its last value. Throws on an unknown name or
// a missing value, which main reports before any file is written.
Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; i += 2) {
        const std::string_view name = argv[i];
        if (name == "--web-store") {
            options.webStore = true;
            // This option has no value, so stepping back one undoes half of the loop's step of
            // two: at i = 1 it becomes 0, then 2, the next option.
            --i;
            continue;
        }
        // Must come before argv[i + 1] is read, as a name in last place has nothing after it.
        if (i + 1 >= argc)
            throw std::invalid_argument("option " + std::string(name) + " needs a value");
        const std::string value = argv[i + 1];
        if (name == "--port") {
            // Text that does not start with a number makes stoi throw, which ends the start-up
            // through the handler in main.
            options.port = std::stoi(value);
        } else if (name == "--country") {
            options.country = value;
        } else if (name == "--package") {
            options.packageName = value;
        } else if (name == "--definitions") {
            options.definitions = value;
        } else if (name == "--assets") {
            options.assets = value;
        } else if (name == "--out") {
            options.out = value;
        } else {
            throw std::invalid_argument("unknown option " + std::string(name));
        }
    }
    return options;
}

}  // namespace

// The order matters: the output folder comes first, then the services, then the port, and last the
// configuration that carries the port's URL. Every failure ends with exit code 1.
int main(int argc, char** argv) {
    try {
        const Options options = Parse(argc, argv);
        // Does nothing when the folder is already there, so an earlier run's files stay.
        std::filesystem::create_directories(options.out);
        // Made absolute, like the paths below, so that what is printed holds from any working
        // directory.
        const std::filesystem::path events = std::filesystem::absolute(options.out / "events.jsonl");
        const std::filesystem::path config = std::filesystem::absolute(options.out / "remote-config.json");

        const std::filesystem::path catalogue =
            std::filesystem::absolute(options.out / "store-catalogue.json");
        const int products =
            DevTools::DevCatalogue::Write(catalogue, options.assets / "Configs" / "bank.json");
        // The game's simulated store keeps its key in the same data folder for the same user.
        const std::filesystem::path key =
            Engine::DataFolder::Path() / "simulated-store" / Sdk::ReceiptSigner::PublicKeyFile;
        DevTools::BillingService billing({"mirolan", options.packageName, key,
                                          std::filesystem::absolute(options.out / "billing-ledger.json")});

        DevTools::EventLog log(events, std::cout);
        const DevTools::WordDefinitions definitions = DevTools::WordDefinitions::Load(options.definitions);
        // Built even without --web-store, so bank.json must be readable and well formed in either
        // case. The option decides just whether billing and the server get a pointer to it.
        DevTools::WebStoreService webStore(
            "mirolan", DevTools::WebStoreService::PricesFromBank(options.assets / "Configs" / "bank.json"));
        if (options.webStore)
            billing.UseWebStore(&webStore);
        // The server is given the addresses of the objects above, so it is declared after them and
        // destroyed before them.
        DevTools::DevServer server(log, options.country, &billing, &definitions,
                                   options.webStore ? &webStore : nullptr);
        // Binding is separate from Listen so that the real port is known before any URL is written
        // or printed. A negative result means failure, and returning here leaves the configuration
        // file of an earlier run as it was.
        const int port = server.Bind(options.port);
        if (port < 0) {
            std::cerr << "Port " << options.port << " on 127.0.0.1 is not free\n";
            return 1;
        }
        const std::string base = "http://127.0.0.1:" + std::to_string(port);
        // Has to precede Listen, since the first payment already needs the base for its
        // confirmation link.
        webStore.SetBaseUrl(base);
        // Without the web store the bank path is empty, so the file gets no "bank" record.
        DevTools::RemoteConfigFile::Write(
            config, options.assets / "Configs" / "stats.json", base,
            options.webStore ? options.assets / "Configs" / "bank.json" : std::filesystem::path());

        // The last command line carries every setting the game needs. Ending with std::endl
        // flushes it before Listen takes over the thread.
        std::cout << "Development server on " << base << "/ (statistics, geo/country " << options.country
                  << ", definitions of " << definitions.Count("eng") << " English and "
                  << definitions.Count("rus") << " Russian words, billing for " << options.packageName
                  << ")\nEvents are appended to " << events.string() << "\nThe store sells " << products
                  << " products; receipts are checked with " << key.string() << "\nStart the game with:\n"
                  << "WC_REMOTE_CONFIG=" << config.string() << " WC_GAME_SERVER_URL=" << base
                  << "/ WC_SIMULATED_STORE=1 WC_BILLING_URL=" << base
                  << "/ WC_PACKAGE_NAME=" << options.packageName
                  << " WC_STORE_CATALOGUE=" << catalogue.string() << " tools/dev.sh run" << std::endl;
        if (options.webStore)
            std::cout
                << "Web payments are on (bank enableYookassa in the remote configuration). The game asks "
                   "this server for the country only when its profile has none (a new player, or one "
                   "made by tools/dev.sh profile, which leaves it empty) and picks the web store at "
                   "start-up once the country is \"ru\": if the bank shows no prices in RUB, start "
                   "the game once more."
                << std::endl;
        server.Listen();
    } catch (const std::exception& error) {
        // Reached by errors of the options, the JSON files and the services alike.
        std::cerr << "devserver: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
