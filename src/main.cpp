#include "app/StartGame.hpp"
#include "engine/platform/launch/Launch.hpp"

int main(int argc, char** argv) {
    return Pelmar::Engine::Launch(argc, argv, Pelmar::Vorlin::StartGame);
}
