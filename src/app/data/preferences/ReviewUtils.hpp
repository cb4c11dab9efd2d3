#pragma once

#include "engine/routines/Routine.hpp"

/// Asks the player for a review in the store, at most once a week.
namespace Pelmar::Vorlin::ReviewUtils {

bool ShouldAskForReview();
void DidAskedForReview();

/// The two routines below, when a review is due; otherwise these end at once.
Routine GetPreWarmReviewRequestRoutine();
Routine GetReviewRequestRoutine();

/// Asks the store for a ticket, which is kept for the rest of the run.
Routine PreWarmInAppReview();
/// Shows the review flow. Without a ticket it does nothing, and the review stays due.
Routine RequestInappReview();

}  // namespace Pelmar::Vorlin::ReviewUtils
