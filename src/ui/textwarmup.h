#pragma once
// The first line of Thai a program shows costs it the fonts' configuration (fontconfig reads its files
// and caches) and the Thai word-break dictionary: together about a third of the start to the login.
// Neither needs a window, so both are read on worker threads from the program's first step while the
// main thread opens its files; the first widget waits for them. The workers call the two libraries
// alone, never the toolkit: the toolkit takes the first thread that uses it for its main one.
#include <functional>
#include <vector>

namespace mrv {

// The program's jobs: the fonts' configuration and the Thai dictionary.
std::vector<std::function<void()>> textWarmUpJobs();

// Starts each job on a thread of its own; with no jobs given, the program's. Called once, on the
// main thread, before the application object exists.
void startTextWarmUp(std::vector<std::function<void()>> jobs = {});

// Waits for the jobs started; at once when none were or they are done. Called on the main thread
// before it lays out text: the dictionary's first reading is not safe on two threads at once.
void awaitTextWarmUp();

} // namespace mrv
