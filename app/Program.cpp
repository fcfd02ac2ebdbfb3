#include "app/Program.h"

namespace sermora {

Program::Program(std::uint32_t) {}
void Program::show() {}

} // namespace sermora
