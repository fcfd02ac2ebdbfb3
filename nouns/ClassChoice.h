// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the noun window's radio buttons translate to the engine's codes and
// back: the class code that "Los geht's..." declines with, and the buttons
// that "&Computertip" selects for a guessed class.

#include "grammar/LatNomen.h"

#include <cstdint>
#include <optional>

namespace sermora {

// The declension buttons of the noun window.
enum class TClassButton : std::uint8_t { aoDekl, kDekl, mDekl, eDekl, uDekl, iDekl, unknownDekl };

// The class code for the checked declension button and the gender code.
// The a/o button needs a gender to tell its three tables apart; without one
// (and for "unbekannt") the engine guesses the class itself.
TDeclClass DeclClassFor(TClassButton button, TNounGender gender);

// The buttons that show a class code: the declension button, and the
// gender button for the a/o codes, which imply a gender (none: the gender
// buttons stay as they are).
struct TGuessSelection {
    TClassButton ClassButton;
    std::optional<TNounGender> Gender;

    bool operator==(const TGuessSelection&) const = default;
};

TGuessSelection SelectionForGuess(TDeclClass guess);

} // namespace sermora
