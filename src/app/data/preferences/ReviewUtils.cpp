/*
 * Asks for a store review in two stages: one routine fetches a ticket into the run's state, and a
 * later one launches the flow with it. A finished flow moves the next due date on, and that date
 * decides whether either stage runs through its Get function.
 */
#include "app/data/preferences/ReviewUtils.hpp"

#include "app/data/preferences/PlayerProps.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/services/Store.hpp"

namespace Pelmar::Vorlin::ReviewUtils {
namespace {

constexpr int kDaysBetweenReviews = 7;

struct ReviewState {
    std::optional<Engine::ReviewTicket> playReviewInfo;
};

// Taken by value, so that the routine lives in this coroutine's frame while it is awaited.
Routine WhenDue(Routine routine) {
    if (ShouldAskForReview()) co_await routine;
}

}  // namespace

bool ShouldAskForReview() {
    // Read first: without a stored date it is the present moment, which must not lie after the one compared.
    const Engine::DateTime due = PlayerProps::MinimalDateTimeToAskForReview();
    return Engine::Clock::UtcNow() >= due;
}

void DidAskedForReview() {
    PlayerProps::SetMinimalDateTimeToAskForReview(Engine::Clock::UtcNow().AddDays(kDaysBetweenReviews));
}

Routine GetPreWarmReviewRequestRoutine() {
    return WhenDue(PreWarmInAppReview());
}

Routine GetReviewRequestRoutine() {
    return WhenDue(RequestInappReview());
}

Routine PreWarmInAppReview() {
    auto request = Engine::Service<Engine::IReviewFlow>().RequestTicket();
    co_await request;
    // An empty result leaves an earlier ticket in place.
    if (request.Result()) Engine::Runtime::Get<ReviewState>().playReviewInfo = request.Result();
}

Routine RequestInappReview() {
    const auto& ticket = Engine::Runtime::Get<ReviewState>().playReviewInfo;
    if (!ticket) co_return;
    auto flow = Engine::Service<Engine::IReviewFlow>().Launch(*ticket);
    co_await flow;
    // Reached once the flow has ended, whatever its outcome.
    DidAskedForReview();
}

}  // namespace Pelmar::Vorlin::ReviewUtils
