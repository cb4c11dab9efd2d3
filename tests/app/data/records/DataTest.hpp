/*
 * Gives record tests a ready pair of databases, a way to move the clock and a short form for
 * comparing results.
 */
#pragma once

#include <string>
#include <vector>

#include "app/AppAssets.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/records/ByNumbers.hpp"
#include "app/data/records/Creation.hpp"
#include "app/data/records/Drawing.hpp"
#include "support/GameTest.hpp"
#include "support/TestContent.hpp"

namespace Pelmar::Vorlin {

/// The two databases with no screen on top: an empty content and a new save, on 15 March 2027 at 10:30.
class DataTest : public Testing::GameTest {
protected:
    DataTest() {
        RegisterAssets();
        Creation::Setup();
        const auto setup = VorlinDB::Instance().StartRoutine(VorlinDB::Setup());
        // The databases are used right below, so the set-up routine has to have ended by then.
        EXPECT_TRUE(StepUntil([&] { return !setup; }));
        for (Engine::Database* db : {&Testing::TestContent::Database(), &Save()})
            db->Execute("PRAGMA synchronous = OFF");
        Testing::TestContent::Clear();
    }

    static Engine::Database& Save() { return VorlinDB::Instance().saveDB; }
    void SetNow(const Engine::DateTime& now) { Fakes().clock.now = now; }

    template <class Record>
    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<Record>>& records) {
        // The order of the records is kept, so a test can check the sorting as well.
        std::vector<std::string> ids;
        for (const auto& record : records) ids.push_back(record->id);
        return ids;
    }
};

}  // namespace Pelmar::Vorlin
