#include "sdk/devtodev/SimulatedDevToDev.h"

#include "engine/base/Log.h"

namespace Sdk {

namespace {

nlohmann::ordered_json ToJson(const ResourceAmounts& amounts) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, amount] : amounts)
        object[name] = amount;
    return object;
}

}  // namespace

SimulatedDevToDev& SimulatedDevToDev::Shared() {
    static SimulatedDevToDev* analytics = new SimulatedDevToDev;  // outlives every static user
    return *analytics;
}

void SimulatedDevToDev::Reset() {
    calls_.Clear();
    initialized_ = false;
}

void SimulatedDevToDev::Record(std::string_view name, nlohmann::ordered_json parameters) {
    if (!initialized_)
        Engine::Log::Warning("[DevToDev] " + std::string(name) + " before Initialize");
    calls_.Add(name, std::move(parameters));
}

void SimulatedDevToDev::Initialize(const std::string& appKey) {
    calls_.Add("Initialize", {{"appKey", CallLog::Presence(appKey)}});
    initialized_ = !appKey.empty();
}

void SimulatedDevToDev::CustomEvent(const std::string& name, const Parameters& parameters) {
    Record("CustomEvent", {{"name", name}, {"parameters", Sdk::ToJson(parameters)}});
}

void SimulatedDevToDev::StartProgressionEvent(const std::string& name) {
    Record("StartProgressionEvent", {{"name", name}});
}

void SimulatedDevToDev::EndProgressionEvent(const std::string& name, const ProgressionResult& result) {
    Record("EndProgressionEvent", {{"name", name},
                                   {"successfulCompletion", result.successfulCompletion},
                                   {"spent", ToJson(result.spent)},
                                   {"earned", ToJson(result.earned)}});
}

void SimulatedDevToDev::LevelUp(int level) {
    Record("LevelUp", {{"level", level}});
}

void SimulatedDevToDev::TutorialStep(int step) {
    Record("TutorialStep", {{"step", step}});
}

void SimulatedDevToDev::RealCurrencyPayment(const std::string& orderId, double price,
                                            const std::string& productId, const std::string& currencyCode) {
    Record(
        "RealCurrencyPayment",
        {{"orderId", orderId}, {"price", price}, {"productId", productId}, {"currencyCode", currencyCode}});
}

void SimulatedDevToDev::SetUserCardProperty(const std::string& key, std::int64_t value) {
    Record("SetUserCardProperty", {{"key", key}, {"value", value}});
}

}  // namespace Sdk
