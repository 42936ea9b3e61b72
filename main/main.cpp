// The stratoline executable: the host starts it once per request.
#include "plugin/plugin.h"

int main(int argc, char** argv) { return strato::plugin::runProgram(argc, argv); }
