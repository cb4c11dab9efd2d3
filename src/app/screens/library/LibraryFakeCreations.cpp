/*
 * Makes up creations with numbered ids, each also used as the drawing's id. A count of 3 gives
 * mandala_50, mandala_51 and mandala_52, and index 10 gives mandala_510.
 */
#include <fmt/format.h>

#include "app/data/records/SemiCreation.hpp"
#include "app/screens/library/LibraryViewController.hpp"

namespace Pelmar::Vorlin {

std::vector<SemiCreation> LibraryViewController::FakeSemiCreations(int count) {
    std::vector<SemiCreation> days;
    days.reserve(count);
    for (int i = 0; i < count; ++i) days.push_back(FakeSemiCreationWithMandala(i));
    return days;
}

SemiCreation LibraryViewController::FakeSemiCreationWithMandala(int i) {
    std::string id = fmt::format("mandala_5{}", i);
    return {.id = id, .drawingID = id};
}

}  // namespace Pelmar::Vorlin
