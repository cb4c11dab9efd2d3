#pragma once

namespace Pelmar::Vorlin {

/// Makes the start scene in the current runtime. The program and the tests that play the whole game both begin here.
void StartGame();

}  // namespace Pelmar::Vorlin
