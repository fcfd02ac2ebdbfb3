// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inside the vocabulary reader: a line read as an adjective, as textbooks
// print them: "bonus, bona, bonum", "bonus, -a, -um", "acer, acris, acre",
// "fortis, forte", "felix, felicis", "felix, Gen. felicis".

#include "grammar/VocabularyWords.h"

#include <optional>
#include <string>
#include <vector>

namespace sermora::reading {

// The adjective of the line's parts (split at commas, the meaning cut off),
// or nothing when the line is no adjective line.
std::optional<TVocabularyEntry> ReadAdjective(const std::vector<std::string>& parts);

} // namespace sermora::reading
