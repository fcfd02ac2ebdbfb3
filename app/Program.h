#pragma once

#include <cstdint>

namespace sermora {

class Program {
public:
    explicit Program(std::uint32_t seed);
    void show();
};

} // namespace sermora
