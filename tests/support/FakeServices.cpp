/*
 * Holds the fakes' longer methods, which note the call and then answer through the engine's own
 * workers or bundle loader, and the constructor that makes a runtime repeatable.
 */
#include "support/FakeServices.hpp"

#include "engine/data/Random.hpp"
#include "engine/tasks/Workers.hpp"

namespace Pelmar::Testing {

Engine::Task<std::optional<Engine::ReviewTicket>> FakeReviewFlow::RequestTicket() {
    ++requests;
    // The ticket is copied at the time of the request, so changing it later does not alter an
    // answer under way.
    return Engine::Workers::Run([answer = ticket] { return answer; });
}

Engine::Task<> FakeReviewFlow::Launch(const Engine::ReviewTicket&) {
    ++launches;
    return Engine::Workers::Run([] {});
}

Engine::BundleRequest FakeAssetDelivery::RetrieveBundle(const std::string& name) {
    requested.push_back(name);
    return Engine::Bundle::LoadFromFileAsync(files.contains(name) ? files.at(name) : "");
}

std::vector<std::string> FakeAnalytics::EventNames() const {
    std::vector<std::string> names;
    for (const LoggedEvent& event : events) names.push_back(event.name);
    return names;
}

void FakeAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) {
    Engine::Workers::RunThen([found = status] { return found; }, std::move(answer));
}

void FakeHttp::Serve(const std::string& url, std::string_view body, int statusCode) {
    using Result = Engine::WebResponse::Result;
    // The lock lets a test add answers while requests are being performed on other threads.
    const std::lock_guard lock(mutex_);
    // Status 399 still counts as success and 400 as a protocol error. Serving an address again
    // replaces its answer.
    answers_[url] = {statusCode < 400 ? Result::Success : Result::ProtocolError, statusCode, Engine::ToBytes(body)};
}

std::vector<Engine::WebQuery> FakeHttp::Received() const {
    const std::lock_guard lock(mutex_);
    return received_;
}

Engine::WebResponse FakeHttp::Perform(const Engine::WebQuery& query, const std::atomic<bool>&) {
    const std::lock_guard lock(mutex_);
    received_.push_back(query);
    // The whole address must match, query string included.
    const auto found = answers_.find(query.url);
    return found != answers_.end() ? found->second : Engine::WebResponse{.error = "unknown host"};
}

FakeServices::FakeServices() {
    // The members are initialised before this body, so the fakes are already installed and `http`
    // exists.
    Engine::WebRequest::UseTransport(http);
    Engine::Random::Seed(1);
    Engine::Workers::SetSettleEachFrame(true);
}

}  // namespace Pelmar::Testing
