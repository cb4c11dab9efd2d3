#include "app/StartGame.hpp"
#include "core/social/LinkCheck.hpp"
#include "engine/platform/launch/Launch.hpp"
#include "engine/platform/system/SingleInstance.hpp"

// The socket must carry whole every link that the game may take.
static_assert(Pelmar::Social::LinkCheck::kLongestLink <= Pelmar::Engine::SingleInstance::kLongestMessage);

int main(int argc, char** argv) {
    return Pelmar::Engine::Launch(argc, argv, Pelmar::Vorlin::StartGame, Pelmar::Social::LinkCheck::Refusal);
}
