#pragma once
// The app in its window, optionally running a script in it.

#include "app/app_context.h"

int runWindow(const CommandLine& commandLine, int argc, char** argv);
