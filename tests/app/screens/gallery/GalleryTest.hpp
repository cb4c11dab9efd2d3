#pragma once

#include <string>
#include <vector>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/preferences/PlayerProps.hpp"
#include "app/data/records/ByNumbers.hpp"
#include "app/data/records/Creation.hpp"
#include "app/screens/gallery/MyGalleryCollectionView.hpp"
#include "app/screens/gallery/MyGalleryCollectionViewCell.hpp"
#include "app/screens/gallery/MyGalleryViewController.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/graphics/Texture.hpp"
#include "engine/interface/images/RawImage.hpp"
#include "support/GameScreenTest.hpp"

namespace Pelmar::Testing {

/// The gallery of a player who has finished a picture, is painting another, has made one freely, and has two
/// creations whose pictures a later content has lost.
class GalleryTest : public GameScreenTest {
protected:
    static constexpr const char* kFinished = "fox_001";
    static constexpr const char* kUnfinished = kSmallPicture;
    static constexpr const char* kFree = "balloon_001";
    static constexpr const char* kLostColorModel = "gone_001_a";
    static constexpr const char* kLostPicture = "gone_002";

    explicit GalleryTest(const Engine::ScreenSettings& screen = {}) : GameScreenTest(screen) {
        Launch();
        // Today's gem has been given; its popup would stand in the way.
        Vorlin::PlayerProps::SetLastDailyGemUnlockingDate(Engine::Clock::Today());
        // A gem shows the tab strip.
        Vorlin::VorlinDB::UnlockGem("poire-001");
        const auto finished = ByNumbersCreation(kFinished);
        finished->Save(std::vector<std::string>{"0,poire-001"},
                       static_cast<int>(finished->GetDrawingModel()->slots.size()));
        ByNumbersCreation(kUnfinished);
        freeId = Vorlin::Creation::CreateNewFreeCreation(kFree)->id;
        Vorlin::Creation lostColorModel(kLostColorModel, "gone_001", Vorlin::CreationStatus::PROGRESS, "animals");
        Vorlin::Creation lostPicture("lost-free", kLostPicture, "animals");
        Vorlin::VorlinDB::InsertCreation(lostColorModel);
        Vorlin::VorlinDB::InsertCreation(lostPicture);
        // The gallery reads the creations as the game starts.
        Relaunch();
    }

    /// By its tab, as the player does.
    Vorlin::MyGalleryViewController& OpenGallery() {
        TapLabel("My Gallery");
        Settle();
        return *FindScreen<Vorlin::MyGalleryViewController>();
    }
    void ShowSection(std::string_view tab) {
        TapLabel(tab);
        Settle();
        Advance(0.5f);
    }

    static Vorlin::MyGalleryCollectionView& List() { return Get<Vorlin::MyGalleryCollectionView>(); }
    /// The creations of the section shown, by the pictures of their cells.
    static std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        auto& gallery = *FindScreen<Vorlin::MyGalleryViewController>();
        for (int item = 0; item < gallery.NumberOfItemsInSection(List(), 0); ++item) {
            const auto* cell = dynamic_cast<Vorlin::MyGalleryCollectionViewCell*>(List().VisibleCellAt({0, item}));
            const auto texture = cell && cell->Image().Enabled() ? cell->Image().GetTexture() : nullptr;
            shown.push_back(texture ? texture->Name().substr(texture->Name().rfind('/') + 1) : "");
        }
        return shown;
    }
    static Vorlin::MyGalleryCollectionViewCell& Cell(int item) {
        return *dynamic_cast<Vorlin::MyGalleryCollectionViewCell*>(List().VisibleCellAt({0, item}));
    }

    std::string freeId;
};

}  // namespace Pelmar::Testing
