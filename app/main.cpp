#include "app/Program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    sermora::Program program(0);
    program.show();
    return 0;
}
