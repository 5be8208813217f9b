#pragma once

// The modules register themselves from these two lists, since static initialisers would run in no fixed order. The
// back ends must be installed first.

namespace OrvalleGames {

void BeforeFirstScene();
void AfterFirstScene();

}  // namespace OrvalleGames
