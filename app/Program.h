// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grammar/Random.h"
#include "toolkit/ProgramWindows.h"

#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace sermora {

// The whole program without its event loop: the random generator and the
// fifteen windows, created once and hidden until shown.
class Program {
public:
    explicit Program(std::uint32_t seed);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the main window.
    void show();

    TProgramWindows& windows() { return Windows; }
    TRandom& random() { return Random; }

private:
    // The words of both quiz word lists and the ones the modules show.
    std::vector<TVocabularyEntry> KnownWords() const;

    TRandom Random;
    TProgramWindows Windows;
    // Owns the main window; the About box is its child in Qt's sense and
    // goes with it.
    std::unique_ptr<TMainWindowForm> MainWindow;
    // The module, table, quiz and list windows: windows of their own, so
    // that the main window can come to the front of them. Released before
    // the main window.
    std::vector<std::unique_ptr<QWidget>> OwnWindows;
    // `window`, owned here.
    template <class T> T* Own(T* window) {
        OwnWindows.emplace_back(window);
        return window;
    }
};

} // namespace sermora
