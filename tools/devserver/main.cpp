// The development server: tools/dev.sh server [port]. Writes the remote-configuration file that
// points the game at it, prints how to start the game with it, then serves until interrupted.

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/devserver/DevServer.h"
#include "tools/devserver/EventLog.h"
#include "tools/devserver/RemoteConfigFile.h"

namespace {

struct Options {
    int port = 8787;
    std::string country = "ru";
    std::filesystem::path assets = "assets";
    std::filesystem::path out = "build/devserver";
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--port") {
            options.port = std::stoi(value);
        } else if (name == "--country") {
            options.country = value;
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

int main(int argc, char** argv) {
    try {
        const Options options = Parse(argc, argv);
        std::filesystem::create_directories(options.out);
        const std::filesystem::path events = std::filesystem::absolute(options.out / "events.jsonl");
        const std::filesystem::path config = std::filesystem::absolute(options.out / "remote-config.json");

        DevTools::EventLog log(events, std::cout);
        DevTools::DevServer server(log, options.country);
        const int port = server.Bind(options.port);
        if (port < 0) {
            std::cerr << "Port " << options.port << " on 127.0.0.1 is not free\n";
            return 1;
        }
        const std::string base = "http://127.0.0.1:" + std::to_string(port);
        DevTools::RemoteConfigFile::Write(config, options.assets / "Configs" / "stats.json", base);

        std::cout << "Development server on " << base << "/ (statistics, geo/country " << options.country
                  << ")\nEvents are appended to " << events.string() << "\nStart the game with:\n"
                  << "WC_REMOTE_CONFIG=" << config.string() << " WC_GAME_SERVER_URL=" << base
                  << "/ tools/dev.sh run" << std::endl;
        server.Listen();
    } catch (const std::exception& error) {
        std::cerr << "devserver: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
