#include "app/screens/specialgems/MyGemsSpecialGemCollectionViewCell.hpp"
#include "journeys/collection/GemCollectionTest.hpp"

namespace Pelmar::Testing {
namespace {

using Vorlin::SpecialGemCardState;

class GemCollectionJourney : public GemCollectionTest {};

TEST_F(GemCollectionJourney, Look) {
    Launch();
    Win(MainGems(0, 14));
    OpenCollection();
    Advance(3);
    Settle();
    SaveScreenshot("/tmp/gems-phone.png");
}

}  // namespace
}  // namespace Pelmar::Testing
