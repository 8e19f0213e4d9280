// quenby [LINK LINE]: the export wizard. A calling program passes one argument, the link line
// "<window>,<message>,<function id>,<path>"; anything else starts the wizard by hand.
#include "app/qt/QuenbyMain.h"

int main(int argc, char** argv) { return QuenbyMain(argc, argv); }
