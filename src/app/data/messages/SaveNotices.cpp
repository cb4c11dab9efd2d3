/*
 * Keeps two lists of keys for the run: those posted and those still waiting for a screen. Posting
 * adds to both, taking empties only the second, and so a notice that was told stays blocked until
 * rearming removes it from the first.
 */
#include "app/data/messages/SaveNotices.hpp"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/messaging/MessageBus.hpp"
#include "engine/database/Database.hpp"
#include "engine/runtime/Runtime.hpp"

namespace Pelmar::Vorlin::SaveNotices {
namespace {

struct PostedNotices {
    /// Those told, or waiting to be.
    std::vector<std::string> posted;
    std::vector<std::string> waiting;
};

PostedNotices& Notices() {
    return Engine::Runtime::Get<PostedNotices>();
}

}  // namespace

void Post(std::string_view key) {
    PostedNotices& notices = Notices();
    if (std::ranges::find(notices.posted, key) != notices.posted.end()) return;
    notices.posted.emplace_back(key);
    notices.waiting.emplace_back(key);
    // Sent last, so that a receiver which calls Take at once finds the notice.
    MessageBus::Send(SaveNoticeMessage{});
}

void Rearm(std::string_view key) {
    std::erase(Notices().posted, key);
}

std::string_view ForRefusedWrite(const Engine::DatabaseError& refusal) {
    // The pointer form of the cast gives null for other errors instead of throwing.
    return dynamic_cast<const Engine::ReadOnlyDatabaseError*>(&refusal) ? kReadOnly : kCannotSave;
}

void RearmRefusedWrites() {
    for (const std::string_view key : {kCannotSave, kReadOnly}) Rearm(key);
}

std::vector<std::string> Take() {
    return std::exchange(Notices().waiting, {});
}

}  // namespace Pelmar::Vorlin::SaveNotices
