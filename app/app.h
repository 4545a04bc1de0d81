// Program entry: options and the headless frame loop.
#pragma once
int app_main(int argc, char** argv);
